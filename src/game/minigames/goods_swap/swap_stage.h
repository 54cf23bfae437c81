#pragma once

#include "foundation/singleton.h"
#include "game/minigames/goods_swap/swap_props.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Half of a goods swap as a game of its own: either throwing out or filling up.
class SwapStage : public Extends<SwapStage> {
public:
    Event<> finEvent;

protected:
    /// Cheers and puts `panel` away; `finEvent` follows. Only the first call counts, since pieces dropped in
    /// quick succession each report that nothing is left.
    void End(Ref<ViewItemDisplay> panel);

private:
    bool ended_ = false;
};

}  // namespace shop
