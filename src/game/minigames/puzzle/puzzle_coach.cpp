#include "game/minigames/puzzle/puzzle_coach.h"

#include "interaction/hints/guide.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

/// The palette has come in by then.
constexpr double kFirstHintDelay = 1;
/// As often as the hand shows the way for anything else to be dragged.
constexpr double kPatience = 2;
constexpr float kOpenLidAngle = 55;
constexpr float kLidTime = 0.2f;

}  // namespace

void PuzzleCoach::OnStart() {
    nextHintAt_ = Time::Now() + kFirstHintDelay;
}

void PuzzleCoach::OnFrame() {
    ShowWhatStands();
    if (std::exchange(lidIsUp_, trashCan->isOpen) != trashCan->isOpen) {
        Tween::StopAll(lid);
        Tweens::LocalRotate(lid, {0, 0, lidIsUp_ ? kOpenLidAngle : 0}, kLidTime);
    }

    if (Input::PointerWentDown()) Guide::Instance()->End();
    if (Input::PointerHeld()) nextHintAt_ = Time::Now() + kPatience;
    if (Time::Now() < nextHintAt_) return;
    nextHintAt_ = Time::Now() + kPatience;
    Hint();
}

void PuzzleCoach::ShowWhatStands() {
    const Ref<OperatingArmCtrl> arm = puzzle->operatingArmCtrl;
    if (arm->isActive) {
        arm->dragItem->ChangeDisplay(arm->dragItem->isFirm);
    } else if (!arm->Object()->Get<ViewItemDisplay>()->isAnimPlaying) {
        // By the time the arm has left, the part that it put down has found its contacts.
        puzzle->CheckAllItem();
    }
}

void PuzzleCoach::Hint() {
    if (!puzzle->classBtn->Get<ViewItemDisplay>()->isShowing()) return;
    if (puzzle->operatingArmCtrl->isActive) {
        Guide::Instance()->CreateAt(putDownBtn);
    } else if (puzzle->nextBtnIsShow) {
        Guide::Instance()->CreateAt(puzzle->nextBtn);
    } else {
        const auto buttons = puzzle->classBtn->GetAllInChildren<PuzzleItemCreater>();
        Guide::Instance()->CreateAt(buttons[hintsGiven_++ % buttons.size()]->Object(), puzzle->factoryArea);
    }
}

}  // namespace shop
