/*
 * Builds the shop-day manager's root object, the two faces of the sign and the gold counter. Each
 * function puts its nodes together and returns the one handle that the scene goes on working with.
 */
#include "content/kit/shop_day.h"

#include "content/kit/labels.h"
#include "ui/panels/view_item_display.h"

namespace shop::content {

Ref<SupermarketGameManager> AddShopDayManager() {
    return Node::Root("SupermarketGameManager").Add<SupermarketGameManager>();
}

Node AddSignFace(Node parent, bool isOpen) {
    const Node face = parent.Art(isOpen ? "Open" : "Closed", isOpen ? "hall/sign_open" : "hall/sign_closed");
    const Phrase word = isOpen ? Phrase{"Open", "营业中"} : Phrase{"Closed", "休息中"};
    Outlined(LocalLabel(face, "Word", word, 26), 2).At(22, -11);
    return face;
}

Ref<GoldCoinDisplay> AddGoldCounter(Node canvas) {
    const Node counter = canvas.Panel("GoldCounter", "ui/counter", {210, 64}, {32, 0});
    // The middle sits 129 in from the corner and 54 below it, so the 210 by 64 panel keeps 24
    // units clear on the right and 22 at the top.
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
