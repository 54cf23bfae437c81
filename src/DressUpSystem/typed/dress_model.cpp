/*
 * Applies wardrobe events to the model. `DressModelManager` remembers the type from one event and
 * uses it for the item ids that follow, so a type has to be chosen before an item can find its
 * layers. In each layer the chosen picture is put on and the other active ones are taken off.
 * `ModelScaleController` listens to the same type events and moves the model nearer or back.
 */
#include "DressUpSystem/typed/dress_model.h"

#include <algorithm>
#include <array>

#include "foundation/scene_helpers.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/paint/image_change.h"

namespace shop {
namespace {

void PutOn(Ref<SceneObject> picture) {
    if (const auto painting = picture->Get<ImageChange>()) {
        // The direction is set before `Init`, and the picture is switched on only after both.
        painting->Hide2Display = true;
        painting->Init();
    }
    picture->SetActive(true);
}

// A painting being painted on is turned round, so that strokes now remove it, and it stays active.
// A plain picture goes at once. A painting already turned round goes only if its rubbing has
// begun: at 0.2 it is switched off, at 0 it stays for the strokes to come.
void TakeOff(Ref<SceneObject> picture) {
    const auto painting = picture->Get<ImageChange>();
    if (painting && painting->Hide2Display) {
        // Even one that was never begun, or the next strokes would paint it along with its successor.
        painting->Hide2Display = false;
        if (painting->completion > 0) painting->Init();
    } else if (!painting || painting->completion > 0) {
        picture->SetActive(false);
    }
}

bool IsOnHead(DressType type) {
    using enum DressType;
    constexpr std::array kHeadTypes{Hair, Eyebrow, EyeShadow, Eyelash, Pupil, Earring, Necklace};
    return std::ranges::find(kHeadTypes, type) != kHeadTypes.end();
}

}  // namespace

void DressModelManager::OnStart() {
    if (!dressUpEffectPos) dressUpEffectPos = Object();
}

void DressModelManager::OnEvent(const DressUpEvent& event) {
    if (event.EventName == DressUpEvent::kChangeType) dressType = event.dressType;
    if (event.EventName != DressUpEvent::kChangeItem) return;
    ChangeDressUpItem(dressType, event.itemId, false);
    MyPlaySound::Play("换装小件", 0);
}

void DressModelManager::ChangeDressUpItem(DressType type, int itemId, bool /*flag*/) {
    const auto path = std::ranges::find(entityPaths, type, &EntityPath::dressType);
    // A type without an entry changes nothing on the model.
    if (path == entityPaths.end()) return;
    for (const auto& layer : {path->transform1, path->transform2, path->transform3})
        EntitySetDisplay(layer, itemId);
}

void DressModelManager::EntitySetDisplay(Ref<SceneObject> layer, int itemId) {
    if (!layer) return;
    for (const Ref<SceneObject>& picture : layer->Children()) {
        const auto label = picture->Get<DataInt>();
        // Children without a label don't belong to an item and keep their state.
        if (!label) continue;
        // The chosen picture goes through `PutOn` even when it is already active.
        if (label->TypeId == itemId) {
            PutOn(picture);
        } else if (picture->IsActiveSelf()) {
            TakeOff(picture);
        }
    }
}

void ModelScaleController::OnEvent(const DressUpEvent& event) {
    if (event.EventName == DressUpEvent::kChangeType) IsOnHead(event.dressType) ? ToZoom() : ToNormal();
}

void ModelScaleController::GlideTo(Vec3 scale, Vec2 position) {
    const Ref<SceneObject> model = targetRect ? targetRect : Object();
    // Otherwise a quick change from hair to coat would leave two glides pulling the model in
    // different directions.
    Tween::StopAll(model);
    Tweens::Scale(model, scale, durationTime);
    Tweens::AnchoredMove(model, position, durationTime);
}

}  // namespace shop
