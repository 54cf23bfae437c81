/*
 * Puts the shared surroundings on one canvas and returns a callback bound to the new overlay's
 * Victory method, with "Start" as the scene that follows.
 */
#include "content/kit/side_game.h"

#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/victory.h"

namespace shop::content {

Callback AddSideGameFrame(Node canvas) {
    AddMenu(canvas, MenuExits::TitleOnly);
    AddFeedback(canvas);
    AddBackKey(BackActionType::BackToStart);
    AddMusic("games");
    const Ref<VictoryView> victory = AddVictoryOverlay(canvas);
    victory->nextSceneName = "Start";
    return {victory, &VictoryView::Victory};
}

}  // namespace shop::content
