#pragma once

#include "platform/platform.h"

namespace shop {

/// One step of a scripted interaction. It works when played, and calls `NextStep` once when it is done.
class UIInteractiveItem : public Extends<UIInteractiveItem> {
public:
    Ref<SceneObject> InteractiveItem;  ///< What `This` gives, once it is known.

    /// The object that the step acts on: its parent when either of the two has the manager, else its own.
    Ref<SceneObject> This();

    /// Once, before the first run.
    virtual void Init() {}
    virtual void SetEnable(bool value) { SetEnabled(value); }
    virtual void Play() { SetEnable(true); }
    virtual void NextStep();

    CALLABLE_BY_NAME(NextStep)
};

/// A small interaction as a list of steps, played in order: tap this, carry that there, wait, tell someone.
class UIInteractiveManager : public Extends<UIInteractiveManager> {
public:
    bool AutoPlayFirst = true;
    bool HideWhenStart = false;
    bool effectWhenFinish = false;
    bool MarkWhenFinish = false;
    bool MarkWhenCall = false;  ///< Has a done mark, but shows it only on `ShowMark`.
    Ref<SceneObject> mark;
    bool ShowWhenFinish = false;
    bool ShakeWhenDisable2 = true;  ///< Wiggles when pressed out of turn.
    Refs<UIInteractiveItem> items;
    int currentIndex = -1;
    Event<> StartEvent;
    Tween tweener;
    bool isFinish = false;

    bool isPlaying() const { return HasStep(currentIndex); }
    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }

    /// Starts again from the first step.
    void Play();
    /// Advances by one step, whoever asks.
    void PlayNext();
    void Finish();

    void ShowMark();
    void ShowMark(Vec3 startPos);
    void click();
    void Punch(float delay);
    void Stop();

    CALLABLE_BY_NAME(PlayNext, Finish, ShowMark, click, Stop)

private:
    void OnStart() override;

    bool HasStep(int index) const { return index >= 0 && index < std::ssize(items); }
    void Prepare();
    void DisableSteps();
    void Celebrate();
    void RevealMarkLater();

    NotCopied<bool> prepared_;
};

}  // namespace shop
