#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/scroll_view.h"

namespace shop {

/// A scrolling grid of any length that has cells only for the items in view: a cell that leaves at one end
/// comes back at the other. With one lane it is a list. It scrolls up and down, or sideways when `vertical`
/// is off, and takes charge of the rectangle of its `content`.
class RecyclingGrid : public Extends<RecyclingGrid, ScrollView> {
public:
    Ref<SceneObject> cellPrefab;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    float padding = 0;  ///< Before the first row and after the last.
    int lanes = 0;      ///< Cells side by side; 0 for as many as fit.

    virtual int Count() const = 0;
    /// Nothing while the item is out of view.
    Ref<SceneObject> CellAt(int index) const;
    /// Lays the grid out again and refills the cells in view.
    void Refresh();

    /// Brings the item's row to the front of the view, or as near as the grid's end allows.
    void ScrollTo(int index);
    /// A glide that is under way wins, unless it is to be overridden. A finger always does.
    void SmoothScrollTo(int index, float duration, bool overrideRunning = false);

    void OnBeginDrag(const PointerEvent& event) override;

protected:
    void OnStart() override { Refresh(); }
    void OnLateFrame() override;

private:
    virtual void Fill(Ref<SceneObject> cell, int index) = 0;

    int Along() const { return vertical ? 1 : 0; }
    Vec2 ViewSize() const { return (viewport ? viewport : Object())->Size(); }
    Vec2 Pitch() const { return glm::max(cellSize + spacing, 1.0f); }
    int Lanes() const;
    /// How far the grid has been scrolled from its start.
    float Offset() const;
    float OffsetOf(int index) const;
    void SetOffset(float offset);
    void Recycle();
    void Place(Ref<SceneObject> cell, int index) const;

    std::map<int, Ref<SceneObject>> shown_;
    Refs<SceneObject> spare_;
    Tween glide_;
};

/// A recycling grid over a list of records: `class Shelf : public Extends<Shelf, GridAdapter<Tin>>`.
template <class Item>
class GridAdapter : public RecyclingGrid {
public:
    std::vector<Item> Data;

    int Count() const override { return static_cast<int>(Data.size()); }

    void SetItems(std::vector<Item> items) {
        Data = std::move(items);
        Refresh();
    }
    // Positions beyond the list's ends are brought into range.
    void AddItemsAt(int index, const std::vector<Item>& items) {
        Data.insert(At(index), items.begin(), items.end());
        Refresh();
    }
    void RemoveItemsFrom(int index, int count) {
        Data.erase(At(index), At(index + std::clamp(count, 0, Count())));
        Refresh();
    }

private:
    auto At(int index) { return Data.begin() + std::clamp(index, 0, Count()); }
};

}  // namespace shop
