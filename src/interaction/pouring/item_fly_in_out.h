#pragma once

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// A tool that flies in, is dragged into place by the child, does its work and flies out.
class ItemFlyInOut : public Extends<ItemFlyInOut> {
public:
    Ref<SceneObject> startPos;
    Ref<SceneObject> inPos;
    Ref<SceneObject> standByPos;    ///< Where the child brings it. Its width is the reach.
    Ref<SceneObject> usePos;        ///< Optional.
    Ref<SceneObject> outPos;        ///< Optional.
    Ref<SceneObject> mainItem;      ///< The tool,
    Ref<SceneObject> mainItemSlot;  ///< and its holder, which is what flies.
    bool ItemAutoPlay = true;       ///< Otherwise it waits at `standByPos` for a tap.
    float PlayingTime = 5;          ///< Below 0 it stays until told to `MoveOutScreen`.
    MyMessage finishMessage;
    Event<> finEvent;

    void Play() { FlyIn(); }
    void FlyIn();
    void StandBy();
    void Click();
    void MainItemPlay();
    void MoveOutScreen();
    void Finish();

    void GuideShow();
    void GuideHide();

    CALLABLE_BY_NAME(FlyIn, StandBy, Click, MainItemPlay, MoveOutScreen, Finish, GuideShow, GuideHide)

private:
    void OnStart() override;

    NotCopied<bool> hasFlownIn_;
};

}  // namespace shop
