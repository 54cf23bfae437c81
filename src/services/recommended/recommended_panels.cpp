/*
 * Fills the panels of recommended games through routines that wait for the app-list service. The
 * list panel asks for its featured and grid games on its first show. The other two ask for the
 * short list when shown, and the shared routine hands the games to the panel's own `Choose`, which
 * deals random picks to the slots.
 */
#include "services/recommended/recommended_panels.h"

#include "foundation/helpers/array_tools.h"
#include "platform/app.h"

namespace shop {
namespace {

constexpr int kExitPicks = 3;
constexpr int kGridColumns = 5;
constexpr float kRowHeight = 210;
constexpr float kGridScale = 0.7f;
constexpr float kHeightAboveGrid = 520;

void FillAtRandom(const Refs<RecommendedGameDisplayItem>& slots, const std::vector<ListedApp>& apps,
                  int count) {
    const std::vector<ListedApp> picks = ArrayTools::GetRandomItem(apps, count);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // What a spare slot showed last time could be one of the picks again.
        i < picks.size() ? slots[i]->Fill(picks[i]) : slots[i]->Empty();
    }
}

void SetHeight(Ref<SceneObject> object, float height) {
    object->SetSize({object->Size().x, height});
}

}  // namespace

void RecommendedGameListCtrl::Show() {
    scaleView->Show();
    // The flag is set as it is read, and nothing here clears it, so a failed fetch is not tried
    // again on a later show.
    if (std::exchange(isInit, true)) return;
    StartRoutine(FillFeatured());
    StartRoutine(FillGrid());
}

Routine RecommendedGameListCtrl::FillFeatured() {
    const std::string reply = co_await AppList::Request(AppList::Type::Featured);
    co_await Wait{};
    const std::optional<AppList> list = AppList::Read(reply);
    if (!list || !list->num) co_return;
    for (int i = 0; i < *list->num && i < std::ssize(topViewItems); ++i) {
        topViewItems[i]->Fill(list->apps[i]);
        co_await Wait{};
    }
}

Routine RecommendedGameListCtrl::FillGrid() {
    const std::string reply = co_await AppList::Request(AppList::Type::Grid);
    co_await Wait{};
    const std::optional<AppList> list = AppList::Read(reply);
    if (!list || !list->num) co_return;
    // Rounds up to whole rows: 11 games give (11 + 4) / 5 = 3 rows, so the grid is 630 high and
    // the outer content 630 * 0.7 + 520 = 961.
    const int rows = (*list->num + kGridColumns - 1) / kGridColumns;
    const float height = static_cast<float>(rows) * kRowHeight;
    SetHeight(subViewContent, height);
    subViewContent->SetAnchoredPosition({0, -height / 2});
    SetHeight(ScrollViewContent, height * kGridScale + kHeightAboveGrid);
    for (int i = 0; i < *list->num; ++i) {
        itemPrefab->Copy(subViewContent)->Get<RecommendedGameDisplayItem>()->Fill(list->apps[i]);
        co_await Wait{};
    }
}

template <class Panel>
void RecommendedGameChoice<Panel>::Show() {
    this->BGView->Show();
    this->scaleView->Show();
    if (!this->isInit) this->StartRoutine(FillFromShortList());
}

template <class Panel>
Routine RecommendedGameChoice<Panel>::FillFromShortList() {
    const int ask = ++asked_;
    const std::string reply = co_await AppList::Request(AppList::Type::Short);
    // Shown twice before a reply, the first routine holds 1 while `asked_` is 2, so it ends
    // without touching the slots.
    if (ask != asked_) co_return;
    // A reply that cannot be read leaves the slots as they were.
    if (std::optional<AppList> list = AppList::Read(reply))
        static_cast<Panel*>(this)->Choose(std::move(list->apps));
}

void ExitWithRecommendedGame::OnStart() {
    // The base wires `backBtn` to `Hide`, which this override would otherwise lose.
    RecommendedGamePanel::OnStart();
    exitBtn->onClick.Add({this, [] { App::Quit(); }});
}

void ExitWithRecommendedGame::Choose(std::vector<ListedApp> apps) {
    appInfoList = std::move(apps);
    FillAtRandom(displayItems, appInfoList, kExitPicks);
}

void ExitWithRecommendedGame::Hide() {
    scaleView->Hide();
    BGView->Hide();
}

void GameOverWithRecommendedGame::Choose(const std::vector<ListedApp>& apps) {
    FillAtRandom(displayItems, apps, static_cast<int>(displayItems.size()));
}

void GameOverWithRecommendedGame::Hide() {
    scaleView->Hide();
    BGView->Hide();
    closeEvent.Raise();
}

// The template's members are defined here and not in the header, so each panel that uses them
// needs its own instantiation or it will not link.
template class RecommendedGameChoice<ExitWithRecommendedGame>;
template class RecommendedGameChoice<GameOverWithRecommendedGame>;

}  // namespace shop
