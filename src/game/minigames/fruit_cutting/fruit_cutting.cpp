/*
 * Chains cuts into a fruit, fruits into a level and levels into the game. A fruit goes round from
 * `ShowOne` through `BringKnife`, `Cut` and `ShowResult` until its buttons run out. Its `finEvent`
 * then wakes the layer above, which plays the next part or finishes in turn. The last class stands
 * apart and moves pieces into place on a timer.
 */
#include "game/minigames/fruit_cutting/fruit_cutting.h"

#include "foundation/my_pennock.h"
#include "foundation/title/black_view_transition.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"
#include "ui/victory/victory_view.h"

namespace shop {
namespace {

constexpr float kFruitArrivalTime = 0.8f;
constexpr float kKnifeComingTime = 0.2f;
constexpr float kKnifeLeavingTime = 0.25f;
constexpr float kPictureFadeTime = 0.5f;

constexpr float kPlacingTime = 1;
constexpr float kPlacingInterval = 0.5f;
constexpr float kWholePlacingTime = 2.5f;

}  // namespace

void Lv2QieShuiGuoItemCtrl::OnStart() {
    for (const auto& picture : DisplayArray) MyUGUI::FadeImmediate(picture, picture == DisplayArray.front());
}

void Lv2QieShuiGuoItemCtrl::Play() {
    Object()->Get<ViewItemDisplay>()->Show();
    MyPennock::Run(kFruitArrivalTime, {this, &Self::ShowOne});
}

void Lv2QieShuiGuoItemCtrl::ShowOne() {
    // The buttons set the number of cuts: three need three paths and four pictures, since cut 2
    // fades picture 2 and brings in picture 3.
    if (index >= std::ssize(BtnArray)) {
        Finish();
        return;
    }
    const int cut = index++;
    BtnArray.at(cut)->Play();
    BtnArray.at(cut)->finishEvent.Add({this, [this, cut] { BringKnife(cut); }});
}

void Lv2QieShuiGuoItemCtrl::BringKnife(int cut) {
    Tweens::Move(dao, movePathArray.at(cut)->GetFirstPos(), kKnifeComingTime);
    MyPennock::Run(kKnifeComingTime, {this, [this, cut] { Cut(cut); }});
}

void Lv2QieShuiGuoItemCtrl::Cut(int cut) {
    movePathArray.at(cut)->Move();
    // The path is not asked for its length, so `animTime` has to cover it: `ShowResult` sends the
    // knife home whether or not the path is done.
    MyPennock::Run(animTime, {this, [this, cut] { ShowResult(cut); }});
}

void Lv2QieShuiGuoItemCtrl::ShowResult(int cut) {
    MyUGUI::Fade(DisplayArray.at(cut), 0, kPictureFadeTime);
    ParticleManager::SmallSuccess(DisplayArray.at(cut + 1), true, true);
    Tweens::Move(dao, defPos->Position(), kKnifeLeavingTime);
    MyPennock::Run(kKnifeLeavingTime, {this, &Self::ShowOne});
}

void Lv2QieShuiGuoItemCtrl::Finish() {
    Object()->Get<ViewItemDisplay>()->Hide();
    finEvent.Raise();
}

void Lv2QieShuiGuoCtrl::OnStart() {
    for (std::size_t item = 0; item < itemCtrls.size(); ++item) {
        // With three fruits, the last one passes 3, which is past the end, so `PlayFrom` finishes
        // the level.
        itemCtrls[item]->finEvent.Add({this, [this, item] { PlayFrom(item + 1); }});
    }
}

void Lv2QieShuiGuoCtrl::PlayFrom(std::size_t item) {
    if (item < itemCtrls.size()) {
        itemCtrls[item]->Play();
    } else {
        Finish();
    }
}

void UniversalGameManager::ShowOnly(Ref<Lv2QieShuiGuoCtrl> level) {
    for (const auto& part : {part1Ctrl, part2Ctrl, part3Ctrl, part4Ctrl}) {
        part->Object()->SetActive(part == level);
    }
}

void UniversalGameManager::ChangeTo(Ref<Lv2QieShuiGuoCtrl> level, Step afterwards) {
    BlackViewTransition::GetActiveBlackView()->Play(
        {this, [this, level] { ShowOnly(level); }},
        {this, [this, level, afterwards] { PlayLevel(level, afterwards); }});
}

void UniversalGameManager::PlayLevel(Ref<Lv2QieShuiGuoCtrl> level, Step afterwards) {
    // The listener goes on first, because a level without fruit raises `finEvent` inside `Play`.
    level->finEvent.Add({this, afterwards});
    level->Play();
}

void UniversalGameManager::Finish() {
    VictoryView::Instance()->Victory();
    finEvent.Raise();
}

void Lv2QiaoKeLiFangRuAnim::Play() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Tweens::Move(items[i], posArray.at(i)->Position(), kPlacingTime)
            .SetDelay(static_cast<float>(i) * kPlacingInterval);
    }
    // The fourth piece starts after 3 x 0.5 s and lands 1 s later, at 2.5 s. A fifth would land at
    // 3 s, after `finEvent`.
    MyPennock::Run(kWholePlacingTime, {this, &Self::Finish});
}

}  // namespace shop
