/*
 * Builds a scroll list from loose items in three steps: gather them, give each a hidden-away
 * template and the components for dragging, then move them into the list. The steps share `items`
 * and `itemsParent`, and their order matters because the list takes over the finished items. A
 * second run on the same items renews their templates and leaves packed items in their packs.
 */
#include "ui/lists/scroll_list_builder.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "interaction/drag_steps/drag_buttons.h"
#include "interaction/drag_steps/drag_direction_check.h"

namespace shop {
namespace {

constexpr char kItemsParentName[] = "ItemsParent";
constexpr char kTemplateName[] = "Prefab";
constexpr Vec2 kShareOfBackground{1, 0.85f};

}  // namespace

void SampleScrollViewCreater::EditorInit() {
    if (items.empty()) GatherItems();
    if (items.empty()) return;
    itemWidth = items.front()->Size().x;
    // Zero or less means that no height was chosen, so the first item's is used.
    if (itemHeight <= 0) itemHeight = items.front()->Size().y;

    // A background from elsewhere is copied, leaving the source in place, and goes first among the
    // siblings to lie behind the list.
    if (BG && BG->Parent() != Object()) {
        BG = BG->Copy(Object());
        BG->SetAsFirstSibling();
        BG->SetLocalPosition(Vec3{0});
    }
    for (const Ref<SceneObject>& item : items) MakeDraggable(item);
    FillList();
}

void SampleScrollViewCreater::GatherItems() {
    itemsParent = Object()->Find(kItemsParentName);
    if (!itemsParent) {
        // Taken before the new parent is created, which would otherwise be among the children to
        // move into it.
        const Refs<SceneObject> children = Object()->Children();
        itemsParent = SceneObject::Create(kItemsParentName, Object());
        for (const Ref<SceneObject>& child : children) {
            // As an item, the background would be packed into the list that it is meant to lie behind.
            if (child != BG) child->SetParent(itemsParent);
        }
    }
    items = itemsParent->Children();
    itemsParent->SetActive(false);
}

void SampleScrollViewCreater::MakeDraggable(Ref<SceneObject> item) const {
    // Must come before the copy, or the new template would contain the old one.
    if (const Ref<SceneObject> old = item->Find(kTemplateName)) old->DestroyNow();
    const Ref<SceneObject> prefab = item->Copy(item);
    prefab->name = kTemplateName;
    prefab->SetLocalPosition(Vec3{0});
    prefab->GetOrAdd<DragBtn>()->LookFor({}, castLayerMask);
    // On a repeated run the item already has these and the classes in `itemComponentNames`, so its
    // copy has them too. They belong to the item in the list, not to what is dragged out.
    MethodExtensionForOmbrel::RemoveComponentTry<DragBtnCreater>(prefab);
    MethodExtensionForOmbrel::RemoveComponentTry<DragDirectionCheckBtn>(prefab);
    for (const Ref<Component>& component : prefab->Components()) {
        if (std::ranges::count(itemComponentNames, component->Type().name) > 0) component->DestroyNow();
    }
    // Added after the removal, so a class named in both lists ends up on both objects.
    for (const std::string& name : prefabComponentNames) {
        MethodExtensionForComponent::GetOrAddComponentWithName(prefab, name);
    }

    const Ref<DragBtnCreater> creater = item->GetOrAdd<DragBtnCreater>();
    creater->prafeb = prefab;
    creater->isVerticalListener = isVerticalListener;
    creater->isHorizontalListener = isHorizontalListener;
    item->GetOrAdd<DragDirectionCheckBtn>();
    for (const std::string& name : itemComponentNames) {
        MethodExtensionForComponent::GetOrAddComponentWithName(item, name);
    }
}

void SampleScrollViewCreater::FillList() {
    sampleScrollView = Object()->GetInChildren<SampleScrollView>();
    if (!sampleScrollView) {
        const Ref<SceneObject> made = Resources::Load("SampleScrollViewEmpty")->Copy(Object());
        made->name = "SampleScrollView";
        sampleScrollView = made->Get<SampleScrollView>();
    }
    const Ref<SceneObject> list = sampleScrollView->Object();
    if (BG) list->SetSize(BG->Size() * kShareOfBackground);
    itemWidth = list->Size().x;
    // A list 600 high with 3 items gives each 200. With 10 the share is only 60, so a height of 70
    // stands and the list has to scroll.
    itemHeight = std::max(itemHeight, list->Size().y / static_cast<float>(items.size()));

    // The sizes are needed before `InitWithData`, which reads them for each pack.
    sampleScrollView->btnWidth = itemWidth;
    sampleScrollView->btnHeight = itemHeight;
    sampleScrollView->dataParent = itemsParent;
    sampleScrollView->InitWithData(items);
    // Must follow `InitWithData`, which moves the items out of this parent.
    if (itemsParent) itemsParent->DestroyNow();
}

}  // namespace shop
