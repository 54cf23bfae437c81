/*
 * Prepares nodes to be dragged and dropped. `MakeDraggable` does the common setup, and `Draggable`
 * first makes a picture in a holder for it. `DropOnceInto` works on an item that is already set
 * up: it replaces the targets and binds the trigger, so it comes last.
 */
#include "content/kit/draggable.h"

namespace shop::content {

Ref<DragItem> Draggable(Node parent, const std::string& name, std::string_view picture, Vec2 home,
                        const Refs<SceneObject>& targets) {
    return MakeDraggable(parent.Child(name).At(home).Art(name, picture), targets);
}

Ref<DragItem> MakeDraggable(Node item, const Refs<SceneObject>& targets) {
    const Ref<DragItem> dragItem = item.Touchable().Add<DragItem>();
    dragItem->dragStartSound = "click_btn";
    dragItem->AddActionTrigger();
    dragItem->AddAnimReceiver();
    dragItem->ChangeTarget(targets);
    for (const Ref<SceneObject>& target : targets) dragItem->ForgiveDropsOn(target);
    return dragItem;
}

Ref<DragItemTrigger1Time> DropOnceInto(Ref<DragItem> item, Ref<SceneObject> slot) {
    item->ChangeTarget(slot);
    item->ForgiveDropsOn(slot);
    const Ref<DragItemTrigger1Time> drop = item->Object()->Add<DragItemTrigger1Time>();
    drop->triggerPos = slot;
    drop->IsDestoryWhenFinish = true;
    // The drop has its slot in `triggerPos`, so the object passed in is ignored.
    item->Trigger()->triggerEvent.Bind({drop, [drop](Ref<SceneObject>) { drop->Action(); }});
    return drop;
}

}  // namespace shop::content
