/*
 * Pops up to three stars out of a point, lets them hang for a moment and flies them into a target.
 * The `Create` calls differ in how they give the two ends and all lead to `Play`, which times the
 * sounds and has `CreateItem` make each star. The markers `pos1` and `pos2` are shared between
 * calls: `pos1` is read at once, but stars may still be heading for `pos2` when the next call
 * moves it.
 */
#include "interaction/effects/reward_stars.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kTakeOffAt = 0.8f;
/// The jingle starts this long before the stars arrive.
constexpr float kJingleLead = 0.3f;
constexpr float kFadeTime = 0.5f;
constexpr float kLifeAfterArrival = 1;

}  // namespace

void RewardStars::Create(Vec3 end, int starCount) {
    Create(screenCenterPos->Position(), end, starCount);
}

void RewardStars::Create(Vec3 start, Vec3 end, int starCount) {
    pos2->SetPosition(end);
    Create(start, pos2, starCount);
}

void RewardStars::Create(Ref<SceneObject> end, int starCount) {
    Create(screenCenterPos->Position(), end, starCount);
}

void RewardStars::Create(Vec3 start, Ref<SceneObject> end, int starCount) {
    pos1->SetPosition(start);
    Play(end, starCount);
}

void RewardStars::Play(Ref<SceneObject> end, int starCount) {
    const float unit = CoordinateConversion::UIDistance2World;
    MyPlaySound::Play("daojuchuxian", 0);
    // The middle star always comes, even for a count of 0. Two adds the right one, and three or
    // more adds the left one as well.
    if (starCount >= 3) CreateItem(Vec3{-100, 50, 0} * unit, end);
    if (starCount >= 2) CreateItem(Vec3{100, 50, 0} * unit, end);
    CreateItem(Vec3{0, 100, 0} * unit, end);
    MyPennock::Run(kTakeOffAt, {this, [] { MyPlaySound::Play("变身音效", 0); }});
    // If the flight took 1 second, the jingle would start at 0.8 + 1 - 0.3 = 1.5 seconds, and the
    // stars would land at 1.8.
    MyPennock::Run(kTakeOffAt + FlightTime() - kJingleLead, {this, [] { MyPlaySound::SmallSuccess(); }});
}

void RewardStars::CreateItem(Vec3 offset, Ref<SceneObject> end) {
    if (!end) end = pos2;
    const Ref<SceneObject> star = GameObjectTools::CreateEntity(starPrefab, Object()->Root());
    star->SetPosition(pos1->Position());
    star->SetLocalScale(0.1f);
    Tweens::Scale(star, 1.0f, kPopTime).SetEasing(Easing::OutQuint);
    Tweens::Move(star, star->Position() + offset, kPopTime).SetEasing(Easing::OutQuint);
    MyPennock::Run(kPopTime, {star, [star] { MyUGUI::PunchRotation(star); }});
    MyPennock::Run(kTakeOffAt, {this, [this, star, end] { FlyInto(star, end); }});
}

void RewardStars::FlyInto(Ref<SceneObject> star, Ref<SceneObject> end) {
    const auto vanish = [star] {
        MyUGUI::Fade(star, 0.0f, kFadeTime);
        // The fade takes 0.5 seconds of this one, so the star is invisible before it is destroyed.
        star->Destroy(kLifeAfterArrival);
    };
    if (!end) {
        vanish();
        return;
    }
    if (const Ref<UIRotate> spin = star->GetInChildren<UIRotate>()) spin->PlayAnim();
    // As a child of the target, the star flies to local zero and so still lands on it if the
    // target moves on the way.
    star->SetParent(end);
    Tweens::LocalMove(star, Vec3{0}, FlightTime()).OnComplete({star, vanish});
}

}  // namespace shop
