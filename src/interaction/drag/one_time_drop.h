#pragma once

#include "interaction/drag/drag_item.h"

namespace shop {

/// Beside a `DragItem` that is used once, such as a plug: on a hit it flies into its slot and fades away.
class DragItemTrigger1Time : public Extends<DragItemTrigger1Time> {
public:
    bool IsDestoryWhenFinish = false;  ///< Otherwise it comes back into view at home, finished.
    MyMessage actionMsg;
    Event<> triggerEvent;  ///< It has gone into the slot.
    float fadeTime = 0;
    Ref<SceneObject> triggerPos;  ///< The slot.

    /// Shows the item's panel, if it has one, and arms the item.
    void Play();
    /// The scene binds this to the item's hit.
    void Action();
    void ShowGuideLoop() { Item()->ShowGuideLoop(); }
    void HideGuideLoop() { Item()->HideGuideLoop(); }

    CALLABLE_BY_NAME(Action, ShowGuideLoop, HideGuideLoop)

private:
    Ref<DragItem> Item() const { return Object()->Get<DragItem>(); }
    void FadeOut();
    void Finish();
};

}  // namespace shop
