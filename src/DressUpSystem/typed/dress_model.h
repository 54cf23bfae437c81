#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/typed/dress_up_event.h"

namespace shop {

/// Where a type's pictures are on the model, in up to three layers. Each picture's `DataInt` has its item's
/// id as `TypeId`.
struct EntityPath {
    DressType dressType = DressType::Error;
    Ref<SceneObject> transform1 = {};
    Ref<SceneObject> transform2 = {};
    Ref<SceneObject> transform3 = {};
};

/// Dresses the model in the chosen item.
class DressModelManager : public Extends<DressModelManager, DressUpManagerBase> {
public:
    Ref<DressData> dressData;
    DressType dressType = DressType::Error;
    std::vector<EntityPath> entityPaths;
    std::string slotName;
    bool ShowParticle = true;
    Ref<SceneObject> dressUpEffectPos;  ///< Its own object when not set.
    Ref<SceneObject> particlePrefab;

    void OnEvent(const DressUpEvent& event) override;
    void ChangeDressUpItem(DressType type, int itemId, bool flag);
    /// Shows one item of a layer. A painting has still to be painted on, and the same strokes rub the old one
    /// off.
    void EntitySetDisplay(Ref<SceneObject> layer, int itemId);

    void Save() {}
    void Load() {}
    void SaveTest() {}
    void LoadTest() {}

private:
    void OnStart() override;
};

/// Brings the model's head close for hair, make-up and jewellery.
class ModelScaleController : public Extends<ModelScaleController, DressUpManagerBase> {
public:
    Vec3 normalScale{1};
    Vec3 zoomScale{1};
    Vec2 normalPos{0};
    Vec2 zoomPos{0};
    Ref<SceneObject> targetRect;  ///< Its own object, from the start on.
    float durationTime = 1;

    void OnEvent(const DressUpEvent& event) override;
    void ToZoom() { GlideTo(zoomScale, zoomPos); }
    void ToNormal() { GlideTo(normalScale, normalPos); }

    CALLABLE_BY_NAME(ToZoom, ToNormal)

private:
    void OnStart() override { targetRect = Object(); }

    void GlideTo(Vec3 scale, Vec2 position);
};

}  // namespace shop
