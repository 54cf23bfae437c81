/*
 * Fills the game's catalog and decides how the app begins. `MakeCatalog` hands one `Catalog` to
 * each part in turn, and the part enters what it owns. `OpenFirstScene` prepares the day and opens
 * the wanted scene, or, while consent is missing, leaves the request in the run state and opens
 * "Start". From there `TakeAskedScene` hands the request over, and its `Load` does what was put
 * off.
 */
#include "content/content.h"

#include <utility>

#include "content/kit/adverts.h"
#include "content/kit/arrow_slide.h"
#include "content/kit/counter_goods.h"
#include "content/kit/effect_templates.h"
#include "content/kit/lists.h"
#include "content/kit/node.h"
#include "content/kit/photo_mode.h"
#include "content/opening_day.h"
#include "content/scenes/bakery/bakery_scenes.h"
#include "content/scenes/cashier/cashier_scene.h"
#include "content/scenes/costumes/costume_scene.h"
#include "content/scenes/fun_day/fun_day_scenes.h"
#include "content/scenes/ghosts/ghost_scene.h"
#include "content/scenes/hall/hall_scene.h"
#include "content/scenes/handiwork/handiwork_scenes.h"
#include "content/scenes/level_map/level_map_scene.h"
#include "content/scenes/loading/loading_scene.h"
#include "content/scenes/microphone/microphone_scene.h"
#include "content/scenes/odd_jobs/odd_jobs.h"
#include "content/scenes/orchard/orchard_scene.h"
#include "content/scenes/paint_buckets/paint_bucket_scene.h"
#include "content/scenes/party/party_scene.h"
#include "content/scenes/puzzle/puzzle_scene.h"
#include "content/scenes/repairs/trolley_scene.h"
#include "content/scenes/shelves/shelf_scenes.h"
#include "content/scenes/title/title_scene.h"
#include "content/scenes/wardrobe/wardrobe_scene.h"
#include "content/scenes/warehouse/warehouse_scene.h"
#include "content/scenes/weighing/weighing_scene.h"
#include "content/sound_groups.h"
#include "services/store/privacy_policy.h"

namespace shop::content {

// Every call adds to the same `catalog`, so a new scene needs a call of its own here.
Catalog MakeCatalog() {
    Catalog catalog;
    // Small children do not wait well.
    catalog.transition = {.fadeColor = palette::kCream, .fadeTime = 0.35f, .minimumLoadingTime = 0.7f};

    // What scenes ask for by name
    AddSoundGroups(catalog);
    AddEffectTemplates(catalog);
    AddArrowSlides(catalog);
    AddGoodsPictures(catalog);
    AddListTemplates(catalog);
    AddShareSheet(catalog);
    AddRewardLock(catalog);

    // The shop day
    AddTitleScene(catalog);
    AddLoadingScene(catalog);
    AddHallScene(catalog);
    AddShelfScenes(catalog);
    AddWeighingScene(catalog);
    AddCashierScene(catalog);
    AddWarehouseScene(catalog);
    AddWardrobeScene(catalog);

    // The fairground, and its side games by alphabet
    AddLevelMapScene(catalog);
    AddBakeryScenes(catalog);
    AddCostumeScene(catalog);
    AddDoughRollingScene(catalog);
    AddFruitCuttingScene(catalog);
    AddFruitRaceScene(catalog);
    AddGhostScene(catalog);
    AddJuicePartyScene(catalog);
    AddMicrophoneScene(catalog);
    AddOddJobScenes(catalog);
    AddOrchardScene(catalog);
    AddPaintBucketScene(catalog);
    AddPartyScene(catalog);
    AddPetBathScene(catalog);
    AddPicnicStoryScene(catalog);
    AddPuzzleScene(catalog);
    AddScissorsScene(catalog);
    AddTrolleyScene(catalog);
    return catalog;
}

void OpenFirstScene(std::string_view scene, std::string_view mode) {
    // An empty name and "Start" go straight on, since both lead to the title anyway. For the
    // consent, only the presence of the key counts, not its value.
    if (!scene.empty() && scene != "Start" && !Prefs::HasInt(PrivacyPolicyView::kConsentKey)) {
        // Copied into strings, since the views need not outlive this call and the request is read
        // later.
        RunState<std::optional<AskedScene>>() = AskedScene{std::string(scene), std::string(mode)};
        return SceneLoader::Open("Start");
    }
    // The day comes before the scene, so that the scene finds its state ready when it opens.
    PrepareDayFor(scene, mode);
    SceneLoader::Open(scene.empty() ? "Start" : scene);
}

void AskedScene::Load() const {
    PrepareDayFor(name, mode);
    SceneLoader::Load(name);
}

std::optional<AskedScene> TakeAskedScene() {
    // Empties the slot as it reads it, so a second call gets nothing and a later visit to the
    // title does not open the scene again.
    return std::exchange(RunState<std::optional<AskedScene>>(), std::nullopt);
}

}  // namespace shop::content
