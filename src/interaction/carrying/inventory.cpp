/*
 * Shows how full a container is and animates an item going into one. ItemInventory turns its count
 * into the alphas of its displays, refreshed by AddItem and RemoveItem. ItemEntersInventory runs a
 * chain in which the end of one tween starts the next part: Enter, SlideIn, Close. All three work
 * on lastGoods, so one item is under way at a time.
 */
#include "interaction/carrying/inventory.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kFillTime = 0.5f;
constexpr float kLegTime = 0.1f;
constexpr float kTimeInside = 0.3f;
constexpr Vec3 kHalfTurn{0, 0, 180};

void SetSparkle(Ref<SceneObject> display, bool on) {
    const auto particles = display->ChildCount() > 0 ? display->Child(0)->Get<ParticleSystem>() : nullptr;
    if (!particles) return;
    particles->Object()->SetActive(on);
    if (on) particles->Play();
}

}  // namespace

void ItemInventory::OnStart() {
    if (displayArray.empty() || !displayArray.front()) displayArray = {Object()};
    UpdateDisplay(0);
}

void ItemInventory::AddItem() {
    ++itemCount;
    UpdateDisplay(kFillTime);
    if (!HaveSpace()) fullEvent.Raise();
}

void ItemInventory::RemoveItem() {
    --itemCount;
    UpdateDisplay(kFillTime);
}

void ItemInventory::UpdateDisplay(float time) {
    // Measured in displays: 5 of 10 items on 3 displays give 1.5, so the alphas become 1, 0.5 and
    // 0. The max avoids a division by zero.
    float displaysToFill = static_cast<float>(itemCount * std::ssize(displayArray)) /
                           static_cast<float>(std::max(itemCountMax, 1));
    for (const auto& display : displayArray) {
        // Decremented before the null check, so an empty slot still uses up its share.
        const float alpha = std::clamp(displaysToFill--, 0.0f, 1.0f);
        if (!display) continue;
        const auto group = display->GetOrAdd<AlphaGroup>();
        Tween::StopAll(group);
        if (time > 0) {
            Tweens::Fade(group, alpha, time);
            SetSparkle(display, alpha > 0);
        } else {
            group->alpha = alpha;
        }
    }
}

void ItemEntersInventory::Enter(Ref<SceneObject> item) {
    if (lastGoods) {
        lastGoods->DestroyNow();
        finishEvent.Raise();
    }
    lastGoods = item;
    // A leg left running would complete into SlideIn or Close, which would then act on the new
    // item.
    tweener1.Stop();
    tweener2.Stop();
    item->SetParent(Object());
    Tweens::LocalRotate(item, Vec3{0}, 2 * kLegTime);
    // Two half turns of 0.1 s make 360 degrees in 0.2 s, as long as both legs together.
    Tweens::Rotate(item, item->Angles() + kHalfTurn, kLegTime, Turn::Full).SetLoops(2, LoopMode::Incremental);
    tweener1 =
        Tweens::Move(item, Entranc->Position(), kLegTime).OnComplete({this, &ItemEntersInventory::SlideIn});
}

void ItemEntersInventory::SlideIn() {
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    if (effectPrafab)
        GameObjectTools::CreateEntity(effectPrafab, effectDisplayPos ? effectDisplayPos : Object());
    lastGoods->SetParent(Inner);
    tweener2 =
        Tweens::LocalMove(lastGoods, Vec3{0}, kLegTime).OnComplete({this, &ItemEntersInventory::Close});
}

void ItemEntersInventory::Close() {
    Object()->GetOrAdd<ViewItemDisplay>()->Hide();
    lastGoods->Destroy(kTimeInside);
    finishEvent.Raise();
}

}  // namespace shop
