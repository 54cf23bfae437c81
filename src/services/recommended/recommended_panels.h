#pragma once

#include "platform/devices.h"
#include "platform/time/routine.h"
#include "services/recommended/game_slot.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// What the three panels of recommended games have in common. The first of a kind is its `Instance`.
template <class Panel>
class RecommendedGamePanel : public Extends<Panel> {
public:
    Ref<ViewItemDisplay> BGView;
    Ref<ViewItemDisplay> scaleView;
    Ref<Button> backBtn;
    bool isInit = false;  ///< While it is set, `Show` fetches nothing.

    static Ref<Panel>& Instance() { return Registered<Panel>(); }

protected:
    void OnCreate() override {
        if (!Instance()) Instance() = static_cast<Panel*>(this);
        // So that opening it is not what loads the means to ask.
        Devices::Current().http->Prepare();
    }
    void OnStart() override { backBtn->onClick.Add({static_cast<Panel*>(this), &Panel::Hide}); }
};

/// All the maker's games: a few featured ones above a grid. It fetches them when first shown.
class RecommendedGameListCtrl : public RecommendedGamePanel<RecommendedGameListCtrl> {
public:
    Refs<RecommendedGameDisplayItem> topViewItems;
    Ref<SceneObject> itemPrefab;
    Ref<SceneObject> subViewContent;  ///< The grid.
    Ref<SceneObject> ScrollViewContent;

    void Show();
    void Hide() { scaleView->Hide(); }

    CALLABLE_BY_NAME(Show, Hide)

private:
    Routine FillFeatured();
    Routine FillGrid();
};

/// A panel of a few games, chosen anew from the short list each time it is shown. Its slots keep what they
/// showed until the reply is there.
template <class Panel>
class RecommendedGameChoice : public RecommendedGamePanel<Panel> {
public:
    Refs<RecommendedGameDisplayItem> displayItems;

    void Show();

private:
    Routine FillFromShortList();

    int asked_ = 0;  ///< Only the reply to the latest show is taken.
};

/// Three games, chosen anew each time, for someone who is about to quit.
class ExitWithRecommendedGame : public RecommendedGameChoice<ExitWithRecommendedGame> {
public:
    Ref<Button> exitBtn;
    std::vector<ListedApp> appInfoList;  ///< Of the last good reply.

    void Hide();
    void Choose(std::vector<ListedApp> apps);

    CALLABLE_BY_NAME(Show, Hide)

private:
    void OnStart() override;
};

/// A game for each slot, chosen anew each time, for someone who has finished playing.
class GameOverWithRecommendedGame : public RecommendedGameChoice<GameOverWithRecommendedGame> {
public:
    Event<> closeEvent;

    void Hide();
    void Choose(const std::vector<ListedApp>& apps);

    CALLABLE_BY_NAME(Show, Hide)
};

}  // namespace shop
