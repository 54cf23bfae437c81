/*
 * Runs a tool's visit as a chain of steps, each of which sets off the next. `FlyIn` brings the
 * holder on screen and lets the child drag the tool; reaching the stand-by place leads to
 * `StandBy`, then `Click`, `MainItemPlay`, `MoveOutScreen` and `Finish`. Tweens, delays and taps
 * carry control between the steps. The holder, `mainItemSlot`, does the flying, while the drag and
 * the work belong to `mainItem`.
 */
#include "interaction/pouring/item_fly_in_out.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/hints/guide.h"
#include "interaction/steps/follow_mouse.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kLegTime = 0.5f;
constexpr float kRightingTime = 0.2f;

}  // namespace

void ItemFlyInOut::OnStart() {
    // A scene may switch it on and play it in one frame.
    if (!*hasFlownIn_) MyUGUI::DisplayTran(Object(), false);
}

void ItemFlyInOut::FlyIn() {
    *hasFlownIn_ = true;
    MyUGUI::DisplayTran(Object(), true);
    mainItemSlot->SetPosition(startPos->Position());
    mainItemSlot->SetRotation(startPos->Rotation());
    Tweens::Move(mainItemSlot, inPos->Position(), kLegTime);
    MyPlaySound::Play("物品入场", 0);

    const auto follow = mainItem->GetOrAdd<FollowMouse>();
    follow->targetPosGO = standByPos;
    follow->followStartType = FollowStartType::ClickStart;
    follow->NotCancel = true;
    follow->positionResetWhenUntouch = true;
    follow->ShakeWhenWait = true;
    // `StandBy` is reached by its name here, so renaming it means changing this string and the
    // `CALLABLE_BY_NAME` list as well.
    follow->actionMessage = MyMessage(Object(), "StandBy", "ItemFlyInOut");
    follow->Init();
    follow->Play();
}

void ItemFlyInOut::StandBy() {
    // The drag has to end before the holder glides, or the child could still pull the tool about.
    if (const auto follow = mainItem->Get<FollowMouse>()) follow->Destroy();
    GuideHide();  // The arrow that led here would cover the pour.
    Tweens::Move(mainItemSlot, standByPos->Position(), kLegTime);
    if (ItemAutoPlay) {
        CallLater(kLegTime, &ItemFlyInOut::Click);
    } else {
        mainItem->GetOrAdd<PointerDown>()->trigger.Add({this, &ItemFlyInOut::Click});
    }
}

void ItemFlyInOut::Click() {
    // With the press relay gone, a second tap can't start the work again.
    MethodExtensionForOmbrel::RemoveComponentTry<PointerDown>(mainItem);
    // After an early tap the tool would glide on to the stand-by place while its holder leaves it.
    for (const auto& gliding : {mainItemSlot, mainItem}) Tween::StopAll(gliding, StopAt::End);
    if (!usePos) {
        MainItemPlay();
        return;
    }
    Tweens::Move(mainItemSlot, usePos->Position(), kLegTime);
    Tweens::Rotate(mainItemSlot, usePos->Angles(), kLegTime);
    CallLater(kLegTime, &ItemFlyInOut::MainItemPlay);
}

void ItemFlyInOut::MainItemPlay() {
    mainItem->Send({"Play"});
    // At 5 the tool leaves five seconds after "Play" is sent, and at 0 it still leaves by itself.
    if (PlayingTime >= 0) CallLater(PlayingTime, &ItemFlyInOut::MoveOutScreen);
}

void ItemFlyInOut::MoveOutScreen() {
    MyPlaySound::SmallSuccess();
    if (!outPos) {
        Finish();
        return;
    }
    MyPlaySound::Play("物品离场", 0);
    Tweens::Rotate(mainItemSlot, outPos->Angles(), kRightingTime);
    // `Finish` hangs on the move, which at 0.5 s outlasts the 0.2 s turn.
    Tweens::Move(mainItemSlot, outPos->Position(), kLegTime).OnComplete({this, &ItemFlyInOut::Finish});
}

void ItemFlyInOut::Finish() {
    MyUGUI::DisplayTran(Object(), false);
    finishMessage.SendMessage();
    finEvent.Raise();
}

void ItemFlyInOut::GuideShow() {
    Guide::Instance()->CreateArrowAt(mainItem);
    mainItem->GetOrAdd<PointerDown>()->trigger.Add({this, &ItemFlyInOut::GuideHide});
}

void ItemFlyInOut::GuideHide() {
    if (const auto guide = Guide::Instance()) guide->End();
    // `StandBy` calls this even when no guide was shown, so neither the guide nor the relay is
    // taken for granted.
    if (const auto press = mainItem->Get<PointerDown>())
        press->trigger.Remove({this, &ItemFlyInOut::GuideHide});
}

}  // namespace shop
