#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// Animations that act now and then and rest between: blinks, wobbles and flip-books.

namespace shop {

/// A picture that flashes on and off.
class UIimageShowAndFade : public Extends<UIimageShowAndFade> {
public:
    Ref<Image> image;  ///< Taken from the object when it starts.
    float showTime = 1;
    float hideTime = 1;
    float changeTime = 0;
    bool autoStart = true;

    void Show() { Flash(true); }
    void Hide() { Flash(false); }

    CALLABLE_BY_NAME(Show, Hide)

private:
    void OnStart() override;

    void Flash(bool shown);

    Tween change_;
};

/// An eye that blinks every few seconds.
class EyeWinkAnim : public Extends<EyeWinkAnim> {
public:
    Ref<Image> eyelid;  ///< Filled from the top.

    void Play() {}
    /// Makes the eyelid, by default the object's own image, an open one.
    void EditorInit();

private:
    void OnStart() override { Close(); }

    void Close();
    void Open();
};

/// Wobbles every few seconds.
class UIPunchRotationAnim : public Extends<UIPunchRotationAnim> {
public:
    bool autoStart = true;

    void Punch(float delay);
    void Stop() { wobble_.Stop(StopAt::End); }

    CALLABLE_BY_NAME(Stop)

private:
    void OnStart() override;

    Tween wobble_;
};

/// A label that gives a little jump whenever what it says changes, so that a child sees a count go down.
class SpringOnChange : public Extends<SpringOnChange> {
    void OnLateFrame() override;

    std::string shown_;
};

/// Wobbles when it has not been touched for five seconds.
class UILongTimeReminder : public Extends<UILongTimeReminder> {
public:
    void UpdateReminderTime() { lastReset_ = Time::Now(); }
    void ActionOneTime() { UpdateReminderTime(); }

    CALLABLE_BY_NAME(UpdateReminderTime, ActionOneTime)

private:
    void OnStart() override;
    void OnFrame() override;

    void ListenForTouches();

    double lastReset_ = 0;
};

/// A flip-book: shows its frames in turn, fading from each to the next.
class UIFrameAnim : public Extends<UIFrameAnim> {
public:
    Refs<SceneObject> imgs;
    bool autoStart = true;
    float time = 0.1f;
    float fadeTime = 0;

    void Play() { playing_ = true; }
    /// Plays until it is back at the first frame.
    void Play1Time();
    void Stop() { playing_ = false; }
    /// Takes the object's children as the frames.
    void EditorInit() { imgs = Object()->Children(); }

    CALLABLE_BY_NAME(Play1Time, Stop)

private:
    void OnStart() override;
    void OnFrame() override;

    void FadeCurrent(float alpha);

    std::size_t index_ = 0;
    double lastChange_ = 0;
    bool playing_ = false;
    bool oneCycle_ = false;
};

/// A marker with no behaviour.
class HideAnim : public Extends<HideAnim> {};

/// Lists skeletal animations and their times. The game has no skeletons, so it plays nothing.
class AnimArrayPlay : public Extends<AnimArrayPlay> {
public:
    Refs<Component> players;
    std::vector<float> times;
    int index = 0;

    void Play() {}
};

}  // namespace shop
