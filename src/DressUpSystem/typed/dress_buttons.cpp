/*
 * Turns taps on wardrobe buttons and grid cells into `DressUpEvent`s; dressing the model and
 * filling the lists are left to whoever receives them. A category tap sends its type, an item tap
 * its id. Buttons that stand alone register their click in `OnStart`, while grid cells are filled
 * again and again through `SetData`, so each filling must replace what the last one left behind.
 */
#include "DressUpSystem/typed/dress_buttons.h"

#include "DressUpSystem/typed/dress_up_event.h"
#include "foundation/helpers/transform_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "platform/ui/layout.h"

namespace shop {
namespace {

/// From a cell past the content, the viewport and the grid, so that its effect is not clipped.
constexpr int kLevelsToListRoot = 4;

Vec2 SizeOrZero(Ref<SceneObject> icon) {
    return icon ? icon->Size() : Vec2{0};
}

}  // namespace

// The pointer is to a virtual method, so a tap reaches the derived class's `BtnClick`.
void DressIconBtn::OnStart() {
    Object()->GetOrAdd<Button>()->onClick.Add({this, &DressIconBtn::BtnClick});
}

void DressIconBtn::SetIcon(Picture sprite) {
    iconImg->picture = std::move(sprite);
    iconImg->SetNativeSize();
}

void Class1Btn::BtnClick() {
    DressUpEvent::ChangeType(data.type);
    MyPlaySound::Play("click_btn", 0);
    ParticleManager::Instance()->Show(Object()->Position(), "Star");
}

void Class2Btn::SetData(const DressDataItem& item) {
    itemId = item.id;
    UpdateBtnSize();
}

void Class2Btn::UpdateBtnSize() {
    // `glm::max` works on each axis by itself: with minimums of 50, an icon of 80 by 30 gives a
    // button of 80 by 50.
    Object()->SetSize(glm::max(Vec2{minWidth, minHeight}, SizeOrZero(iconImg ? iconImg->Object() : nullptr)));
}

void Class2Btn::BtnClick() {
    DressUpEvent::ChangeItem(itemId);
}

void DressGridCell::SetPrefab(Ref<SceneObject> parent, Ref<SceneObject> prefab) {
    const Ref<SceneObject> slot = MethodExtensionForTransform::FindOrAddChildRect(parent, "slot");
    // A recycled cell still holds its last icon, which would otherwise stay beneath the new one. A
    // null `prefab` therefore empties the slot and leaves `iconEntity` null, which counts as size
    // zero.
    MethodExtensionForTransform::DestoryAllChild(slot);
    iconEntity = prefab ? prefab->Copy(slot) : nullptr;
    if (!iconEntity) return;
    iconEntity->SetAnchoredPosition(Vec2{0});
    iconEntity->SetLocalScale(1);
}

void Class1GridAdapterItem::SetData(const DressClass1& category) {
    data = category;
    SetPrefab(Object(), data.iconPrefab);
}

void Class1GridAdapterItem::BtnClick() {
    if (effectPrefab) effectPrefab->Copy(Object());
    DressUpEvent::ChangeType(data.type);
}

void Class2GridAdapterItem::SetData(const DressDataItem& item) {
    itemId = item.id;
    SetPrefab(Object(), item.iconPrefab);
    UpdateBtnSize();
}

void Class2GridAdapterItem::SetData(const DressDataItem& item, bool isSelected, Callback action) {
    SetData(item);
    if (selectedLightGO) selectedLightGO->SetActive(isSelected);
    Event<>& click = Object()->GetOrAdd<Button>()->onClick;
    // Without this a recycled cell would keep the actions of its earlier items, and one tap would
    // run them all.
    click.RemoveAll();
    click.Add(std::move(action));
}

void Class2GridAdapterItem::UpdateBtnSize() {
    // The margins come on top of the minimum: an icon 30 wide with a `minWidth` of 50 and a
    // `marginY` of 10 asks for a width of 60.
    Object()->GetOrAdd<LayoutElement>()->preferredSize =
        glm::max(Vec2{minWidth, minHeight}, SizeOrZero(iconEntity)) + Vec2{marginY, marginX};
}

void Class2GridAdapterItem::BtnClick() {
    DressUpEvent::ChangeItem(itemId);
    if (effectPrefab) {
        Ref<SceneObject> holder = Object();
        // Stops early at the topmost object if there are fewer than four levels above the cell.
        for (int level = 0; level < kLevelsToListRoot && holder->Parent(); ++level) holder = holder->Parent();
        // Switched on only once it is in place, or its first particles would start elsewhere.
        const bool wasActive = effectPrefab->IsActiveSelf();
        effectPrefab->SetActive(false);
        const Ref<SceneObject> effect = effectPrefab->Copy(holder);
        // Later taps copy the same prefab, so its own state is put back.
        effectPrefab->SetActive(wasActive);
        effect->SetPosition(Object()->Position());
        effect->SetActive(true);
    }
    MyPlaySound::Play("click_btn", 0);
}

}  // namespace shop
