#pragma once

#include "interaction/drag/drop_animation.h"

namespace shop {

/// A heap of litter, which the broom that is brought to it sweeps into the dustpan.
class SaoBaAnim : public Extends<SaoBaAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> boQi;  ///< The dustpan; optional.
    Ref<SceneObject> boQiPos;
    Ref<SceneObject> saoBaRotateSlot;  ///< Holds the broom, swings and travels.
    Ref<SceneObject> saoBaPos;         ///< Where it travels to; optional.
    Ref<ParticleSystem> saoBaLiZi;     ///< The dust.
    Refs<SceneObject> lajiArray;       ///< The litter.
    bool IsHideUIView = false;

    void AnimPlay(Ref<SceneObject> targetGO) override;
    /// One stroke.
    void RotateOneTime();
    void HideGarbage(const Refs<SceneObject>& transforms);

private:
    void Sweep();
    void EndStroke();
    void Release();

    Ref<SceneObject> broom_;
};

}  // namespace shop
