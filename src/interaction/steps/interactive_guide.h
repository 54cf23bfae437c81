#pragma once

#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

/// Bounces a tool now and then, while its steps wait for the child.
class InteractiveGuide : public Extends<InteractiveGuide> {
public:
    bool isActiveWithDragItem = true;  ///< Goes by the manager on its object, in place of `isActive`.
    Ref<UIInteractiveManager> dragItem;
    bool isActive = true;
    Ref<SceneObject> displayTran;  ///< What bounces; by default its own object.
    Event<> finEvent;

    void AnimPlay();
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(AnimPlay, Finish)

private:
    void OnStart() override;
    void OnFrame() override;
    void BounceAgain();
};

}  // namespace shop
