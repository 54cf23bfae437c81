/*
 * Draws a room as layers of tinted blocks and tiled pictures, from a style that gives colours,
 * patterns and heights. Heights are measured from the room's middle, and helpers turn them into
 * rectangles that stretch with the parent, so the floor line holds its place on any shape of
 * screen. Layers are added from back to front.
 */
#include "content/kit/room.h"

#include <array>
#include <cmath>

namespace shop::content {
namespace {

// Indexed by the value of `Wall`, so the order must match the enum, and a new pattern needs its
// name at the same position. Plain has an empty name because AddWall returns before looking it up.
constexpr std::array kWallNames{"",       "stripes", "dots",   "stars", "hearts",
                                "leaves", "tiles",   "bricks", "boards"};
constexpr std::array kFloorNames{"planks", "tiles", "diamonds", "carpet"};

/// The same hue, richer and darker, as a painter would shade it.
Color Deeper(Color color) {
    // The power lowers weak channels more than strong ones, which enriches the colour: 0.9 becomes
    // about 0.72 and 0.8 about 0.53, so a gap of 0.1 nearly doubles.
    const auto deepen = [](float channel) { return 0.94f * std::pow(channel, 2.6f); };
    return {deepen(color.r), deepen(color.g), deepen(color.b)};
}

/// As wide as the room, between two heights from its middle.
Node Band(Node node, float bottom, float top) {
    // From -170 to -20, the band is 150 high and centred at -95.
    node->rect = {.anchorMin = edge::kLeft, .anchorMax = edge::kRight, .sizeOffset = {0, top - bottom}};
    return node.At(0, (bottom + top) / 2);
}

/// From a height to the room's top (`edgeY` 1) or bottom (0).
Node ToEdge(Node node, float height, float edgeY) {
    // Anchored to the half between the middle and the edge, then corrected by the height. In a
    // room 720 high with the line at -170, the wall is 360 + 170 = 530 high and the floor 360 -
    // 170 = 190.
    node->rect = {.anchorMin = {0, std::min(edgeY, 0.5f)},
                  .anchorMax = {1, std::max(edgeY, 0.5f)},
                  .sizeOffset = {0, edgeY > 0 ? -height : height}};
    return node.At(0, height / 2);
}

Node Tiled(Node parent, std::string name, std::string_view picture) {
    const Node node = parent.Art(std::move(name), picture);
    node.Get<Image>()->tiled = true;
    return node;
}

/// One row of a picture along the top edge of `parent`.
Node Hang(Node parent, std::string name, std::string_view picture) {
    const Node row = Tiled(parent, std::move(name), picture);
    // The natural height is read before the new rect replaces the old one.
    row->rect = {edge::kTopLeft, edge::kTopRight, edge::kTop, {0, row->Size().y}};
    return row;
}

void AddWall(Node room, const RoomStyle& style) {
    const Node wall = ToEdge(room.Child("Wall"), style.floorLine, 1).Tinted(style.wallColor);
    if (style.wall == Wall::Plain) return;
    const std::string picture = Format("room/wall_{}", kWallNames.at(static_cast<std::size_t>(style.wall)));
    Tiled(wall, "Pattern", picture).Stretched().Tinted(Deeper(style.wallColor));
}

void AddWainscot(Node room, const RoomStyle& style) {
    const float top = style.floorLine + style.wainscotHeight;
    const Node wainscot = Band(room.Child("Wainscot"), style.floorLine, top).Tinted(style.wainscotColor);
    Tiled(wainscot, "Grooves", "room/wainscot").Stretched().Tinted(Deeper(style.wainscotColor));
    // The rail overlaps the top edge, from 14 below it to 10 above, and the shine is a strip 3
    // units thick within it.
    Band(room.Art("Rail", "room/rail"), top - 14, top + 10).Tinted(Deeper(style.wainscotColor));
    Band(room.Child("RailShine"), top + 4, top + 7).Tinted(kWhite.WithAlpha(0.55f));
}

void AddFloor(Node room, const RoomStyle& style) {
    const Node floor = ToEdge(room.Child("Floor"), style.floorLine, 0).Tinted(style.floorColor);
    const std::string picture =
        Format("room/floor_{}", kFloorNames.at(static_cast<std::size_t>(style.floor)));
    // The pattern is a single row at its natural height, so the clip cuts off what would hang
    // below a shallow floor.
    floor.Add<Clip>();
    Hang(floor, "Pattern", picture).Tinted(Deeper(style.floorColor));
    // Straddles the floor line, and so covers the seam between wall and floor.
    Band(room.Art("Skirting", "room/skirting"), style.floorLine - 16, style.floorLine + 24);
}

}  // namespace

Node AddRoom(Node parent, const RoomStyle& style) {
    const Node room = parent.Layer("Room");
    AddWall(room, style);
    if (style.wainscotHeight > 0) AddWainscot(room, style);
    AddFloor(room, style);
    if (style.trim == Trim::Beam) Hang(room, "Beam", "room/beam");
    if (style.trim == Trim::Bunting) Hang(room, "Bunting", "props/bunting");
    if (style.trim == Trim::Awning) {
        Hang(room, "Awning", "room/awning");
        Hang(room, "AwningStripes", "room/awning_stripes").Tinted(style.awningColor);
    }
    return room;
}

Node AddTiledRow(Node parent, std::string name, std::string_view picture, float bottom) {
    const Node row = parent.Art(std::move(name), picture);
    row.Get<Image>()->tiled = true;
    // Anchored at mid-height with its pivot at the bottom, so `bottom` is where the picture's
    // lower edge lies, measured from the parent's middle.
    row->rect = {edge::kLeft, edge::kRight, edge::kBottom, {0, row->Size().y}};
    return row.At(0, bottom);
}

}  // namespace shop::content
