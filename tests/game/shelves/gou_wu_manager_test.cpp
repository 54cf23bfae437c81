/*
 * Opens the real shelf scenes at different levels and in different modes and checks which goods
 * are unlocked, what the hall asks for, how a finished visit is noted and which advert is shown.
 * ShelfTest supplies the day, Open and Piece. Levels and flags are written to the day before a
 * scene is loaded, because the scene takes them up as it opens.
 */
#include "game/shelves/gou_wu_manager.h"

#include <algorithm>

#include "game/hall/supermarket_display_ctrl.h"
#include "game/shelves/shelf_test.h"

namespace shop {
namespace {

TEST_F(ShelfTest, EachLevelUnlocksAThirdOfEverySectionsGoods) {
    for (const Section& section : Section::All()) {
        const auto kinds = section.Goods();
        for (int level = 0; level <= Section::kTopLevel; ++level) {
            *day.*section.level = level;
            Open(section.key, GameType::GouWu);
            // A section with more than nine kinds gains four per level, others three: at level 1
            // that makes 8 or 6 unlocked kinds.
            const std::size_t unlocked = (kinds.size() > 9 ? 4UL : 3UL) * (level + 1);
            for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
                // Piece returns an empty Ref for locked goods, so its truth value must match the
                // position of the kind in the list.
                EXPECT_EQ(static_cast<bool>(Piece(Format("{}_1", kinds[kind]))), kind < unlocked)
                    << kinds[kind];
            }
            // The first kind is unlocked at every level, so its piece is a dependable way to reach
            // the furniture.
            const Ref<SceneObject> furniture =
                Piece(Format("{}_0", kinds[0]))->Object()->Root()->Find("Furniture");
            EXPECT_EQ(furniture->Find("Bay2/Lock")->IsActive(), level < 1);
            EXPECT_EQ(furniture->Find("Bay3/Lock")->IsActive(), level < 2);
        }
    }
}

TEST_F(ShelfTest, TheHallWishesForGoodsThatEachShelfShowsAtEveryLevel) {
    for (int level = 0; level <= Section::kTopLevel; ++level) {
        // The hall can wish for goods of any section, so every level is set before the map is
        // first opened.
        for (const Section& section : Section::All()) *day.*section.level = level;
        for (const Section& section : Section::All()) {
            SceneLoader::Open("Map");
            Run(0.5);
            const Ref<Button> button = SupermarketDisplayCtrl::Instance()->BuyButton(section);
            // Inactive images are included, as the wish may be hidden at this moment.
            const auto images = button->Object()->GetAllInChildren<Image>(Inactive::Include);
            const auto wish =
                std::ranges::find(images, "Wish", [](Ref<Image> image) { return image->Object()->name; });
            ASSERT_NE(wish, images.end());
            const std::string picture = (*wish)->picture.Name();
            Open(section.key, GameType::GouWu);
            // The part after the first slash is the kind, so a picture named "folder/香蕉" leads to
            // the piece 香蕉_0.
            EXPECT_TRUE(Piece(Format("{}_0", picture.substr(picture.find('/') + 1))))
                << picture << " at " << section.key << ", level " << level;
        }
    }
}

TEST_F(ShelfTest, TheEndOfEachModeIsNotedAndLeadsBackToTheHall) {
    struct Ending {
        GameType mode;
        bool needsRestock, needsCleaning;
        double delay;
    };
    for (const Ending& ending : {Ending{GameType::GouWu, true, true, 1},
                                 {GameType::BuHuo, false, true, 1},
                                 {GameType::QingJie, true, false, 1.5}}) {
        // The flags start opposite to the result where a mode must change them: shopping has to
        // set the restock flag, restocking to clear it, and cleaning to clear the other.
        day->isBuHuoBingGui = ending.mode != GameType::GouWu;
        day->isDaSaoBingGui = true;
        Open("BingGui", ending.mode);
        GouWuManager::Instance()->saveKey = "binggui";
        GouWuManager::Instance()->Finish();
        EXPECT_EQ(day->isBuHuoBingGui, ending.needsRestock);
        EXPECT_EQ(day->isDaSaoBingGui, ending.needsCleaning);
        // Loading has to begin within a tenth of a second of the delay: for 1.5 it is still off at
        // 1.4 and on at 1.6.
        Run(ending.delay - 0.1);
        EXPECT_FALSE(SceneLoader::IsLoading());
        Run(0.2);
        EXPECT_TRUE(SceneLoader::IsLoading());
        // Lets the load finish before the next round opens its shelf.
        Run(2);
    }
}

TEST_F(ShelfTest, TheKindOfAdvertDependsOnShelfAndMode) {
    for (const auto& [key, mode, call] : {std::tuple{"ShuiGuo", GameType::GouWu, "ShowAdmobInterstitial"},
                                          {"ShuCai", GameType::BuHuo, "ShowChartBoostInterstitial"},
                                          {"tangGuo", GameType::QingJie, "ShowChartBoostInterstitial"}}) {
        // Calls from the previous round would otherwise be counted again.
        adPlugin->calls.clear();
        Open(key, mode);
        EXPECT_EQ(std::ranges::count(adPlugin->calls, call), 1) << key;
    }
}

}  // namespace
}  // namespace shop
