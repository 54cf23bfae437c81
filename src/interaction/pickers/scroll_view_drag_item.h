#pragma once

#include <string>

#include "foundation/my_message.h"
#include "interaction/drag_steps/drag_buttons.h"

namespace shop {

/// A copy pulled out of a list that stays where it is let go, like a sticker.
class ScrollViewDragItem : public Extends<ScrollViewDragItem> {
public:
    bool isActive = false;  ///< Follows the finger.
    std::string groupId;
    MyMessage dragStartMsg;  ///< Both carry the copy.
    MyMessage dragEndMsg;

    static Refs<ScrollViewDragItem>& ActiveScrollViewDragItems();
    static void ClearGroup(const std::string& targetGroupId) {
        DestroyGroup(ActiveScrollViewDragItems(), targetGroupId);
    }

    CALLABLE_BY_NAME(SetActive, DragEnd)

    void SetActive();
    void DragEnd();
    void InTrigger(Vec3 position, Ref<SceneObject> hitter);

private:
    void OnStart() override;
    void OnFrame() override;

    void SignMessages() { dragStartMsg.value = dragEndMsg.value = Object(); }
};

/// An item whose copy is a `ScrollViewDragItem`.
class ScrollViewDragItemCreater : public Extends<ScrollViewDragItemCreater, DragOutSource> {
private:
    void ChooseDirections() override { Listen(isVerticalListener, isHorizontalListener); }
    void Launch(Ref<SceneObject> copy) override { copy->GetOrAdd<ScrollViewDragItem>()->SetActive(); }
};

}  // namespace shop
