/*
 * Holds the catalogue of garments and builds the dressed figure from it. AddShopkeeper stacks the
 * layers from back to front, and AddLayer looks a kind up in GarmentKinds(), makes one picture for
 * each garment and hands layer and pictures to the figure's DisplaySL. That component must
 * therefore exist before the first layer is added. The layers keep pointers into the catalogue,
 * which is built once and never changes.
 */
#include "content/kit/shopkeeper.h"

#include <algorithm>

#include "content/kit/customer_figure.h"

namespace shop::content {
namespace {

/// Face paint is drawn at twice its size, since it is painted pixel by pixel and seen from close up.
constexpr float kPaintScale = 0.5f;
// Measured from the parent's middle, so the paint centres 20 units below the middle of the face,
// which is at 110.
constexpr Vec2 kPaintCentre{0, 90};

// The kind must be in the catalogue, because the search result is used without a check. For "hair"
// with side "_back" the layer is "Back_hair", and its picture "hair_short_back" comes from
// "shopkeeper/hair/short_back"; without a side the layer is "Front_hair".
void AddLayer(Shopkeeper& shopkeeper, std::string_view kindName, std::string_view side = "") {
    const GarmentKind& kind = *std::ranges::find(GarmentKinds(), kindName, &GarmentKind::name);
    // The wardrobe reads a layer's kind from what follows the first underscore.
    const Node parent = shopkeeper.root.Layer(Format("{}_{}", side.empty() ? "Front" : "Back", kind.name));
    shopkeeper.layers.push_back({&kind, parent});
    shopkeeper.displaySL->displayItems.push_back(parent);

    for (const Garment& garment : kind.garments) {
        const Node picture = parent.Art(Format("{}_{}{}", kind.name, garment.name, side),
                                        Format("shopkeeper/{}/{}{}", kind.name, garment.name, side));
        if (kind.painted) PlaceOnFace(picture);
        // A kind with no wornAtFirst, such as glasses, matches no garment, so all its pictures
        // start hidden.
        picture->SetActive(garment.name == kind.wornAtFirst);
        shopkeeper.displaySL->displayItems.push_back(picture);
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so pointers to its kinds stay valid. A
// garment's name is unique within its kind only: "dinosaur" is found in tops, bottoms, shoes and
// hats, which is why picture nodes carry the kind's name too.
const std::vector<GarmentKind>& GarmentKinds() {
    // A day's takings are about 100 to 250 coins.
    static const std::vector<GarmentKind> kKinds{
        {.name = "tops",
         .garments = {{"apron"}, {"sailor"}, {"chef"}, {"hero"}, {"dinosaur", 120}, {"astronaut", 200}},
         .wornAtFirst = "apron",
         .canGoWithout = false},
        {.name = "bottoms",
         .garments =
             {{"jeans"}, {"shorts"}, {"tutu"}, {"rainbow_skirt"}, {"dinosaur", 100}, {"astronaut", 150}},
         .wornAtFirst = "jeans",
         .canGoWithout = false},
        {.name = "dresses",
         .garments = {{"daisy"},
                      {"strawberry"},
                      {"ladybird"},
                      {.name = "wizard", .forVideo = true},
                      {"mermaid", 250},
                      {"princess", 300}},
         .canGoWithout = false},
        {.name = "shoes",
         .garments = {{"trainers"},
                      {"rain_boots"},
                      {"ballet"},
                      {.name = "bunny_slippers", .forVideo = true},
                      {"dinosaur"},
                      {"moon_boots", 120}},
         .wornAtFirst = "trainers"},
        {.name = "hair",
         .garments = {{"short"}, {"pigtails"}, {"bob"}, {"curly"}, {"braids"}, {"long", 150}},
         .wornAtFirst = "short",
         .canGoWithout = false,
         .onHead = true},
        {.name = "hats",
         .garments = {{"shop_cap"},
                      {"sun_hat"},
                      {"chef"},
                      {.name = "pirate", .forVideo = true},
                      {"dinosaur", 100},
                      {"crown", 200}},
         .wornAtFirst = "shop_cap",
         .onHead = true},
        {.name = "glasses",
         .garments = {{"round"}, {"sunglasses"}, {"hearts"}, {"diving_mask"}, {"stars", 100}},
         .onHead = true},
        {.name = "paint",
         .garments = {{"whiskers"}, {"butterfly"}, {"stars"}, {"rainbow"}, {"hearts"}},
         .onHead = true,
         .painted = true},
    };
    return kKinds;
}

Node PlaceOnFace(Node painting) {
    return painting.At(kPaintCentre).Scaled(kPaintScale);
}

Shopkeeper AddShopkeeper(Node parent) {
    Shopkeeper shopkeeper;
    shopkeeper.root = parent.Child("Shopkeeper").Sized(360, 600);
    shopkeeper.displaySL = shopkeeper.root.Add<DisplaySL>();
    shopkeeper.displaySL->keyName = "ShopkeeperLook";
    // By name, so that a garment added later does not shift a saved look.
    shopkeeper.displaySL->saveWithIndex = false;

    // The back hair comes before the body so that the head covers it. Both hair layers use the
    // same garment names, so the same style starts out visible in each.
    AddLayer(shopkeeper, "hair", "_back");
    shopkeeper.root.Art("Body", "shopkeeper/body");
    // Paint goes on after the body and before the eyes, so it covers the skin but not the
    // blinking.
    AddLayer(shopkeeper, "paint");
    AddBlinkingEyes(shopkeeper.root, "shopkeeper");
    // Later kinds cover earlier ones: tops overlap the waist of the bottoms, and hats lie over
    // hair and glasses.
    for (const char* kind : {"bottoms", "shoes", "tops", "dresses", "hair", "glasses", "hats"}) {
        AddLayer(shopkeeper, kind);
    }
    return shopkeeper;
}

}  // namespace shop::content
