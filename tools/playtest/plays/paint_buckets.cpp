/*
 * Paints the items one per call, each with the next colour in a fixed sequence, then taps DoneBtn
 * and leaves by the victory panel. Progress is read from the items themselves, so a stroke that
 * did not take is simply tried again.
 */
#include <algorithm>

#include "game/minigames/paint_buckets/paint_bucket_game.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

// An item counts as painted as soon as one of its coloured looks is active.
bool IsPainted(Ref<YouQiItem> item) {
    return std::ranges::any_of(item->colorTrans, [](Ref<SceneObject> look) { return look->IsActive(); });
}

void Paint(Player& player) {
    if (LeaveByVictory(player)) return;
    const Ref<YouQiTongGame> game = player.Find<YouQiTongGame>();
    if (!game->isPlaying) return;
    if (player.Once("a first look")) {
        player.Wait(1);
        player.Shot("start");
    }

    const Refs<YouQiItem> items = player.FindAll<YouQiItem>();
    // The count also picks the colour: with 12 buttons, the first three items get buttons 2, 7 and
    // 0.
    const auto painted = static_cast<std::size_t>(std::ranges::count_if(items, IsPainted));
    if (painted == items.size()) {
        player.Shot("painted");
        player.TryTap("DoneBtn");
    } else if (player.TryTap(game->ColorSelectBtns[(2 + 5 * painted) % game->ColorSelectBtns.size()])) {
        // Fewer items are painted than there are, so the search finds one.
        const Ref<SceneObject> thing = (*std::ranges::find_if_not(items, IsPainted))->Object();
        player.Down(thing);
        player.Circle(thing, 25, 0.8);
        if (painted == 2) player.Shot("painting");
        player.Up();
    }
}

const Registration kPaintBuckets(Play{.scene = "PaintBuckets", .move = Paint});

}  // namespace
}  // namespace shop::playtest
