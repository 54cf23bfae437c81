#include "content/kit/shop_day.h"

#include "ui/panels/view_item_display.h"

namespace shop::content {

Ref<SupermarketGameManager> AddShopDayManager() {
    return Node::Root("SupermarketGameManager").Add<SupermarketGameManager>();
}

Ref<GoldCoinDisplay> AddGoldCounter(Node canvas) {
    const Node counter = canvas.Panel("GoldCounter", "ui/counter", {210, 64}, {32, 0});
    counter.Pinned(edge::kTopRight, -129, -54);
    counter.Art("Coin", "ui/coin").At(-88, 0).Scaled(1.2f);
    const Ref<ViewItemDisplay> panel = counter.Add<ViewItemDisplay>();
    panel->HideAtStart = false;
    panel->ShowAtStart = true;
    panel->SoundDelayTime = -1;
    const Ref<GoldCoinDisplay> display = counter.Add<GoldCoinDisplay>();
    display->valueTxt = counter.Label("Value", "0", 38).Sized(140, 56).At(22, 1).Get<Text>();
    return display;
}

}  // namespace shop::content
