/*
 * Finds the areas under a carried thing and reacts to hits. `MyTriggerCheck` probes through
 * `TriggerAreasAt` once its point has moved far enough, and raises its own in or out event. An
 * area's `OnTrigger` is raised separately, by whoever calls `Activation`, and
 * `DisplayChangeWithTrigger` listens to that to swap its looks.
 */
#include "interaction/probes/trigger_activation.h"

#include <algorithm>

#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr Vec2 kDefaultAreaSize{100};

}  // namespace

void TriggerActivation::Activation(Vec3 position, Ref<SceneObject> hitter) {
    if (oneTime) {
        SetEnabled(false);
        // `TriggerAreasAt` finds areas by their colliders, so a spent area drops out of later
        // probes.
        if (const auto collider = Object()->Get<Collider>()) collider->Destroy();
    }
    OnTrigger.Raise(position, hitter);
}

void TriggerActivation::EditorInit() {
    if (Object()->Get<BoxCollider>()) return;
    const auto image = Object()->Get<Image>();
    // An image with no picture set counts as none, and gets the 100 by 100 default.
    Object()->Add<BoxCollider>()->size = image && image->picture ? image->picture.Size() : kDefaultAreaSize;
}

Refs<SceneObject> TriggerAreasAt(Vec3 point, const Refs<SceneObject>& targets, LayerMask layers) {
    const bool anyArea = targets.empty();
    Refs<SceneObject> areas;
    // A list of targets overrides the layer mask, so a listed area is found on any layer.
    for (const auto& hit : Physics::AtPoint(point, anyArea && layers != 0 ? layers : kAllLayers)) {
        const Ref<SceneObject> area = hit->Object();
        const bool counts =
            anyArea ? bool{area->Get<TriggerActivation>()} : std::ranges::count(targets, area) > 0;
        if (counts) areas.push_back(area);
    }
    return areas;
}

void MyTriggerCheck::InitWithGO(Ref<SceneObject> owner) {
    if (!checkPoint) checkPoint = owner;
    for (const auto& area : targetTriggers) {
        area->GetOrAdd<TriggerActivation>();
        // Unlike `EditorInit`, this resizes a box that is already there.
        area->GetOrAdd<BoxCollider>()->size = area->Get<Image>() ? area->Size() : kDefaultAreaSize;
    }
}

void MyTriggerCheck::Check() {
    const Vec3 position = checkPoint->Position();
    // Measured from the last probe, not the last frame, so slow dragging still leads to a probe
    // once it adds up to more than the limit.
    if (glm::distance(position, lastPos) <= DetectionErrorValue) return;
    lastPos = position;

    const Refs<SceneObject> areas = TriggerAreasAt(position, targetTriggers, castLayerMask);
    if (areas.empty()) {
        OutTriggerActionInvoke();
    } else {
        // Where areas overlap, only the first one found is reported.
        InTriggerActionInvoke(position, areas.front());
    }
}

void MyTriggerCheck::InTriggerActionInvoke(Vec3 position, Ref<SceneObject> area) {
    isInTrigger = true;
    InTriggerEvent.Raise(position, area);
}

void MyTriggerCheck::OutTriggerActionInvoke() {
    // Clears the flag as it reads it, so further misses stay silent until an area is entered
    // again.
    if (std::exchange(isInTrigger, false)) OutTriggerEvent.Raise();
}

void DisplayChangeWithTrigger::OnStart() {
    if (const auto area = Object()->GetInParents<TriggerActivation>()) {
        area->OnTrigger.Add({this, [this](Vec3, Ref<SceneObject>) { Change(); }});
    }
    ShowLook(false);
}

void DisplayChangeWithTrigger::ShowLook(bool changed) {
    for (const auto& before : tranArray1) MyUGUI::FadeImmediate(before, changed ? 0.0f : 1.0f);
    for (const auto& after : tranArray2) MyUGUI::FadeImmediate(after, changed ? 1.0f : 0.0f);
}

void DisplayChangeWithTrigger::EditorInit() {
    // Looks that are already set are kept, so running this again does not replace them.
    const bool isSet = !tranArray1.empty() && tranArray1.front();
    if (isSet || Object()->ChildCount() < 2) return;
    tranArray1 = {Object()->Child(0)};
    tranArray2 = {Object()->Child(1)};
    MyUGUI::FadeImmediate(Object()->Child(1), 0);
}

}  // namespace shop
