#pragma once

#include "content/kit/node.h"

namespace shop::content {

/// Colours pale enough to stay behind whatever can be touched.
namespace paint {
inline constexpr Color kCream = palette::kCream;
inline constexpr Color kLemon = Color::Hex(0xfff0b3);
inline constexpr Color kPeach = Color::Hex(0xffe0c7);
inline constexpr Color kRose = Color::Hex(0xffdde4);
inline constexpr Color kLilac = Color::Hex(0xe8defa);
inline constexpr Color kIce = Color::Hex(0xd9f0fc);
inline constexpr Color kMint = Color::Hex(0xd5f2e4);
inline constexpr Color kLime = Color::Hex(0xe2f3c8);
inline constexpr Color kPine = Color::Hex(0xf3d9b1);
inline constexpr Color kStone = Color::Hex(0xe3e6ee);
}  // namespace paint

enum class Wall { Plain, Stripes, Dots, Stars, Hearts, Leaves, Tiles, Bricks, Boards };
enum class Floor { Planks, Tiles, Diamonds, Carpet };
/// What hangs along the top of the screen.
enum class Trim { None, Awning, Beam, Bunting };

/// Patterns are drawn in a deeper shade of their surface's colour.
struct RoomStyle {
    Wall wall = Wall::Stripes;
    Color wallColor = paint::kCream;
    Color wainscotColor = paint::kMint;
    float wainscotHeight = 150;  ///< Above the floor line; 0 for none.
    Floor floor = Floor::Planks;
    Color floorColor = paint::kPine;
    float floorLine =
        -170;  ///< Where wall meets floor, from the middle, so furniture stands on it on any screen.
    Trim trim = Trim::None;
    Color awningColor = Color::Hex(0xffb3a7);
};

/// Wall and floor, filling `parent` whatever its shape. Windows, clocks and lamps can be its children.
///
///     AddRoom(canvas, {.wall = Wall::Tiles, .wallColor = paint::kIce, .floor = Floor::Diamonds});
Node AddRoom(Node parent, const RoomStyle& style = {});

/// A picture repeated across the whole of `parent`, from `bottom` upwards.
Node AddTiledRow(Node parent, std::string name, std::string_view picture, float bottom);

}  // namespace shop::content
