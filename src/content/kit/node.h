#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace shop::content {

namespace palette {
inline constexpr Color kOutline = Color::Hex(0x5b3a29);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
inline constexpr Color kButter = Color::Hex(0xffd75e);
inline constexpr Color kOrange = Color::Hex(0xff9f43);
inline constexpr Color kTomato = Color::Hex(0xf2594b);
inline constexpr Color kPink = Color::Hex(0xff9eb5);
inline constexpr Color kGrape = Color::Hex(0x9b7ede);
inline constexpr Color kSky = Color::Hex(0x6ec6f0);
inline constexpr Color kMint = Color::Hex(0x8fe0c0);
inline constexpr Color kLeaf = Color::Hex(0x6cc24a);
inline constexpr Color kWood = Color::Hex(0xd9a066);
}  // namespace palette

/// Points of a parent's rectangle to pin a child to.
namespace edge {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace edge

/// An object while its scene is being described. It is a `Ref<SceneObject>` with shorthand:
///
///     const Node stall = canvas.Art("Stall", "fruit/stall").At(0, -60);
///     stall.Art("苹果", "goods/苹果").At(-120, 80).Touchable().Add<DragItem>();
///
/// Positions are canvas units from the parent's middle, with y up.
class Node : public Ref<SceneObject> {
public:
    Node() = default;
    Node(Ref<SceneObject> object) : Ref(object) {}

    /// A root that fills the screen.
    static Node RootCanvas(std::string name = "Canvas", int sortingOrder = 0);
    /// A root with nothing to show, such as a manager.
    static Node Root(std::string name);
    /// Something for this scene's components to copy. It is never active itself.
    static Node Template(std::string name);

    // These add a child, in front of those before it, and return the child. None catches touches yet.

    Node Child(std::string name) const;
    /// An empty child that fills this object.
    Node Layer(std::string name) const;
    /// A picture at its natural size.
    Node Art(std::string name, std::string_view picture) const;
    /// A nine-slice picture at the given size.
    Node Panel(std::string name, std::string_view picture, Vec2 size, Vec2 border = Vec2{40}) const;
    /// Text that is the same in every language, such as a number.
    Node Label(std::string name, std::string text, int fontSize) const;

    // These change this object and return it.

    Node At(float x, float y) const;
    Node At(Vec2 position) const { return At(position.x, position.y); }
    /// Places it by an offset from a point of its parent's rectangle; see `edge`.
    Node Pinned(Vec2 anchor, float x, float y) const;
    /// Fills its parent, less a margin on each side.
    Node Stretched(Vec2 margin = Vec2{0}) const;
    Node Sized(float width, float height) const;
    Node Sized(Vec2 size) const { return Sized(size.x, size.y); }
    Node Pivot(float x, float y) const;
    Node Scaled(float scale) const;
    Node Mirrored() const;
    Node Turned(float degrees) const;
    /// Shows a picture on this object itself, at its natural size.
    Node Showing(std::string_view picture) const;
    /// Colours its picture or text; an object with neither becomes a block of the colour.
    Node Tinted(Color color) const;
    Node Faded(float alpha) const;
    /// Catches touches over its rectangle, widened if need be to suit a small finger.
    Node Touchable() const;
    /// Draws it at a sorting order of its own.
    Node Sorted(int order) const;
    Node Inactive() const;

    template <class T>
    Ref<T> Add() const {
        return (*this)->template Add<T>();
    }
    template <class T>
    Ref<T> Get() const {
        return (*this)->template Get<T>();
    }
};

}  // namespace shop::content
