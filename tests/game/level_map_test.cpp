/*
 * Checks the level map, the side games reached from it and the coin counters. The map tests open
 * the real LevelMap scene, choose a level by its button or mark, and run the clock past the
 * marker's walk and the scene change. Progress, the chosen game and coins are read back from the
 * player's save data, which is shared between scenes. Levels are counted from 0 in the code,
 * although the name built for index 2 is "Level3".
 */
#include "game/level_map/level_map.h"

#include <algorithm>

#include "foundation/saving/player_save_data.h"
#include "game/level_map/coin_counters.h"
#include "game/level_map/fairground_exit.h"
#include "support/game_test.h"
#include "ui/victory/victory_view.h"

namespace shop {
namespace {

class LevelMapTest : public GameTest {
protected:
    void OpenMap() {
        SceneLoader::Open("LevelMap");
        map = Scene::Find<MapSceneTemplate>();
    }
    void Choose(int level) { finger.Tap(map->buttons[level]->Object()); }

    Ref<MapSceneTemplate> map;
};

TEST_F(LevelMapTest, TheTentsAreTheGamesThatLeadBackToTheFairground) {
    std::vector<std::string> sideGames;
    // Walks through the whole catalogue, so a new side game is noticed without being listed here.
    // Scenes with a FairgroundExit must match the map's names exactly; both lists are sorted
    // because their order may differ.
    for (const auto& scene : Catalog::Current().scenes) {
        OpenScene(scene.name);
        const Ref<VictoryView> victory = Scene::Find<VictoryView>();
        if (victory) {
            EXPECT_EQ(victory->nextSceneName, "LevelMap") << scene.name;
        }
        if (Scene::Find<FairgroundExit>()) sideGames.push_back(scene.name);
    }
    OpenMap();
    std::ranges::sort(sideGames);
    std::ranges::sort(map->sceneNames);
    EXPECT_EQ(map->sceneNames, sideGames);
}

TEST_F(LevelMapTest, ASideGameIsLeftByTheBackKeyOrTheMenu) {
    for (const bool byKey : {true, false}) {
        SceneLoader::Open("Scissors");
        Run(1);
        if (byKey) {
            finger.Press(Key::Back);
        } else {
            const Ref<SceneObject> menu = Scene::Find<FairgroundExit>()->Object();
            finger.Tap(menu->Find("OpenBtn"));
            Run(1);
            finger.Tap(menu->Find("FairgroundBtn"));
        }
        Run(3);
        EXPECT_EQ(Scene::Name(), "LevelMap") << byKey;
    }
}

TEST_F(LevelMapTest, OnlyTheFirstOpenLevelChosenCounts) {
    OpenMap();
    // With this off, level 2 is still closed, and tapping it does not use up the one choice. The
    // tap on mark 1 then does, so level 0 is ignored while the marker walks.
    map->autoOpenAllLevel = false;
    const std::string second = map->sceneNames[1];
    Run(1);
    Choose(2);
    EXPECT_FALSE(map->LevelBtnIsClicked);
    finger.Tap(map->marks[1]);
    Choose(0);
    Run(2);
    EXPECT_TRUE(Near(map->playerMark->Position(), map->marks[1]->Position()));
    Run(3);
    EXPECT_EQ(Scene::Name(), second);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 1);
}

TEST_F(LevelMapTest, ALevelWithoutASceneLeavesTheMapUsable) {
    OpenMap();
    // Level 2 keeps its button but loses its scene name. The choice ends in one logged error,
    // after which scrolling and scale are back to normal and level 0 can still be opened.
    map->sceneNames.resize(1);
    Run(1);
    Choose(2);
    Run(4);
    EXPECT_EQ(map->levelName, "Level3");
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_TRUE(map->scrollRect->horizontal);
    EXPECT_FLOAT_EQ(map->scaleController->Object()->LocalScale().x, 1);
    Choose(0);
    Run(5);
    EXPECT_EQ(Scene::Name(), "CostumeParty");
}

TEST_F(LevelMapTest, AStoredLevelBeyondTheMapIsItsLast) {
    PlayerSaveData::SetLastLevel(50);
    OpenMap();
    Run(1);
    EXPECT_EQ(map->playerMark->Parent(), map->marks.back());
    // The mark before the last one, to show that the marker can walk back from where the oversized
    // stored level put it.
    const int level = static_cast<int>(map->marks.size()) - 2;
    Choose(level);
    Run(2);
    EXPECT_TRUE(Near(map->playerMark->Position(), map->marks[level]->Position()));
}

TEST_F(LevelMapTest, ASecondGameIsStoredButAsksForNoSecondScene) {
    Ref<MapManager> manager;
    Build([&] {
        manager = canvas.Add<MapManager>();
        manager->sceneNameArray = {"KeJi", "ZhiShengJi"};
        for (const float x : {-200.0f, 200.0f})
            manager->btnArray.push_back(canvas.Child("Game").At(x, 0).Touchable().Add<Button>());
    });
    // Both games are tapped with no wait between them. The later name wins in the save data, while
    // the scene is requested once.
    for (const auto& button : manager->btnArray) finger.Tap(button->Object());
    Run(3);
    EXPECT_EQ(PlayerSaveDataEx::GetGameName(), "ZhiShengJi");
    EXPECT_EQ(TimesLogged("FenJian"), 1);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(LevelMapTest, CoinsCountWhenTheyLandOrWhenTheSceneIsLeft) {
    PlayerSaveDataEx::SetCoin(12000);
    OpenMap();
    Frame();
    const auto counter = GoldCoinManagerOld::Instance();
    // The display stops at 9999, but the sum behind it does not: 12000 - 11000 leaves 1000.
    EXPECT_EQ(counter->coinCount->text, "9999");
    counter->CoinReduce(11000);
    counter->CoinAdd(5);
    Run(1.9);
    // Added coins count on landing, between 1.9 and 2.1 seconds. Until then 1001 cannot be paid
    // from 1000.
    EXPECT_FALSE(counter->CoinIsEnough(1001));
    Run(0.2);
    EXPECT_EQ(counter->coinCount->text, "1005");

    counter->CoinAdd(7);
    // Replaces the scene while the 7 coins are still in flight. They must be stored all the same:
    // 1005 + 7 = 1012.
    Build([] {});
    Run(3);
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 1012);
}

TEST_F(LevelMapTest, TheUnseenCounterIsMadeOnceAndSharesTheStoredCoins) {
    PlayerSaveDataEx::SetCoin(5);
    // The first call makes the counter and later calls find the same one. The sum runs 5 + 10 - 3
    // = 12, and a price equal to it can be paid.
    GoldCoinManager::Instance()->TestAdd();
    GoldCoinManager::Instance()->CoinReduce(3);
    EXPECT_EQ(Scene::FindAll<GoldCoinManager>().size(), 1U);
    EXPECT_EQ(GoldCoinManager::Instance()->coinCount, 12);
    EXPECT_TRUE(GoldCoinManager::Instance()->CoinIsEnough(12));
    EXPECT_FALSE(GoldCoinManager::Instance()->CoinIsEnough(13));
}

}  // namespace
}  // namespace shop
