/*
 * Sets up the shopkeeper as a model to be dressed and enters the garments in the wardrobe's lists.
 * AddModel creates the node, gives it the zoom and then goes through the shopkeeper's layers,
 * making an entity of each garment picture. AddEntry labels a node with its layer, kind and item,
 * and the cabinet uses it too, so that cards and garments carry matching names.
 */
#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "content/kit/face_paint.h"
#include "content/scenes/wardrobe/wardrobe_parts.h"
#include "ui/scale_controller.h"

namespace shop::content {
namespace {

constexpr Vec2 kStandingAt{-330, -4};
constexpr float kStandingScale = 0.92f;
constexpr float kCloseScale = 1.7f;
// Where the face is from the model's origin, before scaling.
constexpr Vec2 kFaceOffset{0, 110};

Ref<DressUpDataItem> MakeEntity(Node node, const GarmentKind& kind, std::string item,
                                Ref<DressUpSystemCreate2> wardrobe) {
    node.Add<DressUpEntityCtrl>()->modelManager = wardrobe;
    return wardrobe->entityDataList.emplace_back(
        AddEntry(node, DressUpLayer::Entity, kind.name, std::move(item)));
}

void AddEntities(const Shopkeeper::Layer& layer, Ref<DressUpSystemCreate2> wardrobe) {
    const GarmentKind& kind = *layer.kind;
    wardrobe->entityParentList.push_back(layer.parent);
    for (int i = 0; i < std::ssize(kind.garments); ++i) {
        // Pictures and garments are matched by index alone, so the layer's children must be in the
        // order of kind.garments. The extra "Nothing" node is added only after this loop.
        const Node picture = layer.parent->Child(i);
        const auto entity = MakeEntity(picture, kind, kind.garments[i].name, wardrobe);
        if (kind.painted) MakePaintable(picture);
        if (entity->itemName == kind.wornAtFirst) wardrobe->DefItemList.push_back(entity);
    }
    // Going without is worn and saved like a garment, or the default one would come back.
    if (kind.canGoWithout)
        MakeEntity(layer.parent.Child("Nothing").Inactive(), kind, DressUpDataItem::kClear, wardrobe);
}

void AddHeadZoom(Node model, Ref<DressUpSystemCreate2> wardrobe) {
    const Ref<ScaleController> zoom = wardrobe->scaleController1 = model.Add<ScaleController>();
    // The normal scale and place repeat those that AddModel starts with, so zooming out returns to
    // the same stance.
    zoom->normalScale = Vec3{kStandingScale};
    zoom->normalPos = {kStandingAt, 0};
    zoom->zoomScale = Vec3{kCloseScale};
    // Scaling by 1.7 carries the face from 110 to 187 above the origin, so the model is put 187
    // below the point where the face should be.
    zoom->zoomPos = {kCloseFaceAt - kFaceOffset * kCloseScale, 0};
    zoom->durationTime = 0.5f;
    for (const GarmentKind& kind : GarmentKinds()) {
        if (kind.onHead) wardrobe->scale1TypeNames.push_back(kind.name);
    }
}

}  // namespace

Ref<DressUpDataItem> AddEntry(Node node, DressUpLayer layer, std::string kind, std::string item) {
    const Ref<DressUpDataItem> entry = node.Add<DressUpDataItem>();
    entry->dressUpLayer = layer;
    entry->typeName = std::move(kind);
    entry->itemName = std::move(item);
    return entry;
}

Shopkeeper AddModel(Ref<DressUpSystemCreate2> wardrobe) {
    // The layers hang below this one node, so the zoom moves body and garments together.
    const Node model = Node(wardrobe->Object()).Child("Model").At(kStandingAt).Scaled(kStandingScale);
    AddHeadZoom(model, wardrobe);
    Shopkeeper shopkeeper = AddShopkeeper(model);
    for (const Shopkeeper::Layer& layer : shopkeeper.layers) AddEntities(layer, wardrobe);
    wardrobe->MEList = {{{"dresses"}, {"tops", "bottoms"}}};
    return shopkeeper;
}

}  // namespace shop::content
