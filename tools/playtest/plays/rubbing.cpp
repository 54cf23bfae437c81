// Whatever the hand does with a rubbing tool, in every scene, a child must see what is left to clean and how
// far the work has come.

#include <algorithm>

#include "game/minigames/cleaning/cloth.h"
#include "interaction/rubbing/rub_task.h"
#include "platform/ui/draw_order.h"
#include "playtest/player.h"
#include "ui/progress_bar.h"

namespace shop::playtest {
namespace {

/// The least that dirt not yet rubbed away may show.
constexpr float kPlainToSee = 0.49f;
constexpr float kBarSlip = 0.01f;

/// How far the bar has come since it last showed from zero, in this scene.
struct RubbingBar {
    Ref<ProgressBar> bar;
    float most = 0;
};

/// Each picture of the dirt shows at least half opaque, itself or a copy of it in its place.
void ExpectPlain(Ref<SceneObject> dirt, std::string_view left, Player& player) {
    if (!dirt->IsActive()) return;
    std::vector<PlacedGraphic> drawn;
    CollectBackToFront(Purpose::Drawing, drawn);
    for (const Ref<Image>& piece : dirt->GetAllInChildren<Image>()) {
        const bool shows = std::ranges::any_of(drawn, [&](const PlacedGraphic& placed) {
            const Ref<Image> image = placed.object->Get<Image>();
            return image && image->picture == piece->picture &&
                   placed.alpha * placed.graphic->color.a >= kPlainToSee &&
                   Sight::InSamePlace(*placed.object, *piece->Object());
        });
        if (!shows && player.Once("faint dirt"))
            Log::Error(Format("what {} has left can hardly be seen", left));
    }
}

/// While the bar shows, it never goes back; once it has gone, the next tool's bar may start from zero.
void WatchBar(bool rubbing, Player& player) {
    const Ref<ProgressBar> bar = ProgressBar::Instance();
    if (!bar) return;
    RubbingBar& seen = RunState<RubbingBar>();
    if (seen.bar != bar || !bar->isShowing) seen = {.bar = bar};
    if (!rubbing || !bar->isShowing) return;
    const float value = bar->slider->Value();
    if (value < seen.most - kBarSlip && player.Once("a slipping bar"))
        Log::Error(Format("the progress bar slipped back from {} to {} while it showed", seen.most, value));
    seen.most = std::max(seen.most, value);
}

void Watch(Player& player) {
    bool rubbing = false;
    for (const Ref<DragWithFloatValue2>& task : Sight::FindAll<DragWithFloatValue2>()) {
        if (!task->isPlaying || task->floatValue >= 1) continue;
        rubbing = true;
        const std::string tool = "the " + task->Object()->Parent()->name;
        for (const Ref<SceneObject>& dirt : task->hideItems) ExpectPlain(dirt, tool, player);
    }
    for (const Ref<MaBuCaAnim2>& spot : Sight::FindAll<MaBuCaAnim2>()) {
        if (spot->value < 1 && spot->display) ExpectPlain(spot->display, "a rubbed spot", player);
    }
    WatchBar(rubbing, player);
}

const Registration kRubbing(Play{.watch = Watch, .cases = {}});

}  // namespace
}  // namespace shop::playtest
