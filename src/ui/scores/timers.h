#pragma once

#include "foundation/my_message.h"
#include "platform/platform.h"
#include "ui/animation/item_sequences.h"

namespace shop {

/// A clock whose hands spin to show that time passes. Its object has a panel.
class ClockCtrl : public Extends<ClockCtrl> {
public:
    Ref<SceneObject> rotate1;  ///< The minute hand.
    Vec3 angle1{0, 0, -720};
    Ref<SceneObject> rotate2;  ///< The hour hand.
    Vec3 angle2{0, 0, -60};
    float duration = 3;  ///< Including the time that a hidden clock takes to arrive.

    void Play();
    void Show();
    void Hide();

    CALLABLE_BY_NAME(Show, Hide)

private:
    void Spin(float time);
};

/// Three, two, one: a picture each second.
class CountDown : public Extends<CountDown> {
public:
    ItemDisplayInOrder itemDisplayInOrder;
    MyMessage finishMessage;
    Event<> finishEvent;

    void Play();
    void ShowNext();
    void Finish();

    CALLABLE_BY_NAME(ShowNext, Finish)

private:
    void OnStart() override { itemDisplayInOrder.Init(); }
};

/// The seconds that are left of a game, which it ends at 0.
class CountDown2 : public Extends<CountDown2> {
public:
    float gameTime = 60;  ///< Whole seconds.
    double gameStartTime = 0;
    Ref<Text> timeTxt;
    MyMessage finishMessage;
    Event<> finishEvent;
    bool isPlaying = false;

    void Play();
    void Finish();
    void Stop() { isPlaying = false; }

    CALLABLE_BY_NAME(Finish, Stop)

private:
    void OnFrame() override;
    void PopTo(const std::string& number);
};

}  // namespace shop
