/*
 * Bounces `displayTran` twice, half a second apart, as a hint while no finger is down. `OnFrame`
 * copies the manager's playing state into `isActive` and asks `LimitExec` whether the next hint is
 * due.
 */
#include "interaction/steps/interactive_guide.h"

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kHintInterval = 3;
constexpr float kSecondBounceDelay = 0.5f;

}  // namespace

void InteractiveGuide::OnStart() {
    if (!displayTran) displayTran = Object();
    if (!isActiveWithDragItem) return;
    dragItem = Object()->Get<UIInteractiveManager>();
    if (dragItem) return;
    Log::Error("Dragitem is null");
    isActive = false;
}

void InteractiveGuide::OnFrame() {
    if (dragItem) isActive = dragItem->isPlaying();
    if (!isActive || !LimitExec::Instance()->IsUsable("Guide", kHintInterval, this) || Input::PointerHeld())
        return;
    AnimPlay();
    MyPennock::Run(kSecondBounceDelay, {this, &InteractiveGuide::BounceAgain});
}

void InteractiveGuide::BounceAgain() {
    // Half a second has passed since the first bounce, so a finger may have come down meanwhile.
    if (!Input::PointerHeld()) AnimPlay();
}

void InteractiveGuide::AnimPlay() {
    MyUGUI::Spring(displayTran, 0.2f);
}

}  // namespace shop
