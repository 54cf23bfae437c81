/*
 * Moves particle trails along a winding path, and gives renderers outside a canvas a sorting
 * order. An array puts its anchors around the target before it starts its trails; each trail then
 * moves its slot by separate tweens for height and sideways swing, while timers start and stop the
 * emitters. The sorting helpers all end in `SetOrder`, which skips a missing renderer, so an
 * object need not have every kind. `ParticleAutoStart` checks its canvas each frame and uses them
 * when the order has changed.
 */
#include "interaction/effects/scripted_particles.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/my_pennock.h"
#include "interaction/effects/particle_manager.h"
#include "platform/draw/renderers.h"

namespace shop {
namespace {

// Seconds until the array destroys itself. With the default `time` of 2 the emitters stop at 4; a
// `time` above 2.5 would be cut off first.
constexpr float kTrailsLife = 5;

void SetOrder(Ref<Renderer> renderer, int order) {
    if (renderer) renderer->sortingOrder = order;
}

}  // namespace

void STypeParticle::Play() {
    posOld = pos1->Position();
    offsetX = pos2->Position().x - posOld.x;
    slot->SetPosition(posOld);
    MyPennock::Run(0, {this, &STypeParticle::StartEmitters});

    Tweens::MoveY(slot, pos2->Position().y, time).SetEasing(Easing::Linear);
    // A swing goes to one side and back, so a wave takes two. With `time` 2 and `waveCount` 1 they
    // last a second each: from 0 towards the side of `pos2`, from 1 towards the other.
    for (int swing = 0; swing < 2 * waveCount; ++swing) {
        const float swingTime = time * 0.5f / static_cast<float>(waveCount);
        Swing(swing % 2 == 0 ? offsetX : -offsetX, swingTime * static_cast<float>(swing), swingTime);
    }
    MyPennock::Run(2 * time, {this, &STypeParticle::StopEmitters});
}

void STypeParticle::Swing(float offset, float delay, float duration) {
    // Out with OutQuad and back with InQuad is one tween played forwards and then backwards.
    const auto begin = [slot = slot, middle = posOld.x, offset]() -> Tween::Apply {
        return [=](float progress) {
            // Only x is replaced. The height belongs to the `MoveY` tween, so it is read afresh at
            // each step.
            const Vec3 place = slot->Position();
            slot->SetPosition({middle + offset * progress, place.y, place.z});
        };
    };
    Tween::Start(slot, duration / 2, begin).SetLoops(2, LoopMode::BackAndForth).SetDelay(delay);
}

void STypeParticle::StartEmitters() {
    for (const auto& emitter : slot->GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        ParticleManager::Play(emitter);
    }
}

void STypeParticle::StopEmitters() {
    for (const auto& emitter : slot->GetAllInChildren<ParticleSystem>()) emitter->Stop();
}

void STypeParticleArray::Play(Ref<SceneObject> target) {
    const Vec3 middle = target->Position();
    const Vec2 half = target->Size() * 0.5f * CoordinateConversion::UIDistance2World;
    pos1_1->SetPosition(middle + Vec3{0, half.y, 0});
    pos1_2->SetPosition(middle + Vec3{0, half.y, 0});
    pos2_1->SetPosition(middle + Vec3{-half.x, -half.y, 0});
    pos2_2->SetPosition(middle + Vec3{half.x, -half.y, 0});
    // The anchors must be in place by now, since each trail reads its own as it starts.
    for (const Ref<STypeParticle>& trail : particleArray) trail->Play();
    Object()->Destroy(kTrailsLife);
}

void ParticleTools::setRenderSortingLayerByActor(Ref<SceneObject> actor, int order, bool isRecursion) {
    if (!actor) return;
    setSpriteRenderSortingLayerByActor(actor, order);
    setParticleSystemSortingLayerByActor(actor, order);
    setMeshRenderSortingLayerByActor(actor, order);
    if (!isRecursion) return;
    // Every descendant gets the same number, so differences between them are lost.
    for (const Ref<SceneObject>& child : actor->Children()) setRenderSortingLayerByActor(child, order, true);
}

void ParticleTools::setSpriteRenderSortingLayerByActor(Ref<SceneObject> actor, int order) {
    if (actor) setSpriteRenderSortingLayerBySpriteRenderer(actor->Get<Sprite>(), order);
}

void ParticleTools::setParticleSystemSortingLayerByActor(Ref<SceneObject> actor, int order) {
    if (actor) setParticleSystemSortingLayer(actor->Get<ParticleSystem>(), order);
}

void ParticleTools::setMeshRenderSortingLayerByActor(Ref<SceneObject> actor, int order) {
    if (actor) setMeshRenderSortingLayer(actor->Get<Line>(), order);
}

void ParticleTools::setSpriteRenderSortingLayerBySpriteRenderer(Ref<Sprite> sprite, int order) {
    SetOrder(sprite, order);
}

void ParticleTools::setParticleSystemSortingLayer(Ref<ParticleSystem> particle, int order) {
    SetOrder(particle, order);
}

void ParticleTools::setMeshRenderSortingLayer(Ref<Line> mesh, int order) {
    SetOrder(mesh, order);
}

void ParticleAutoStart::OnStart() {
    if (const Ref<ParticleSystem> emitter = Object()->Get<ParticleSystem>()) emitter->Play();
    if (layerInherit) SyncOrder();
}

void ParticleAutoStart::SyncOrder() {
    // Looked up afresh, so that a move to another canvas is noticed. While the order is unchanged
    // nothing is applied, and a child added meanwhile keeps its own.
    canvasParent = Object()->GetInParents<Canvas>();
    if (!canvasParent || canvasParent->EffectiveOrder() == layerIndex) return;
    layerIndex = canvasParent->EffectiveOrder();
    ParticleTools::setRenderSortingLayerByActor(Object(), layerIndex, true);
}

void ParticleGuide::Play() {
    if (!liZi) return;
    liZi->SetActive(true);
    for (const auto& emitter : liZi->GetAllInChildren<ParticleSystem>()) emitter->Play();
}

void ParticleGuide::Stop() {
    if (liZi) liZi->SetActive(false);
}

}  // namespace shop
