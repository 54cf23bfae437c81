#pragma once

#include "interaction/drag/drop_animation.h"
#include "interaction/turning/rotating_touch_control.h"
#include "ui/animation/timed_anims.h"

namespace shop {

/// What all screws share: one takes the tool that is dropped on it, turns as the child rubs, and gives the
/// tool back. A screw that is in is seen from above, and a loose one from the side.
class ScrewAnim : public Extends<ScrewAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> luoSiFuShi;  ///< The screw from above, which is the picture that turns.
    Ref<SceneObject> luoSiCeShi;  ///< The screw from the side.
    Ref<RotatingTouchControl> rotatingTouchControl;
    Ref<SceneObject> target;  ///< The tool last dropped here.

    void AnimPlay(Ref<SceneObject> targetGO) final;
    /// Hears how far the turning has got, from 0 to 1.
    void HandleOmbrelAction(float value);
    void Play() {}

protected:
    void OnStart() override;

    /// Otherwise it comes out.
    virtual bool Tightens() const = 0;
    virtual void TakeTool() = 0;
    /// The tool's part in one step of turning.
    virtual void WorkTool() = 0;
    /// The tool looks as it did before it was taken.
    virtual void RestoreTool();
    virtual bool Cheers() const { return true; }
    /// The end of a turning that the child has rubbed to completion.
    virtual void Release() = 0;

    void HoldToolIn(Ref<SceneObject> holder);
    void ShowControl();
    /// Fades to the look of a screw that is in, or of a loose one.
    void ShowScrewedIn(bool screwedIn);
    void ReturnTool();
    void HidePanel();
    /// The whole turning at once, which ends with `release`.
    void TurnInOneGo(Callback release);

private:
    void TurnOneStep();
    void Complete();

    bool completed_ = false;
};

/// A screw for a screwdriver, which gives way to a picture of itself set in the screw.
class ScrewdriverScrewAnim : public Extends<ScrewdriverScrewAnim, ScrewAnim> {
public:
    Ref<SceneObject> slot;      ///< Where the tool goes.
    Ref<SceneObject> luoSiDao;  ///< The screwdriver set in the screw.
    Ref<UIFrameAnim> luoSiDaoAnim;

protected:
    void OnStart() override;
    void WorkTool() override;
    void RestoreTool() override;

    void SetToolInScrew();
    /// The control fades itself in as it starts.
    void StartControl();
};

/// A screw that a screwdriver takes out.
class Lv2ShuGuiLuoSiAnim : public Extends<Lv2ShuGuiLuoSiAnim, ScrewdriverScrewAnim> {
public:
    bool successEffect = true;

    /// Turns it in one go, for an arrow gesture. This raises no `finEvent`.
    void ArrowOrbitBtnEnd();

    CALLABLE_BY_NAME(ArrowOrbitBtnEnd)

private:
    bool Tightens() const override { return false; }
    bool Cheers() const override { return successEffect; }
    void TakeTool() override;
    void Release() override;
};

/// A screw that a screwdriver drives in.
class Lv2ShuGuiLuoSiAnim2 : public Extends<Lv2ShuGuiLuoSiAnim2, ScrewdriverScrewAnim> {
public:
    bool HideWhenFinish = true;

    /// Plays it without a tool.
    void PlayTest() { AnimPlay(nullptr); }
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(PlayTest, Finish)

private:
    bool Tightens() const override { return true; }
    void TakeTool() override;
    void Release() override;
};

/// A bolt for a wrench, which stays in view and rocks. It never raises `finEvent`: listen to the wrench.
class WrenchScrewAnim : public Extends<WrenchScrewAnim, ScrewAnim> {
public:
    Ref<SceneObject> dragItemRotateSlot;  ///< Rocks the wrench.
    Ref<SceneObject> dragItemSlot;        ///< Holds it.

    /// Turns it in one go, for an arrow gesture.
    void ArrowOrbitBtnEnd() { TurnInOneGo({this, &WrenchScrewAnim::Release}); }

    CALLABLE_BY_NAME(ArrowOrbitBtnEnd)

private:
    virtual bool HidesAtEnd() const = 0;

    void TakeTool() override;
    void WorkTool() override;
    void Release() override;
};

/// A bolt that a wrench takes out.
class BanShouLuoSiAnim : public Extends<BanShouLuoSiAnim, WrenchScrewAnim> {
    bool Tightens() const override { return false; }
    bool HidesAtEnd() const override { return true; }
};

/// A bolt that a wrench tightens.
class BanShouLuoSiAnim2 : public Extends<BanShouLuoSiAnim2, WrenchScrewAnim> {
public:
    bool HideWhenFinish = false;

private:
    bool Tightens() const override { return true; }
    bool HidesAtEnd() const override { return HideWhenFinish; }
};

}  // namespace shop
