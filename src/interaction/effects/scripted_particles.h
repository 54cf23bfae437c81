#pragma once

#include "platform/platform.h"

namespace shop {

class Line;
class Sprite;

/// An effect that plays over a given object.
class DIYParticle : public Extends<DIYParticle> {
public:
    virtual void Play(Ref<SceneObject> /*target*/) {}
};

/// A trail of sparkles that winds its way down from one anchor to the height of another.
class STypeParticle : public Extends<STypeParticle> {
public:
    Ref<SceneObject> slot;  ///< Moves, with the emitters below it.
    Ref<SceneObject> pos1;
    Ref<SceneObject> pos2;  ///< Also sets how far it swings to each side.
    float offsetX = 0;
    float time = 2;
    Vec3 posOld{0};
    int waveCount = 1;

    void Play();

private:
    void OnCreate() override { StopEmitters(); }

    void StartEmitters();
    void StopEmitters();
    void Swing(float offset, float delay, float duration);
};

/// Two mirrored trails that wind down around an object. It plays once, and then destroys its own object.
class STypeParticleArray : public Extends<STypeParticleArray, DIYParticle> {
public:
    Ref<SceneObject> pos1_1;  ///< These two go to the middle of the target's top edge,
    Ref<SceneObject> pos1_2;
    Ref<SceneObject> pos2_1;  ///< and these to its bottom left and bottom right corners.
    Ref<SceneObject> pos2_2;
    Refs<STypeParticle> particleArray;

    void Play(Ref<SceneObject> target) override;
};

/// Sets the sorting order of whatever is drawn apart from a canvas. Missing things are skipped.
class ParticleTools {
public:
    static void setRenderSortingLayerByActor(Ref<SceneObject> actor, int order, bool isRecursion);
    static void setSpriteRenderSortingLayerByActor(Ref<SceneObject> actor, int order);
    static void setParticleSystemSortingLayerByActor(Ref<SceneObject> actor, int order);
    /// Lines are the only meshes that the game draws.
    static void setMeshRenderSortingLayerByActor(Ref<SceneObject> actor, int order);
    static void setSpriteRenderSortingLayerBySpriteRenderer(Ref<Sprite> sprite, int order);
    static void setParticleSystemSortingLayer(Ref<ParticleSystem> particle, int order);
    static void setMeshRenderSortingLayer(Ref<Line> mesh, int order);
};

/// An emitter that plays by itself, and stays level with its canvas when that is lifted.
class ParticleAutoStart : public Extends<ParticleAutoStart> {
public:
    bool layerInherit = false;  ///< Takes the canvas's order already when it starts.
    Ref<Canvas> canvasParent;
    int layerIndex = -1;  ///< The order last applied.

private:
    void OnStart() override;
    void OnFrame() override { SyncOrder(); }

    void SyncOrder();
};

/// A glitter that marks the place where something should go.
class ParticleGuide : public Extends<ParticleGuide> {
public:
    Ref<SceneObject> liZi;  ///< Holds the emitters.

    void Play();
    void Stop();
    void AnimPlay() {}

    CALLABLE_BY_NAME(Stop, AnimPlay)
};

}  // namespace shop
