/*
 * Puts the standard surroundings on a game's canvas, and offers small helpers that delay an
 * action, a message or the victory panel.
 */
#include "content/kit/game_frame.h"

#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/victory.h"
#include "foundation/my_pennock.h"
#include "foundation/scene_helpers.h"
#include "game/level_map/fairground_exit.h"

namespace shop::content {
namespace {

constexpr float kOpeningTime = 0.4f;

}  // namespace

void AddShopGameFrame(Node canvas) {
    AddMenu(canvas);
    AddFeedback(canvas);
    AddBackKey();
    AddMusic("games");
}

// The panel is returned unopened; the caller decides when the game is won, for instance through
// `VictorySoon`.
Ref<VictoryView> AddSideGameFrame(Node canvas, const SideGameStyle& style) {
    const Ref<VictoryView> victory = AddVictoryOverlay(canvas);
    victory->nextSceneName = FairgroundExit::kScene;
    AddMenu(canvas, MenuExits::FairgroundAndTitle);
    AddFeedback(canvas);
    AddMusic(style.tune);
    return victory;
}

// The callback names the panel as its owner and also captures it, and the wait is counted from the
// moment the callback runs, not from this call.
Callback VictorySoon(Ref<VictoryView> victory, float seconds) {
    return {victory, [victory, seconds] { victory->CallLater(seconds, &VictoryView::Victory); }};
}

void StartSoon(Callback action) {
    MyPennock::Run(kOpeningTime, std::move(action));
}

void SendAtStart(Node target, std::string message, float delay) {
    const Ref<MyGameStart> start = target.Add<MyGameStart>();
    start->myMessage = MyMessage(target, std::move(message));
    start->delayTime = delay;
}

}  // namespace shop::content
