// Whatever the hand does with a rubbing tool, in every scene, a child must see what is left to clean.

#include "game/minigames/cleaning/cloth.h"
#include "interaction/rubbing/rub_task.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

/// The least that dirt not yet rubbed away may show.
constexpr float kPlainToSee = 0.49f;

void ExpectPlain(Ref<SceneObject> dirt, std::string_view left, Player& player) {
    if (dirt->IsActive() && Sight::AlphaOf(dirt) < kPlainToSee && player.Once("faint dirt"))
        Log::Error(Format("what {} has left can hardly be seen", left));
}

void Watch(Player& player) {
    for (const Ref<DragWithFloatValue2>& task : Sight::FindAll<DragWithFloatValue2>()) {
        if (!task->isPlaying || task->floatValue >= 1) continue;
        const std::string tool = "the " + task->Object()->Parent()->name;
        for (const Ref<SceneObject>& dirt : task->hideItems) ExpectPlain(dirt, tool, player);
    }
    for (const Ref<MaBuCaAnim2>& spot : Sight::FindAll<MaBuCaAnim2>()) {
        if (spot->value < 1 && spot->display) ExpectPlain(spot->display, "a rubbed spot", player);
    }
}

const Registration kRubbing(Play{.watch = Watch, .cases = {}});

}  // namespace
}  // namespace shop::playtest
