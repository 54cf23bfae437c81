/*
 * Runs the chores at the stalls and leads them into a swap of goods. Each next step is hooked onto
 * a finish event before the step ahead of it starts, so the chain moves on by events and timed
 * pauses. SwapAndFinish is the shared last leg: the end of the swap calls Finish, which reports to
 * GouWuManager and raises finEvent.
 */
#include "game/minigames/cleaning/area_cleaning.h"

#include "foundation/helpers/activation.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "game/shelves/gou_wu_manager.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

// Pauses in which the child admires the work so far.
constexpr float kPauseBeforeSwap = 2;
constexpr float kShortPause = 1.5f;
constexpr float kPauseBetweenShelves = 1;

constexpr float kShelfTurnTime = 0.5f;
constexpr float kMopDelay = 0.5f;

}  // namespace

void AreaCleaning::Finish() {
    finEvent.Raise();
    GouWuManager::Instance()->Finish();
}

void AreaCleaning::SwapAndFinish(Ref<ReplenishmentGame2> swap) {
    // Finish is virtual, so this handler reaches the override where a subclass has one, as
    // TiaoLiaoQingJieGame does.
    swap->finEvent.Add({this, &AreaCleaning::Finish});
    swap->Play();
}

void ShuiGuoQingJieGameManager::Play() {
    const auto swapLater = [this] { MyPennock::Run(kPauseBeforeSwap, {this, &Self::Game2Start}); };
    cangYingGame->finEvent.Add({this, swapLater});
    cangYingGame->Play();
}

void ShuCaiQingJieGameManager::Play() {
    const auto swapLater = [this] { MyPennock::Run(kPauseBeforeSwap, {this, &Self::Game2Start}); };
    maBuGame->finEvent.Add({this, swapLater});
    maBuGame->Play();
}

void RiYongPinQingJieGameManager::Play() {
    // The swap is itself the chore here, so its end leads to Finish after a pause, without
    // SwapAndFinish.
    const auto finishLater = [this] { MyPennock::Run(kShortPause, {this, &AreaCleaning::Finish}); };
    replenishmentGame->finEvent.Add({this, finishLater});
    replenishmentGame->Play();
}

void TiaoLiaoQingJieGame::ShowNext() {
    if (index >= std::ssize(btns)) {
        Part2Start();
        return;
    }
    // The handler keeps this shelf's number, since index has already moved on when it runs. With
    // two shelves the calls take 0 and 1, and the third finds 2 and starts the swap.
    const int shelf = index++;
    btns[shelf]->finishEvent.Add({this, [this, shelf] { SetUpright(shelf); }});
    btns[shelf]->Play();
}

void TiaoLiaoQingJieGame::SetUpright(int shelf) {
    Tweens::LocalRotate(huoJias.at(shelf), Vec3{0}, kShelfTurnTime);
    MyPlaySound::Play("落地", 0);
    if (shelf < std::ssize(scaleControllers) && scaleControllers[shelf]) scaleControllers[shelf]->ToZoom();
    // The pause runs alongside the half-second turn, so the shelf rests for another half second
    // before the next one.
    MyPennock::Run(kPauseBetweenShelves, {this, &TiaoLiaoQingJieGame::ShowNext});
}

void TiaoLiaoQingJieGame::Finish() {
    // Cleared first, so that the manager and the listeners already find it false.
    SupermarketGameManager::Instance()->isDaSaoTiaoLiao = false;
    GouWuManager::Instance()->Finish();
    finEvent.Raise();
}

void BingGuiQingJieGame::OnStart() {
    MyUGUI::Fade(chaTouDisplay, 0, 0);
}

void BingGuiQingJieGame::ShowMess(bool shown) {
    SetAllActive(hideGO, shown);
    SetAllActive(displayGO, !shown);
}

void BingGuiQingJieGame::Play() {
    tuoBa->finEvent.Add({chaTou, &DragItemTrigger1Time::Play});
    chaTou->triggerEvent.Add({this, &BingGuiQingJieGame::PowerOn});
    MyPennock::Run(kMopDelay, {tuoBa, &DragWithFloatValue2::Play});
}

void BingGuiQingJieGame::PowerOn() {
    ParticleManager::SmallSuccess(chaTouDisplay, true, true);
    MyPennock::Run(kShortPause, {this, &BingGuiQingJieGame::ChangeGoodsStart});
}

void BingGuiQingJieGame::Finish() {
    GouWuManager::Instance()->Finish();
    finEvent.Raise();
}

}  // namespace shop
