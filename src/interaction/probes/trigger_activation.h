#pragma once

#include "platform/platform.h"

namespace shop {

/// Carries a world position and an object.
using TriggerEvent = Event<Vec3, Ref<SceneObject>>;

/// An area that a carried tool or item can hit.
class TriggerActivation : public Extends<TriggerActivation> {
public:
    bool oneTime = false;
    TriggerEvent OnTrigger;  ///< Where it was hit, and by what.

    void Activation(Vec3 position, Ref<SceneObject> hitter);
    void Activation(Ref<SceneObject> hitter) { Activation(Vec3{0}, hitter); }
    /// Adds a box the size of the object's picture, when it has no box.
    void EditorInit();

    CALLABLE_BY_NAME(Activation)
};

/// The probe that a carried thing holds: it looks for areas under a point, whenever that has moved.
struct MyTriggerCheck {
    bool isInTrigger = true;           ///< True at first, so that the first miss is reported.
    Refs<SceneObject> targetTriggers;  ///< When empty, any `TriggerActivation` counts.
    LayerMask castLayerMask = 0;       ///< Only without `targetTriggers`; 0 is all layers.
    Ref<SceneObject> checkPoint;
    TriggerEvent InTriggerEvent;  ///< The probe's position and the area, at every probe that finds one.
    Event<> OutTriggerEvent;      ///< Once for each leaving.
    Vec3 lastPos{0};
    float DetectionErrorValue = 0.2f;  ///< World units of movement between probes.

    void InitWithGO(Ref<SceneObject> owner);
    void Check();
    void InTriggerActionInvoke(Vec3 position, Ref<SceneObject> area);
    void OutTriggerActionInvoke();
};

/// The areas under a world point: those among `targets`, or without any, every `TriggerActivation` on
/// `layers` (0 is all layers).
Refs<SceneObject> TriggerAreasAt(Vec3 point, const Refs<SceneObject>& targets, LayerMask layers);

/// Swaps one look for another when its area is hit.
class DisplayChangeWithTrigger : public Extends<DisplayChangeWithTrigger> {
public:
    Refs<SceneObject> tranArray1;  ///< Shown before.
    Refs<SceneObject> tranArray2;  ///< Shown after.

    void Change() { ShowLook(true); }
    /// Takes the first two children as the looks, when none are set.
    void EditorInit();

    CALLABLE_BY_NAME(Change)

private:
    void OnStart() override;
    void ShowLook(bool changed);
};

}  // namespace shop
