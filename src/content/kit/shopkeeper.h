#pragma once

#include <string>
#include <vector>

#include "content/kit/node.h"
#include "foundation/saving/display_sl.h"

namespace shop::content {

/// Something to wear. Its name is that of its picture, and saved outfits and purchases know it by that name.
struct Garment {
    std::string name;
    int price = 0;          ///< In coins; 0 for one that is there from the start.
    bool forVideo = false;  ///< A rewarded video unlocks it, until the game is closed.
};

/// Garments of which one is worn at a time, with pictures in "shopkeeper/<name>/".
struct GarmentKind {
    std::string name;
    std::vector<Garment> garments;
    std::string wornAtFirst = {};
    bool canGoWithout = true;
    bool onHead = false;
    bool painted = false;
};

/// Everything that the shopkeeper can wear, in the order in which the wardrobe offers it.
const std::vector<GarmentKind>& GarmentKinds();

/// The shopkeeper is 360 by 600 units, with the feet 280 below the middle and the face 110 above it.
struct Shopkeeper {
    struct Layer {
        const GarmentKind* kind;
        Node parent;  ///< Has a picture for each of the kind's garments, in their order.
    };

    Node root;
    std::vector<Layer> layers;  ///< Back to front. Hair has two: behind the head and before it.
    Ref<DisplaySL> displaySL;   ///< Saves and loads which layers and pictures show.
};

/// Fits a picture of face paint to the face of a shopkeeper-sized parent.
Node PlaceOnFace(Node painting);

/// The blinking shopkeeper, in working clothes until `displaySL` loads another look.
Shopkeeper AddShopkeeper(Node parent);

}  // namespace shop::content
