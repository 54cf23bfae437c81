// Wherever a child cleans, the mess in sight is only what a task of the scene cleans, so none of it goes
// without being cleaned.

#include <algorithm>
#include <array>
#include <string_view>

#include "game/day/sections.h"
#include "game/day/supermarket_game_manager.h"
#include "game/minigames/cleaning/area_cleaning.h"
#include "game/minigames/cleaning/broom.h"
#include "game/minigames/cleaning/cloth.h"
#include "interaction/rubbing/rub_task.h"
#include "platform/ui/draw_order.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

constexpr float kInSight = 0.49f;
/// The drawings of mess: a name, or the start of the names of a family.
constexpr std::array<std::string_view, 9> kMessPictures{
    "props/stain_",   "props/puddle",   "props/cobweb",           "cleaning/dust", "cleaning/spill_",
    "cleaning/grime", "cleaning/drips", "cleaning/freezer_gloom", "hall/litter_"};

bool IsMess(const Picture& picture) {
    const std::string& name = picture.Name();
    return std::ranges::any_of(kMessPictures, [&](std::string_view mess) {
        return mess.ends_with('_') ? name.starts_with(mess) : name == mess;
    });
}

/// The shop's own scenes while the child cleans them: elsewhere a cobweb or a puddle may be part of the room.
bool CleaningTheShop() {
    const std::string_view scene = Scene::Name();
    if (scene == "仓库") return true;
    const bool shop =
        scene == "Map" || scene == "收银台" || scene == "称重" ||
        std::ranges::any_of(Section::All(), [&](const Section& section) { return section.scene == scene; });
    return shop && SupermarketGameManager::Instance()->currentGameType == GameType::QingJie;
}

/// What the tasks of the scene take away with the mess in it.
Refs<SceneObject> TakenAway() {
    Refs<SceneObject> taken;
    const auto add = [&](const Refs<SceneObject>& objects) {
        taken.insert(taken.end(), objects.begin(), objects.end());
    };
    for (const Ref<DragWithFloatValue2>& task : Sight::FindAll<DragWithFloatValue2>()) add(task->hideItems);
    for (const Ref<DirtySpot>& spot : Sight::FindAll<DirtySpot>()) taken.push_back(spot->display);
    for (const Ref<SaoBaAnim>& broom : Sight::FindAll<SaoBaAnim>()) add(broom->lajiArray);
    for (const Ref<BingGuiQingJieGame>& game : Sight::FindAll<BingGuiQingJieGame>()) add(game->hideGO);
    for (const Ref<TiaoLiaoQingJieGame>& game : Sight::FindAll<TiaoLiaoQingJieGame>()) {
        for (const Ref<ScaleController>& sweep : game->scaleControllers) {
            if (sweep) taken.push_back(sweep->Object());
        }
    }
    return taken;
}

/// It is in what a task takes away, or a copy in the same place of a picture that is, which keeps it in
/// sight.
bool IsCleaned(const SceneObject& mess, const Picture& picture, const Refs<SceneObject>& taken) {
    return std::ranges::any_of(taken, [&](const Ref<SceneObject>& away) {
        if (!away) return false;
        if (mess.IsWithin(away)) return true;
        const Refs<Image> pieces = away->GetAllInChildren<Image>();
        return std::ranges::any_of(pieces, [&](const Ref<Image>& piece) {
            return piece->picture == picture && Sight::InSamePlace(*piece->Object(), mess);
        });
    });
}

void Watch(Player& player) {
    if (!CleaningTheShop()) return;
    std::vector<PlacedGraphic> drawn;
    CollectBackToFront(Purpose::Drawing, drawn);
    const Refs<SceneObject> taken = TakenAway();
    for (const PlacedGraphic& placed : drawn) {
        const Ref<Image> image = placed.object->Get<Image>();
        if (!image || !IsMess(image->picture) || placed.alpha * placed.graphic->color.a < kInSight) continue;
        if (!IsCleaned(*placed.object, image->picture, taken) && player.Once("mess that nothing cleans"))
            Log::Error(Format("{} lies where no task cleans it", placed.object->Path()));
    }
}

const Registration kMessWatch(Play{.watch = Watch, .cases = {}});

}  // namespace
}  // namespace shop::playtest
