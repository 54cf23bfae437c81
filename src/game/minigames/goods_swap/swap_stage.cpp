/*
 * Ends a swap game once: `ended_` turns later calls away, and `finEvent` waits 1.5 seconds for the
 * cheer.
 */
#include "game/minigames/goods_swap/swap_stage.h"

#include <utility>

#include "foundation/my_pennock.h"
#include "game/minigames/cheer.h"

namespace shop {

void SwapStage::End(Ref<ViewItemDisplay> panel) {
    constexpr float kCheerTime = 1.5f;
    if (std::exchange(ended_, true)) return;
    Cheer();
    panel->Hide();
    MyPennock::Run(kCheerTime, {this, [this] { finEvent.Raise(); }});
}

}  // namespace shop
