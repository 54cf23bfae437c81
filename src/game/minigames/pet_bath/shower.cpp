/*
 * Washes pieces off a pet as rubbing progresses, and separately keeps a water drop gathering and
 * trickling. `PetShowerCtrl` follows the value and end events of `huaSa`, while `LinYuShuiZhuAnim`
 * loops by itself, with `Play` and `Trickle` scheduling each other.
 */
#include "game/minigames/pet_bath/shower.h"

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr Vec2 kDirtSlide{0, -200};
constexpr float kDirtSlideTime = 2;

constexpr Vec2 kTrickle{0, -50};
constexpr float kGatherTime = 0.25f;
constexpr float kShortestHang = 1.5f;
constexpr float kLongestHang = 2.5f;
constexpr float kShortestTrickle = 3;
constexpr float kLongestTrickle = 5;

}  // namespace

void PetShowerCtrl::Play() {
    huaSa->Play();
    huaSa->valueChangeEvent.Add({this, &Self::HuaSaValueChange});
    huaSa->finEvent.Add({this, &Self::Finish});
}

// The last piece goes because ten tenths add up to a little more than 1 in single precision.
void PetShowerCtrl::HuaSaValueChange(float value) {
    for (std::size_t piece = 0; piece < shuYeArray.size(); ++piece) {
        // Four pieces have thresholds of 0.25, 0.5, 0.75 and 1, so a value of 0.6 releases the
        // first two.
        const float threshold = static_cast<float>(piece + 1) / static_cast<float>(shuYeArray.size());
        // The threshold is tested first, so a piece does not use up its turn with the limiter
        // before it is due.
        if (value > threshold &&
            LimitExec::Instance()->IsUsable(Format("HuaSaValueChange{}", piece), -1, this)) {
            MyUGUI::AnchorMoveToWithFade(shuYeArray[piece], kDirtSlide, kDirtSlideTime);
        }
    }
}

void LinYuShuiZhuAnim::Play() {
    if (moveItem->ChildCount() > 1) {
        const int chosen = Random::Cosmetic().Int(0, moveItem->ChildCount() - 1);
        for (const auto& look : moveItem->Children()) look->SetActive(look->SiblingIndex() == chosen);
    }
    // The last trickle may have a frame to go, which would pull the new drop down.
    Tween::StopAll(moveItem);
    // The fade runs on the `AlphaGroup`, not on the drop itself, so it has to be stopped
    // separately.
    Tween::StopAll(moveItem->GetOrAdd<AlphaGroup>());
    moveItem->SetLocalPosition(Vec3{0});
    MyUGUI::Fade(moveItem, 1, kGatherTime);
    // The wait includes the 0.25 seconds of gathering, so a full drop hangs for 1.25 to 2.25
    // seconds.
    MyPennock::Run(Random::Cosmetic().Float(kShortestHang, kLongestHang), {this, &Self::Trickle});
}

void LinYuShuiZhuAnim::Trickle() {
    const float time = Random::Cosmetic().Float(kShortestTrickle, kLongestTrickle);
    MyUGUI::AnchorMoveToWithFade(moveItem, kTrickle, time);
    MyPennock::Run(time, {this, &Self::Play});
}

}  // namespace shop
