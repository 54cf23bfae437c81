#include "content/scenes/odd_jobs/odd_jobs.h"

#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/victory.h"
#include "foundation/my_pennock.h"

namespace shop::content {
namespace {

constexpr float kOpeningTime = 0.4f;
constexpr float kAdmiringTime = 1.5f;

}  // namespace

void AddOddJobScenes(Catalog& catalog) {
    catalog.scenes.push_back({"Sweeping", BuildSweepingScene});
    catalog.scenes.push_back({"WindowWiping", BuildWindowWipingScene});
    catalog.scenes.push_back({"VanWash", BuildVanWashScene});
    catalog.scenes.push_back({"FruitSwap", BuildFruitSwapScene});
    catalog.scenes.push_back({"VegetableSwap", BuildVegetableSwapScene});
}

Callback AddJobFrame(Node canvas) {
    const Ref<VictoryView> victory = AddVictoryOverlay(canvas);
    victory->nextSceneName = "Start";
    AddProgressBar(canvas);
    AddMenu(canvas, MenuExits::TitleOnly);
    AddFeedback(canvas);
    AddBackKey(BackActionType::BackToStart);
    AddMusic("games");
    return {victory, [victory] { MyPennock::Run(kAdmiringTime, {victory, &VictoryView::Victory}); }};
}

void StartSoon(Callback action) {
    MyPennock::Run(kOpeningTime, std::move(action));
}

}  // namespace shop::content
