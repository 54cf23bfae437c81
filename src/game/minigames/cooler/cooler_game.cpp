/*
 * Leads the child through the drinks cooler: plug, lights, all doors open, swap, all doors shut,
 * then each door opened, tidied and shut. The passes share guiTaiIndex and the current-door
 * fields, which GoToNextDoor fills. AskToOpen and AskToClose wait for a gesture and then call the
 * step they were given, so the loops over the doors are chains of callbacks. Each pass must start
 * with guiTaiIndex at 0.
 */
#include "game/minigames/cooler/cooler_game.h"

#include <algorithm>

#include "foundation/helpers/array_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "game/shelves/gou_wu_manager.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kWarmUpTime = 1.5f;
constexpr float kAdmireTime = 1.5f;
constexpr Vec3 kOpenAngles{0, 90, 0};
constexpr float kSwingTime = 0.5f;
constexpr float kOpenLookFade = 0.1f;

void AskFor(Ref<ArrowOrbitBtn> gesture, Callback then) {
    // A door's gesture serves more than one pass. A handler left from the first would run as well,
    // so that opening a door to tidy it would also call OpenDoor1Time.
    gesture->finishEvent.RemoveAll();
    gesture->finishEvent.Add(std::move(then));
    gesture->Play();
}

}  // namespace

void YinLiaoZhengLiGameManager::Init() {
    MyUGUI::Fade(chaTouDisplay, 0, 0);
    // This is the index of the last door, not a count: level 0 gives one door and level 2 all
    // three. It must not exceed 2, since GoToNextDoor looks up arrays of three.
    guiTaiIndexMax = SupermarketGameManager::Instance()->LvYinLiao;
    InitHuoJia(zhengLiBtnArray1);
    InitHuoJia(zhengLiBtnArray2);
    InitHuoJia(zhengLiBtnArray3);
    chaTouDrag->Object()->SetActive(true);
}

void YinLiaoZhengLiGameManager::InitHuoJia(const Refs<ZhengLiBtn>& huoWuArray) {
    if (huoWuArray.empty()) return;
    // Four spots give the bounds 1 and 3, and two give 1 and 1. For a single spot the inner max
    // lifts the upper bound from 0 to 1, so it never falls below the lower one.
    const int count = Random::Game().Int(1, std::max(static_cast<int>(huoWuArray.size()) - 1, 1));
    for (const Ref<ZhengLiBtn>& spot : ArrayTools::GetRandomItem(huoWuArray, count)) spot->SetZhengQiFalse();
}

void YinLiaoZhengLiGameManager::ChaTouStart() {
    chaTouDrag->triggerEvent.Add({this, &Self::ChaTouEnd});
    chaTouDrag->Object()->Get<DragItem>()->dragStartSound = "click_btn";
    chaTouDrag->Play();
}

void YinLiaoZhengLiGameManager::ChaTouEnd() {
    MyPlaySound::Play("电流", 0);
    ParticleManager::Instance()->Show(chaTouDisplay->Position(), "小成功6");
    MyUGUI::Fade(chaTouDisplay, 1, kFadeTime);
    MyPennock::Run(kWarmUpTime, {this, &Self::LightUp});
}

void YinLiaoZhengLiGameManager::LightUp() {
    for (const Ref<SceneObject>& dark : blackDoors) MyUGUI::Fade(dark, 0, kFadeTime);
    // The cheer waits for the dark to fade, at 0.5 seconds. The doors are offered at 1.5, both
    // counted from here.
    MyPennock::Run(kFadeTime, {this, [] {
                                   ParticleManager::Success();
                                   MyPlaySound::SmallSuccess();
                               }});
    MyPennock::Run(kAdmireTime, {this, &Self::OpenDoorStart});
}

void YinLiaoZhengLiGameManager::GoToNextDoor() {
    // The index already points past the chosen door, so IsPastLastDoor tells whether another one
    // is left. With a maximum of 1 the passes take 0 and 1 and stop at 2.
    const int index = guiTaiIndex++;
    currentArrBtn1 = std::array{arrowOrbitBtn1, arrowOrbitBtn2, arrowOrbitBtn3}.at(index);
    currentArrBtn2 = std::array{arrowOrbitBtn1_2, arrowOrbitBtn2_2, arrowOrbitBtn3_2}.at(index);
    door = std::array{door1, door2, door3}.at(index);
    zhengLiBtnArray = std::array{zhengLiBtnArray1, zhengLiBtnArray2, zhengLiBtnArray3}.at(index);
    if (index == 0) doorOpen = doorOpen1;
}

void YinLiaoZhengLiGameManager::AskToOpen(Step next) {
    const auto opened = [this, next] {
        MyUGUI::Fade(doorOpen1, 1, kOpenLookFade);
        (this->*next)();
    };
    // The handler reads door when the gesture ends. It is still the right one, because
    // GoToNextDoor runs only in a later step, after the swing.
    AskFor(currentArrBtn1, {this, [this, opened] {
                                Tweens::Rotate(door, kOpenAngles, kSwingTime);
                                MyPennock::Run(kSwingTime, {this, opened});
                            }});
}

void YinLiaoZhengLiGameManager::AskToClose(Step next) {
    AskFor(currentArrBtn2, {this, [this, next] {
                                // The open look goes before the door swings shut, while in
                                // AskToOpen it comes only after the swing.
                                MyUGUI::Fade(doorOpen1, 0, kOpenLookFade);
                                Tweens::Rotate(door, Vec3{0}, kSwingTime);
                                MyPennock::Run(kSwingTime, {this, next});
                            }});
}

void YinLiaoZhengLiGameManager::OpenDoorStart() {
    guiTaiIndex = 0;
    OpenDoor1Time();
}

void YinLiaoZhengLiGameManager::OpenDoor1Time() {
    if (IsPastLastDoor()) {
        OpenDoorEnd();
        return;
    }
    GoToNextDoor();
    // Each opened door leads back here, until none is left and the swap begins.
    AskToOpen(&Self::OpenDoor1Time);
}

void YinLiaoZhengLiGameManager::OpenDoorEnd() {
    replenishmentGame->finEvent.Add({this, &Self::CloseDoorStart});
    replenishmentGame->Play();
}

void YinLiaoZhengLiGameManager::CloseDoorStart() {
    guiTaiIndex = 0;
    CloseDoor1Time();
}

void YinLiaoZhengLiGameManager::CloseDoor1Time() {
    if (IsPastLastDoor()) {
        Finish();
        return;
    }
    GoToNextDoor();
    currentArrBtn1 = currentArrBtn2;
    AskToClose(&Self::AfterClosing);
}

// Tidying starts over from the first door, so that it leaves none out.
void YinLiaoZhengLiGameManager::AfterClosing() {
    if (IsPastLastDoor()) {
        guiTaiIndex = 0;
        ZhengLiStart();
    } else {
        CloseDoor1Time();
    }
}

void YinLiaoZhengLiGameManager::ZhengLiStart() {
    if (IsPastLastDoor()) {
        Finish();
        return;
    }
    GoToNextDoor();
    AskToOpen(&Self::ZhengLiStep2);
}

void YinLiaoZhengLiGameManager::ZhengLiStep2() {
    // Set before any spot is offered, since FinishCheck ignores reports while it is false.
    isTidying_ = true;
    for (const Ref<ZhengLiBtn>& spot : zhengLiBtnArray) {
        // Tidy spots are passed over, because their Play returns without offering a gesture.
        if (spot->isZhengQi) continue;
        spot->finEvent.Add({this, &Self::FinishCheck});
        spot->Play();
    }
    // With nothing to tidy, no spot would ever report.
    FinishCheck();
}

// Spots that were tidied close together each find the door done, and only the first may go on.
void YinLiaoZhengLiGameManager::FinishCheck() {
    const auto isTidy = [](Ref<ZhengLiBtn> spot) { return spot->isZhengQi; };
    // A spot counts as tidy at once but reports half a second later. If the last two are tidied
    // 0.2 seconds apart, both reports find the whole door tidy, and the flag lets only the first
    // through. A door without spots passes too, as all_of is true for an empty list.
    if (!isTidying_ || !std::ranges::all_of(zhengLiBtnArray, isTidy)) return;
    isTidying_ = false;
    CloseDoor();
}

void YinLiaoZhengLiGameManager::CloseDoor() {
    // Shutting the door leads back to ZhengLiStart, which takes the next door or finishes.
    AskToClose(&Self::ZhengLiStart);
}

void YinLiaoZhengLiGameManager::Finish() {
    Log::Info("Finish");
    GouWuManager::Instance()->Finish();
    finEvent.Raise();
}

}  // namespace shop
