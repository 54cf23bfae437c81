/*
 * Draws the shopkeeper, the wearable pictures and the icons from a single table, Racks(), and then
 * passes what the builder found to its data assets. A costume's index in its rack ties everything
 * together: it is the TypeId of the worn pictures and the position of the icon. AddCostumeModel
 * and MakeCostumeNames take their words from the same table, so node names and lookup names agree.
 * FillCostumeData comes later, once the builder's package lists are filled.
 */
#include <algorithm>

#include "content/kit/customer_figure.h"
#include "content/kit/face_paint.h"
#include "content/kit/shopkeeper.h"
#include "content/scenes/costumes/costume_parts.h"
#include "foundation/scene_helpers.h"

namespace shop::content {
namespace {

/// An item's pictures under "shopkeeper/", by layer. With none, it takes the others off.
struct Costume {
    // A path has one folder, as in "tops/apron". For outfits the front is a top or a dress and the
    // back is the bottoms; for hair the back is the part behind the head.
    std::string front = {};
    std::string back = {};
};

struct Rack {
    DressType type;
    // Used in node names and as the key in AddLayer, so it must be unique among the racks. The
    // icon may differ, as it does for outfits, whose picture is "dresses".
    std::string word;
    std::string icon;
    std::vector<Costume> costumes;  ///< The first is worn at the start.
};

// Hairdo("bob") gives "hair/bob" in front and "hair/bob_back" behind.
Costume Hairdo(const std::string& style) {
    return {"hair/" + style, "hair/" + style + "_back"};
}

/// Glasses and paint take types of the face, which is what brings the head close.
const std::vector<Rack>& Racks() {
    using enum DressType;
    // Built on the first call and kept for the whole run, so references to its racks stay valid.
    // Moving a costume changes its id and its icon's place together. An empty entry still takes an
    // index: the bare head is the seventh hat, id 6.
    static const std::vector<Rack> kRacks{
        {Coat,
         "outfits",
         "dresses",
         {{"tops/apron", "bottoms/jeans"},
          {"dresses/wizard"},
          {"tops/dinosaur", "bottoms/dinosaur"},
          {"dresses/ladybird"},
          {"dresses/mermaid"},
          {"tops/astronaut", "bottoms/astronaut"},
          {"tops/hero", "bottoms/tutu"},
          {"dresses/strawberry"},
          {"dresses/princess"},
          {"tops/sailor", "bottoms/shorts"},
          {"tops/chef", "bottoms/rainbow_skirt"},
          {"dresses/daisy"}}},
        {Other1,
         "hats",
         "hats",
         {{"hats/shop_cap"},
          {"hats/pirate"},
          {"hats/crown"},
          {"hats/dinosaur"},
          {"hats/chef"},
          {"hats/sun_hat"},
          {}}},
        {EyeShadow,
         "paint",
         "paint",
         {{}, {"paint/butterfly"}, {"paint/whiskers"}, {"paint/stars"}, {"paint/rainbow"}, {"paint/hearts"}}},
        {Hair,
         "hair",
         "hair",
         {Hairdo("short"), Hairdo("pigtails"), Hairdo("bob"), Hairdo("curly"), Hairdo("braids"),
          Hairdo("long")}},
        {Pupil,
         "glasses",
         "glasses",
         {{},
          {"glasses/stars"},
          {"glasses/hearts"},
          {"glasses/round"},
          {"glasses/sunglasses"},
          {"glasses/diving_mask"}}},
        {Shoe,
         "shoes",
         "shoes",
         {{"shoes/trainers"},
          {"shoes/moon_boots"},
          {"shoes/dinosaur"},
          {"shoes/ballet"},
          {"shoes/bunny_slippers"},
          {"shoes/rain_boots"}}},
    };
    return kRacks;
}

void AddLayer(Node figure, std::string_view word, std::string Costume::*side = &Costume::front) {
    // The word must name a rack, because the result of the search is dereferenced at once.
    const Rack& rack = *std::ranges::find(Racks(), word, &Rack::word);
    // The number tells the sides apart: outfits give "Entity1_outfits" for tops and dresses and
    // "Entity2_outfits" for bottoms.
    const Node layer = figure.Layer(Format("Entity{}_{}", side == &Costume::front ? 1 : 2, word));
    for (int id = 0; id < std::ssize(rack.costumes); ++id) {
        const std::string& picture = rack.costumes[id].*side;
        // A skipped picture leaves a gap in the ids and does not shift them. In the paint layer no
        // node has id 0, and the butterfly keeps id 1.
        if (picture.empty()) continue;
        const Node worn =
            layer.Art(picture.substr(picture.find('/') + 1), "shopkeeper/" + picture).Inactive();
        worn.Add<DataInt>()->TypeId = id;
        if (rack.type == DressType::EyeShadow) MakePaintable(PlaceOnFace(worn));
    }
}

// Makes one icon for each costume, the empty ones included, so that an icon's position equals the
// costume's id. FillCostumeData depends on this.
void AddIcons(Node stock, const Rack& rack) {
    stock.Child("Class1_" + rack.word).Art("Picture", "shopkeeper/categories/" + rack.icon).Scaled(0.72f);
    const Node icons = stock.Child("Class2_" + rack.word);
    for (const auto& [front, back] : rack.costumes) {
        const Node icon = icons.Child("Icon").Sized(kCostumeCellSize);
        const auto show = [&](const std::string& picture) {
            return icon.Art("Picture", Format("shopkeeper/{}_icon", picture));
        };
        if (front.empty()) {
            // An empty front stands for wearing nothing of this kind, so the choice gets the
            // "clear" picture.
            icon.Art("Picture", "shopkeeper/categories/clear").Scaled(0.85f);
        } else if (back.starts_with("bottoms")) {
            // The bottoms go in first so that the top overlaps them. A hairdo also has a back, but
            // its path begins with "hair", so it falls through to the single picture below.
            show(back).At(30, -16).Scaled(0.78f);
            show(front).At(-22, 12).Scaled(0.92f);
        } else {
            show(front).Scaled(1.15f);
        }
    }
}

}  // namespace

Node AddCostumeModel(Node wardrobe) {
    const Node stock = wardrobe.Child("Stock").Inactive();
    for (const Rack& rack : Racks()) AddIcons(stock, rack);

    const Node model = wardrobe.Child("Model");
    const Node figure = model.Child("Figure").Sized(360, 600);
    // The layers are added from the back of the figure to the front: hair behind the body, then
    // paint and eyes on the face, bottoms under shoes and tops, and hats last. Changing the order
    // changes what covers what.
    AddLayer(figure, "hair", &Costume::back);
    figure.Art("Body", "shopkeeper/body");
    AddLayer(figure, "paint");
    AddBlinkingEyes(figure, "shopkeeper");
    AddLayer(figure, "outfits", &Costume::back);
    for (const char* word : {"shoes", "outfits", "hair", "glasses", "hats"}) AddLayer(figure, word);
    return model;
}

Ref<DressTypeCorrespondence> MakeCostumeNames() {
    const auto names = Node::Template("CostumeNames").Add<DressTypeCorrespondence>();
    // Drops whatever entries the component starts with, so the table holds the racks' words and
    // nothing else.
    names->dataList.clear();
    for (const Rack& rack : Racks()) names->dataList.push_back({rack.type, {rack.word}});
    return names;
}

// Expects typePackageList and PackageList to be filled and the two class assets to exist. The
// DressData is created here.
void FillCostumeData(DressUpSystemCreate& builder) {
    for (const auto& [type, icon] : builder.typePackageList) builder.dressClass1Data->AddItem({type, icon});
    builder.dressData = Node::Template("Costumes").Add<DressData>();
    for (const DressUpResourcePackage& package : builder.PackageList) {
        DressDataList list = DressUpSystemCreate::CreateDataList(package.dressType, package.iconPackage);
        DressClass2 offer{package.dressType};
        for (DressDataItem& item : list.dressItems) {
            // The icons share one name, so the id picks the icon by its position in the stock.
            item.iconPrefab = package.iconPackage->Child(item.id);
            offer.dressItems.push_back(item.id);
        }
        // The list is moved from here, so its items have to be read in the loop above first.
        builder.dressData->AddItem(std::move(list));
        builder.dressClass2Data->AddItem(std::move(offer));
    }
}

}  // namespace shop::content
