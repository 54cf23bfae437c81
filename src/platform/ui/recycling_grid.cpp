/*
 * Shows a long grid through a small pool of cells. Scrolling moves `content`; after the scroll
 * view's late frame, `Recycle` reads the offset back from it, retires cells that are out of range
 * and fills cells for the indices that came into view. Cells that stay in view are refilled by
 * `Refresh` alone, which also sizes `content`, so it must follow a change to the items or the
 * measures.
 */
#include "platform/ui/recycling_grid.h"

#include <cmath>

#include "platform/time/tweens.h"

namespace shop {

Ref<SceneObject> RecyclingGrid::CellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second;
}

void RecyclingGrid::Refresh() {
    const int rows = (Count() + Lanes() - 1) / Lanes();
    // The last row has no gap after it: 10 items in 3 lanes make 4 rows, and with cells of 100,
    // spacing 10 and padding 5 the length is 440 - 10 + 10 = 440.
    const float length = static_cast<float>(rows) * Pitch()[Along()] - spacing[Along()] + 2 * padding;
    const Vec2 front = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    content->rect = {front, front, front, ViewSize()};
    content->rect.sizeOffset[Along()] = std::max(length, ViewSize()[Along()]);
    // Pulls the view back when the grid has become shorter than the place it was scrolled to.
    SetOffset(std::min(Offset(), content->Size()[Along()] - ViewSize()[Along()]));

    // A copy, because `Recycle` changes `shown_`. It fills the cells that it adds, so the loop
    // below refills just those that were there before and still are.
    const auto before = shown_;
    Recycle();
    for (const auto& [index, cell] : before) {
        if (!shown_.contains(index)) continue;
        Place(cell, index);
        Fill(cell, index);
    }
}

void RecyclingGrid::ScrollTo(int index) {
    glide_.Stop();
    StopMovement();
    SetOffset(OffsetOf(index));
    Recycle();
}

void RecyclingGrid::SmoothScrollTo(int index, float duration, bool overrideRunning) {
    if (glide_ && !overrideRunning) return;
    glide_.Stop();
    StopMovement();
    glide_ = Tweens::Value(Offset(), OffsetOf(index), duration, {this, &RecyclingGrid::SetOffset});
}

void RecyclingGrid::OnBeginDrag(const PointerEvent& event) {
    // Otherwise the glide would go on setting the offset against the finger.
    glide_.Stop();
    ScrollView::OnBeginDrag(event);
}

void RecyclingGrid::OnLateFrame() {
    ScrollView::OnLateFrame();
    Recycle();
}

int RecyclingGrid::Lanes() const {
    const int across = 1 - Along();
    return lanes > 0 ? lanes
                     : std::max(static_cast<int>((ViewSize() + spacing)[across] / Pitch()[across]), 1);
}

float RecyclingGrid::Offset() const {
    // The content moves up or to the left as the grid advances, hence the opposite signs.
    return vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float RecyclingGrid::OffsetOf(int index) const {
    const int row = index / Lanes();
    const float furthest = std::max((content->Size() - ViewSize())[Along()], 0.0f);
    return std::clamp(static_cast<float>(row) * Pitch()[Along()], 0.0f, furthest);
}

void RecyclingGrid::SetOffset(float offset) {
    content->SetAnchoredPosition(vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

void RecyclingGrid::Recycle() {
    const auto rowAt = [this](float distance) {
        return static_cast<int>(std::floor((Offset() + distance - padding) / Pitch()[Along()]));
    };
    // Rows partly in view count: at an offset of 150, with a pitch of 110, a view of 300 and no
    // padding, rows 1 to 4 get cells.
    const int first = std::max(rowAt(0) * Lanes(), 0);
    const int end = std::min((rowAt(ViewSize()[Along()]) + 1) * Lanes(), Count());

    // Leaving cells are freed before new ones are needed, so the prefab is copied only when no
    // spare is left.
    std::erase_if(shown_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->SetActive(false);
        spare_.push_back(entry.second);
        return true;
    });
    for (int index = first; index < end; ++index) {
        if (shown_.contains(index)) continue;
        if (spare_.empty()) spare_.push_back(cellPrefab->Copy(content));
        const Ref<SceneObject> cell = shown_[index] = spare_.back();
        spare_.pop_back();
        cell->SetActive(true);
        Place(cell, index);
        Fill(cell, index);
    }
}

void RecyclingGrid::Place(Ref<SceneObject> cell, int index) const {
    const int row = index / Lanes();
    // Counts lanes from the middle: three lanes give -1, 0 and 1, two give -0.5 and 0.5.
    const float lane = static_cast<float>(index % Lanes()) - static_cast<float>(Lanes() - 1) / 2;
    const float along = padding + static_cast<float>(row) * Pitch()[Along()] + cellSize[Along()] / 2;
    const float across = lane * Pitch()[1 - Along()];
    cell->rect = {content->rect.pivot, content->rect.pivot, Vec2{0.5f}, cellSize};
    cell->SetAnchoredPosition(vertical ? Vec2{across, -along} : Vec2{along, -across});
}

}  // namespace shop
