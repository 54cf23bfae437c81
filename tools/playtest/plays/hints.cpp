// Wherever the hint's hand is up, in every scene: a thing to be dragged gets a hand that slides from it to
// where it goes, not one that taps it; and the hand stays whole on the screen, off the count of the goods it
// is on.

#include <algorithm>
#include <array>
#include <utility>

#include "game/minigames/goods_rows/goods_rows.h"
#include "interaction/drag/drag_item.h"
#include "interaction/hints/guide.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

/// The outline of the hand's picture, in shares of it from its top left: the finger, the palm, the cuff and
/// the thumb. The picture's corners beside the finger are empty.
constexpr std::array<Vec2, 16> kHandOutline{{{0.24f, 0.12f},
                                             {0.35f, 0.02f},
                                             {0.47f, 0.12f},
                                             {0.47f, 0.33f},
                                             {0.64f, 0.34f},
                                             {0.79f, 0.38f},
                                             {0.94f, 0.45f},
                                             {0.98f, 0.62f},
                                             {0.90f, 0.86f},
                                             {0.89f, 0.96f},
                                             {0.32f, 0.96f},
                                             {0.32f, 0.83f},
                                             {0.06f, 0.61f},
                                             {0.04f, 0.50f},
                                             {0.15f, 0.43f},
                                             {0.24f, 0.47f}}};

using Outline = std::array<Vec2, kHandOutline.size()>;

/// The hand's outline on the screen, in pixels.
Outline OutlineOf(const SceneObject& picture) {
    const Rect local = picture.LocalRect();
    Outline outline;
    std::ranges::transform(kHandOutline, outline.begin(), [&](Vec2 share) {
        const Vec2 point = local.min + Vec2{share.x, 1 - share.y} * local.Size();
        return Screen::FromWorld(picture.LocalToWorld({point, 0}));
    });
    return outline;
}

bool Inside(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t index = 0, last = outline.size() - 1; index < outline.size(); last = index++) {
        const Vec2 a = outline[index];
        const Vec2 b = outline[last];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// Where a count's digits are, in pixels: it stands in the middle of its rectangle.
Rect DigitsOf(const Text& count) {
    const SceneObject& object = *count.Object();
    const Vec2 middle = object.LocalRect().Centre();
    const Vec2 half = count.PreferredSize() / 2.0f;
    const Vec2 a = Screen::FromWorld(object.LocalToWorld({middle - half, 0}));
    const Vec2 b = Screen::FromWorld(object.LocalToWorld({middle + half, 0}));
    return {glm::min(a, b), glm::max(a, b)};
}

/// Whether any of a grid of points over `rect` lies under the hand.
bool Covers(const Outline& outline, const Rect& rect) {
    constexpr int kSteps = 6;
    for (int x = 0; x <= kSteps; ++x) {
        for (int y = 0; y <= kSteps; ++y) {
            if (Inside(outline, rect.min + rect.Size() * Vec2{x, y} / float{kSteps})) return true;
        }
    }
    return false;
}

void ExpectWhole(const Outline& outline, Player& player) {
    const auto off = std::ranges::find_if_not(outline, Sight::IsOnScreen);
    if (off != outline.end() && player.Once("a hand off the screen"))
        Log::Error(Format("the hint's hand reaches off the screen, to ({:.0f}, {:.0f})", off->x, off->y));
}

/// The goods that the hint points at, at its spot, keep their count in view.
void ExpectCountsSeen(Vec2 spot, const Outline& outline, Player& player) {
    for (const Ref<GoodsRow>& row : Sight::FindAll<GoodsRow>()) {
        if (!Sight::ScreenRect(*row->Object()).Contains(spot)) continue;
        const Ref<Text> count = row->numTxt;
        if (Sight::Sees(count->Object()) && Covers(outline, DigitsOf(*count)) &&
            player.Once("a count covered"))
            Log::Error(Format("the hint's hand covers the count of {}", row->Object()->name));
    }
}

/// A hand that taps an item which waits to be carried off tells the child to tap, where a drag is needed.
void ExpectNoTapOnDrags(const Guide& guide, Player& player) {
    if (!guide.isPointGuide || !guide.circle->IsActive()) return;
    const Vec2 tip = Screen::FromWorld(guide.hand->Position());
    for (const Ref<DragItem>& item : Sight::FindAll<DragItem>()) {
        if (!item->isActive || item->isPickUp || item->isInAction || item->targetTrans().empty()) continue;
        if (Sight::ScreenRect(*item->Object()).Contains(tip) && player.Once("a tap on a drag"))
            Log::Error(Format("the hint's hand taps {}, which is to be dragged", item->Object()->name));
    }
}

/// Where the hint's hand began, to tell one that comes to rest on goods from one that slides past them.
struct HandSeen {
    bool shown = false;
    Vec2 spot{0};
    Vec2 start{0};
};

void Watch(Player& player) {
    constexpr float kLastStretch = 0.12f;

    HandSeen& seen = RunState<HandSeen>();
    const Ref<Guide> guide = Guide::Instance();
    if (!guide || !guide->hand || !Sight::Sees(guide->finger)) {
        seen.shown = false;
        return;
    }
    const Vec2 tip = Screen::FromWorld(guide->hand->Position());
    const Vec2 spot = Screen::FromWorld(guide->ClickPosition->Position());
    if (!std::exchange(seen.shown, true) || spot != std::exchange(seen.spot, spot)) seen.start = tip;

    const Outline outline = OutlineOf(*guide->finger);
    ExpectWhole(outline, player);
    // A line hint comes to rest at its end.
    if (!guide->isLineGuide || glm::distance(tip, spot) <= kLastStretch * glm::distance(seen.start, spot))
        ExpectCountsSeen(spot, outline, player);
    ExpectNoTapOnDrags(*guide, player);
}

const Registration kHints(Play{.watch = Watch, .cases = {}});

}  // namespace
}  // namespace shop::playtest
