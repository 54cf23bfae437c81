/*
 * Turns the pictures of a list into choices that can be tapped or dragged out. `InitItem` drives
 * the setup: `AddCreater` gives the item its source of copies and returns the template,
 * `InitPrefab` dresses that template and passes it to `AddDragBehaviour`, and the tap message is
 * wired last. The two pickers differ in those overrides, and the second also hands its drag
 * messages down to its items at start.
 */
#include "interaction/pickers/picker_lists.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/saving/game_object_sl.h"
#include "interaction/pickers/scroll_view_drag_item.h"
#include "platform/ui/scroll_view.h"
#include "ui/lists/selection_highlight.h"
#include "ui/panels/view_item_display.h"

namespace shop {

void ButtonWithEvent::OnStart() {
    Object()->GetOrAdd<Button>()->onClick.Add({this, [this] { clickMsg.SendMessage(); }});
}

void PickerList::InitItem(Ref<SceneObject> item) {
    InitPrefab(item, AddCreater(item));
    MyMessage& message = item->GetOrAdd<ButtonWithEvent>()->clickMsg;
    message = clickMsg;
    // Set after the copy above, which would otherwise replace the item with the list's own value.
    message.value = item;
    item->GetOrAdd<GameObjectInfo>()->valueName = item->name;
    item->GetOrAdd<ItemSelectEffectBtn>();
}

void PickerList::InitPrefab(Ref<SceneObject> item, Ref<SceneObject> prefab) {
    DressLike(item, prefab);
    AddDragBehaviour(prefab);
    prefab->GetOrAdd<GameObjectInfo>()->valueName = item->name;
}

void PickerList::Play() {
    if (const auto view = Object()->Get<ViewItemDisplay>()) view->Show();
}

void PickerList::Hide() {
    if (const auto view = Object()->Get<ViewItemDisplay>()) view->Hide();
}

Ref<SceneObject> ScrollViewWithDragCreateBtn::AddCreater(Ref<SceneObject> item) {
    return item->GetOrAdd<DragBtnCreater>()->EnsureTemplate();
}

void ScrollViewWithDragCreateBtn::AddDragBehaviour(Ref<SceneObject> prefab) {
    prefab->GetOrAdd<DragBtn>()->LookFor({triggerGameObject});
}

void ScrollViewWithDragCreateBtn2::OnStart() {
    if (!content) content = Object()->Get<ScrollView>()->content;
    if (items.empty()) items = content->Children();
    for (const Ref<SceneObject>& item : items) {
        // Inactive objects are searched too, so a switched-off `ScrollViewDragItem` still gets the
        // messages.
        const auto dragItem = item->GetInChildren<ScrollViewDragItem>(Inactive::Include);
        if (!dragItem) continue;
        dragItem->dragStartMsg = dragStartMsg;
        dragItem->dragEndMsg = dragEndMsg;
    }
}

Ref<SceneObject> ScrollViewWithDragCreateBtn2::AddCreater(Ref<SceneObject> item) {
    // `GetOrAdd` alone would leave a `DragBtnCreater` from an earlier setup in place, and the item
    // would have two sources of copies.
    MethodExtensionForOmbrel::RemoveComponentTry<DragBtnCreater>(item);
    return item->GetOrAdd<ScrollViewDragItemCreater>()->EnsureTemplate();
}

void ScrollViewWithDragCreateBtn2::AddDragBehaviour(Ref<SceneObject> prefab) {
    prefab->GetOrAdd<ScrollViewDragItem>();
    MethodExtensionForOmbrel::RemoveComponentTry<DragBtn>(prefab);
}

}  // namespace shop
