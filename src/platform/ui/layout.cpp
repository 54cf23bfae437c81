/*
 * Arranges an object's active children in a line or a grid by setting their anchors, sizes and
 * positions. The late frame compares fresh measures with those kept from the last arrangement and
 * calls `Arrange` when they differ. An arrangement adds up the block that the children fill, gets
 * its corner from `MakeRoom` and then hands each child to `Place`, which turns distances from the
 * top left into canvas positions.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace shop {
namespace {

constexpr Vec2 kTopLeft{0, 1};
/// Layouts measure from the top left, so their y runs against the canvas's.
constexpr Vec2 kDownwards{1, -1};

Vec2 WantedSize(const SceneObject& child) {
    const Vec2 own = child.Size();
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    if (!element || !element->IsEnabled()) return own;
    const Vec2 preferred = element->preferredSize;
    // Each axis is decided alone: a preference of {-1, 40} for a child of 100 x 30 gives 100 x 40.
    return {preferred.x < 0 ? own.x : preferred.x, preferred.y < 0 ? own.y : preferred.y};
}

Vec2 FromTopLeft(Vec2 share) {
    return {share.x, 1 - share.y};
}

}  // namespace

Refs<SceneObject> Layout::ActiveChildren() const {
    Refs<SceneObject> children = Object()->Children();
    std::erase_if(children, [](Ref<SceneObject> child) { return !child->IsActiveSelf(); });
    return children;
}

Vec2 Layout::MakeRoom(Vec2 block, Axis growth) {
    Vec2 size = Object()->Size();
    if (fitToChildren) {
        const int along = static_cast<int>(growth);
        size[along] = block[along] + 2 * padding[along];
        Object()->SetSize(size);
    }
    // Shares out the room that is left: a size of 300 with padding 10 and a block of 200 leaves
    // 80, so an alignment of 0.5 starts the block at 50. A block that is too large makes this
    // negative and sticks out by the same shares.
    return padding + (size - 2.0f * padding - block) * FromTopLeft(alignment);
}

void Layout::Place(Ref<SceneObject> child, Vec2 topLeft, Vec2 size) {
    child->rect.anchorMin = child->rect.anchorMax = kTopLeft;
    child->rect.sizeOffset = size;
    // Goes from the corner to the pivot: a child of 100 x 40 with a central pivot and its corner
    // at {10, 20} lands at {60, -40}.
    child->SetAnchoredPosition((topLeft + size * FromTopLeft(child->rect.pivot)) * kDownwards);
}

void Layout::OnLateFrame() {
    if (Measures() == arranged_) return;
    Arrange();
    // Measured again, because arranging can itself change the sizes; the earlier measures would
    // then set off another round in the next frame.
    arranged_ = Measures();
}

std::vector<Layout::Measure> Layout::Measures() const {
    // The object comes first, so resizing it counts as a change too. Spacing, padding and
    // alignment are not measured: after changing only those, call `Arrange`.
    std::vector<Measure> measures{{Object()->GetHandle(), Object()->Size(), Vec2{0}}};
    for (const auto& child : Object()->ChildList()) {
        if (child->IsActiveSelf())
            measures.push_back({child->GetHandle(), child->Size(), WantedSize(*child)});
    }
    return measures;
}

void RowLayout::Arrange() {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    const Refs<SceneObject> children = ActiveChildren();

    Vec2 block{0};
    for (const Ref<SceneObject>& child : children) {
        const Vec2 size = WantedSize(*child);
        block[along] += size[along] + (child == children.front() ? 0 : spacing[along]);
        block[across] = std::max(block[across], size[across]);
    }
    Vec2 next = MakeRoom(block, axis);
    for (const Ref<SceneObject>& child : children) {
        const Vec2 size = WantedSize(*child);
        Vec2 corner = next;
        // Aligns a smaller child within the thickness of the line, which is that of its largest
        // child.
        corner[across] += (block[across] - size[across]) * FromTopLeft(alignment)[across];
        Place(child, corner, size);
        next[along] += size[along] + spacing[along];
    }
}

void GridLayout::Arrange() {
    const Refs<SceneObject> children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    const Vec2 step = cellSize + spacing;
    // A row has one gap fewer than it has cells, so one spacing is added before dividing: 320 of
    // width, cells of 100 and gaps of 10 give 330 / 110 = 3.
    const float room = Object()->Size().x - 2 * padding.x + spacing.x;
    const int fitting = static_cast<int>(room / std::max(step.x, 1.0f));
    // No more than there are children, so that a short single row is aligned by its real width,
    // and at least 1, since the next line divides by it.
    const int perRow = std::max(1, std::min(columns > 0 ? columns : fitting, count));
    const int rows = (count + perRow - 1) / perRow;

    // Without children there are 0 rows, and the spacing taken off would make the block negative.
    const Vec2 corner = MakeRoom(glm::max(Vec2(perRow, rows) * step - spacing, 0.0f), Axis::Vertical);
    for (int i = 0; i < count; ++i)
        Place(children[i], corner + Vec2(i % perRow, i / perRow) * step, cellSize);
}

}  // namespace shop
