#include "content/scenes/hall/hall_scene.h"

#include "content/kit/adverts.h"
#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/panels.h"
#include "content/kit/shop_day.h"
#include "content/scenes/hall/hall_parts.h"
#include "foundation/scene_helpers.h"

namespace shop::content {
namespace {

void Build() {
    AddShopDayManager();
    AddAdverts();
    const Node canvas = Node::RootCanvas();
    const Node director = Node::Root("Hall");
    hall::Control& control = *director.Add<hall::Control>();
    // With no delay the first step comes after every start hook, and before the first picture.
    director.Add<MyGameStart>()->myMessage = MyMessage(director);

    hall::AddShopFloor(canvas, control);
    hall::AddChores(canvas, control);
    hall::AddButtons(canvas, control);
    hall::AddBadges(canvas, control);
    hall::AddSummary(canvas, control);
    hall::AddUpgradeOffer(canvas);
    hall::AddRateUsPrompt(canvas);

    // The balance stays bright over the offer and the summary, which are about it.
    const Node gold = AddGoldCounter(canvas)->Object();
    gold.Sorted(order::kModal + 1).Get<ViewItemDisplay>()->HideAtStart = true;
    AddProgressBar(canvas);
    AddMenu(canvas, MenuExits::TitleOnly);
    // Not to the title, where one press would drop the day. Leaving the game, the menu's question comes
    // first.
    AddBackKey(BackActionType::ExitGame);
    AddFeedback(canvas);
    AddMusic("hall");
}

}  // namespace

void AddHallScene(Catalog& catalog) {
    catalog.scenes.push_back({"Map", Build});
}

}  // namespace shop::content
