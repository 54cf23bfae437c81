/*
 * Compares the purchase count and the loading state with those of the previous late frame, and
 * acts on a change. A new count has the day saved at once. When loading begins, unfinished
 * paintings are settled first, then the wardrobe and the look are saved, because both saves must
 * see the settled outfit.
 */
#include "DressUpSystem/dressing_room/outfit_keeper.h"

#include "DressUpSystem/dressing_room/huan_zhuang_game_manager.h"
#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "game/day/supermarket_game_manager.h"
#include "interaction/paint/image_change.h"

namespace shop {
namespace {

// While `Hide2Display` is off, `completion` counts what has been rubbed away, so 0.3 leaves 0.7 in
// view.
float ShareInView(Ref<SceneObject> entity) {
    const auto painting = entity->Get<ImageChange>();
    if (!painting || !entity->IsActiveSelf()) return 0;
    return painting->Hide2Display ? painting->completion : 1 - painting->completion;
}

}  // namespace

void OutfitKeeper::OnStart() {
    purchases_ = SupermarketGameManager::Instance()->GetDressUpKeyList().size();
    wasLoading_ = SceneLoader::IsLoading();
}

void OutfitKeeper::OnLateFrame() {
    const auto day = SupermarketGameManager::Instance();
    if (std::exchange(purchases_, day->dressUpKeyList.size()) != day->dressUpKeyList.size()) day->Save2();

    const bool loading = SceneLoader::IsLoading();
    // True in one frame per load: `exchange` yields the previous state while storing the new one.
    if (std::exchange(wasLoading_, loading) || !loading) return;
    SettlePaintings();
    room->dressUpSystem->SaveData();
    room->SaveLook();
}

void OutfitKeeper::SettlePaintings() {
    const auto wardrobe = room->dressUpSystem;
    for (const std::string& type : wardrobe->specialTypeNames) {
        Ref<DressUpDataItem> clearest;
        float most = 0;
        for (const auto& entity : wardrobe->EntitiesOf(type)) {
            const float share = ShareInView(entity->Object());
            // Among equals the first wins: 0.4, 0.6, 0.6 picks the second. With no share above 0,
            // `clearest` stays null and nothing is completed.
            if (share <= most) continue;
            most = share;
            clearest = entity;
        }
        for (const auto& entity : wardrobe->EntitiesOf(type)) {
            const auto control = entity->Object()->Get<DressUpEntityCtrl>();
            if (entity == clearest) {
                control->ShowImmediate();
            } else if (control->isImageChange()) {
                control->PutAway();
            }
        }
    }
}

}  // namespace shop
