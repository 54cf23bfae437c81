/*
 * Decides which entities of the wardrobe are seen, and turns that into a saved string and back. A
 * choice goes through `ChangeItem`, which asks each entity's control to show or hide, while
 * defaults and saved records go through `Wear`, which switches the objects on and off directly.
 * Both call `ExcludeOpposites`, which works on the alpha of the entity parents, so an entity can
 * be active and still unseen. `SaveData` therefore looks at the parents as well as at the
 * controls. `LoadData` puts on the default outfit first and lays the saved records over it.
 */
#include <algorithm>
#include <set>

#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/limit_exec.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/paint/image_change.h"
#include "platform/core/text_tools.h"
#include "ui/lists/selection_highlight.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

// Written after each record, the last one too, so two worn items give "a&b&". `LoadData` splits at
// the same mark, and outfits already saved depend on it.
constexpr char kRecordEnd[] = "&";
constexpr float kTimeBetweenEffects = 0.25f;
/// An entity wider or higher than this gets the bigger effect.
constexpr float kLargeEntity = 200;

bool Holds(const std::vector<std::string>& types, const std::string& type) {
    return std::ranges::count(types, type) > 0;
}

bool Allows(const std::vector<std::string>& filter, const std::string& type) {
    return filter.empty() || Holds(filter, type);
}

// Callers test the result: having an `ImageChange` is what marks an entity as painted here.
Ref<ImageChange> PaintingOf(Ref<DressUpDataItem> entry) {
    return entry->Object()->Get<ImageChange>();
}

Ref<DressUpEntityCtrl> ControlOf(Ref<DressUpDataItem> entity) {
    return entity->Object()->Get<DressUpEntityCtrl>();
}

}  // namespace

// Empty slots of `entityDataList` are left out, so callers use each result without a test. An
// unknown type gives an empty list.
Refs<DressUpDataItem> DressUpSystemCreate2::EntitiesOf(const std::string& typeName) const {
    Refs<DressUpDataItem> entities;
    for (const auto& entity : entityDataList) {
        if (entity && entity->typeName == typeName) entities.push_back(entity);
    }
    return entities;
}

// Entities are matched by `itemName` and not by reference, so `entry` need not be the entity
// itself. Each entity of the type gets a call, true for the chosen one and false for the others.
void DressUpSystemCreate2::ChangeItem(Ref<DressUpDataItem> entry, bool displayAnim) {
    currentSelectItem = currentItemName = entry;
    ItemSelectEffectBG::Instance()->Show(entry->Object());
    for (const auto& entity : EntitiesOf(entry->typeName)) {
        const bool chosen = entity->itemName == entry->itemName;
        DressUpItemActive(entity->Object(), chosen);
        if (chosen) Log::Info("Display :" + entity->itemName);
    }
    // Listeners run after the entities have been switched but before the opposing parents fade.
    // `ShowParticle` can come through here again for the same item, so one choice may be heard
    // more than once.
    dressUpChangeEvent.Raise(entry->typeName, entry->itemName);
    MutuallyExclusiveCheck(entry);
    if (!displayAnim) return;
    for (const Ref<SceneObject>& paintType : dragImageChangeTypes) {
        const auto jump = paintType->Get<DressUpUseToolAnim>();
        // The tool is found by the end of its object's name: "Tool_hat" answers to the type "hat".
        // Objects without the animation are passed over.
        if (jump && paintType->name.ends_with(entry->typeName)) jump->Play();
    }
}

void DressUpSystemCreate2::ClearType(Ref<DressUpDataItem> entry) {
    // Only a painted entry has the others of its type put away first; `Clear` then runs on all of
    // them, the entry included.
    if (PaintingOf(entry)) PutAwayOthers(entry);
    for (const auto& entity : EntitiesOf(entry->typeName)) ControlOf(entity)->Clear();
}

void DressUpSystemCreate2::PutAwayOthers(Ref<DressUpDataItem> entry) {
    for (const auto& entity : EntitiesOf(entry->typeName)) {
        if (entity->itemName != entry->itemName) ControlOf(entity)->PutAway();
    }
}

void DressUpSystemCreate2::DressUpItemActive(Ref<SceneObject> entity, bool value) {
    entity->Get<DressUpEntityCtrl>()->Show(value);
}

void DressUpSystemCreate2::ShowParticle(Ref<SceneObject> target) {
    if (const auto entry = target->Get<DressUpDataItem>(); entry && PaintingOf(entry)) PutAwayOthers(entry);
    // A painted choice is applied again, without the tool's jump. This stands before the limit
    // below, so it happens even when no effect is due.
    if (currentSelectItem) {
        const auto entities = EntitiesOf(currentSelectItem->typeName);
        const auto chosen = std::ranges::find_if(
            entities, [this](const auto& entity) { return entity->itemName == currentSelectItem->itemName; });
        if (chosen != entities.end() && PaintingOf(*chosen)) ChangeItem(currentSelectItem, false);
    }

    // Returning here skips the sound as well as the effect.
    if (!LimitExec::Instance()->IsUsable("ShowParticle", kTimeBetweenEffects, this) || !isShowParticle)
        return;
    // The wardrobe's own effect goes before the test of size. Without one the longer side decides:
    // 90 by 210 gets `Success`, while 200 by 200 still gets `SmallSuccess`.
    if (liZiPrefab) {
        GameObjectTools::CreateEntity(liZiPrefab, Object())->SetPosition(target->Position());
    } else if (std::max(target->Size().x, target->Size().y) > kLargeEntity) {
        ParticleManager::Success(target->Position());
    } else {
        ParticleManager::SmallSuccess(target->Position());
    }
    MyPlaySound::Play(huanZhuangSoundName, 0);
}

// Fades parents and leaves the entities alone. If a pair sets "top" and "skirt" against "dress",
// wearing a top brings the parents of both top and skirt to alpha 1 and that of the dress to 0,
// with the dress still active below it.
void DressUpSystemCreate2::ExcludeOpposites(const std::string& typeName) {
    std::vector<std::string> same;
    std::vector<std::string> opposite;
    for (const MutuallyExclusiveDressUpItem& pair : MEList) {
        if (!pair.Contain(typeName)) continue;
        pair.GetList(typeName, same, opposite);
        for (const Ref<SceneObject>& parent : entityParentList) {
            if (Holds(same, TypeOf(parent))) {
                MyUGUI::FadeImmediate(parent, 1);
            } else if (Holds(opposite, TypeOf(parent))) {
                MyUGUI::FadeImmediate(parent, 0);
            }
        }
    }
}

// Both conditions are needed: a parent made transparent through `DefTypeList` does not count
// unless some pair names its type. A parent without an `AlphaGroup` counts as visible.
bool DressUpSystemCreate2::IsExcluded(const std::string& typeName) const {
    const auto isTransparent = [&](Ref<SceneObject> parent) {
        const auto group = parent->Get<AlphaGroup>();
        return TypeOf(parent) == typeName && group && group->alpha == 0;
    };
    return std::ranges::any_of(MEList, [&](const auto& pair) { return pair.Contain(typeName); }) &&
           std::ranges::any_of(entityParentList, isTransparent);
}

// If no entity has the recorded name, the whole type ends up inactive, and the opposing types are
// still faded.
void DressUpSystemCreate2::Wear(const OutfitRecord& record) {
    // A failure ends here, so that `LoadData` can go on with the next record.
    try {
        for (const auto& entity : EntitiesOf(record.typeName)) {
            const bool worn = entity->itemName == record.itemName;
            entity->Object()->SetActive(worn);
            if (worn && PaintingOf(entity)) PaintingOf(entity)->DisplayOriginColor();
        }
        ExcludeOpposites(record.typeName);
    } catch (const std::exception& failure) {
        Log::Error(Format("cannot put on {} {}: {}", record.typeName, record.itemName, failure.what()));
    }
}

void DressUpSystemCreate2::ShowDisplay() {
    for (const auto& entity : Object()->GetAllInChildren<DressUpEntityCtrl>()) entity->ShowImmediate();
}

void DressUpSystemCreate2::SetDefModel() {
    if (DefItemList.empty()) {
        std::set<std::string> dressed;
        for (const auto& item : class2DataList) {
            // `insert` reports true only for a type not met before, so the first item of each type
            // is worn: of hat1, hat2 and shoe1, that is hat1 and shoe1.
            if (item && dressed.insert(item->typeName).second) ShowItemImmediate(item);
        }
        return;
    }
    // Everything goes off first, since `Wear` touches the entities of one type only and a type
    // without a default would keep what was active.
    for (const auto& entity : entityDataList) {
        if (entity) {
            entity->Object()->SetActive(false);
        } else {
            Log::Info("item is null");
        }
    }
    for (const auto& item : DefItemList) {
        if (item) {
            ShowItemImmediate(item);
        } else {
            Log::Info("dataItem is null");
        }
    }
    // Has to follow the items, because wearing them can bring a parent back to alpha 1.
    for (const Ref<SceneObject>& parent : DefTypeList) MyUGUI::FadeImmediate(parent, 0);
}

void DressUpSystemCreate2::LoadData() {
    SetDefModel();
    const std::vector<std::string> pieces = Split(Prefs::GetText(LoadDataKey), kRecordEnd);
    if (pieces.empty()) Log::Info("没有服装存档,使用默认服装");
    for (const std::string& piece : pieces) {
        const auto record = OutfitRecord::Parse(piece);
        // A piece that does not parse is skipped. A type without a record keeps its default.
        if (record && Allows(loadTypes, record->typeName)) Wear(*record);
    }
}

void DressUpSystemCreate2::SaveData() {
    std::string outfit;
    for (const auto& entity : entityDataList) {
        // A dress that has given way to a top is still active, and restoring it would hide the top again.
        if (!entity || !Allows(saveTypes, entity->typeName) || IsExcluded(entity->typeName)) continue;
        const auto control = ControlOf(entity);
        if (control && control->IsShowing()) outfit += entity->ToJsonData() + kRecordEnd;
    }
    // Replaces the whole earlier outfit, with an empty string if nothing qualified.
    Prefs::SetText(DataKey, outfit);
}

}  // namespace shop
