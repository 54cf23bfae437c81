#pragma once

#include "platform/ui/slider.h"

namespace shop {

/// Places its object's active children, late in every frame in which they have changed.
class Layout : public Extends<Layout> {
public:
    Vec2 padding{0};
    Vec2 spacing{0};
    /// Where the children gather when there is room to spare, as shares from the bottom left.
    Vec2 alignment{0.5f};
    /// Makes the object just large enough for its children, along the direction in which they grow.
    bool fitToChildren = false;

    /// Places them now.
    virtual void Arrange() = 0;

protected:
    Refs<SceneObject> ActiveChildren() const;
    /// The top left corner of a block of children, from the object's own. It fits the object around the block
    /// along `growth` if asked to.
    Vec2 MakeRoom(Vec2 block, Axis growth);
    static void Place(Ref<SceneObject> child, Vec2 topLeft, Vec2 size);

private:
    struct Measure {
        Handle object;
        Vec2 size;
        Vec2 preferredSize;

        bool operator==(const Measure&) const = default;
    };

    void OnLateFrame() override;
    std::vector<Measure> Measures() const;

    std::vector<Measure> arranged_;
};

/// One line of children at their own sizes, from the left or from the top.
class RowLayout : public Extends<RowLayout, Layout> {
public:
    Axis axis = Axis::Horizontal;

    void Arrange() override;
};

/// Children in equal cells, row by row from the top left.
class GridLayout : public Extends<GridLayout, Layout> {
public:
    Vec2 cellSize{100};
    int columns = 0;  ///< 0 for as many as fit.

    void Arrange() override;
};

/// The size that a row layout gives this child, along each axis where it is not negative.
class LayoutElement : public Extends<LayoutElement> {
public:
    Vec2 preferredSize{-1};
};

}  // namespace shop
