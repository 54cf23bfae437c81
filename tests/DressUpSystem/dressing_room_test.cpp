/*
 * Plays the wardrobe scene with a simulated finger and reads the outcome from two places: the
 * entities that are showing, and the outfit text in the preferences. The starting outfit is stored
 * before the scene loads, and an empty one leads to the default clothes. Tests then tap objects by
 * name, let time pass so that the scene can react, and compare. The `wardrobe` reference belongs
 * to one opening of the scene, so it has to be found again after a reload.
 */
#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "game/day/supermarket_game_manager.h"
#include "game/economy/gold_coin_lock_btn.h"
#include "interaction/hints/guide.h"
#include "interaction/paint/image_change.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"
#include "ui/scale_controller.h"

namespace shop {
namespace {

using Names = std::set<std::string>;

/// The real scene, played by touch.
class DressingRoomTest : public GameTest {
protected:
    // Overwrites only the stored outfit, so coins and purchases from before a second call are
    // still there.
    void Open(const std::string& outfit = "") {
        Prefs::SetText("DressUpData", outfit);
        OpenScene("装扮");
        Run(1.5);
        wardrobe = Scene::Find<DressUpSystemCreate2>();
    }
    static Ref<SceneObject> Named(std::string_view name) {
        for (const auto& image : Scene::FindAll<Image>()) {
            if (image->Object()->name == name) return image->Object();
        }
        throw std::runtime_error(Format("{} is not in view", name));
    }
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            // Each name is looked up only after the tap before it has had its 1.2 seconds, so a
            // list may name buttons that an earlier tap brings into view.
            finger.Tap(Named(name));
            Run(1.2);
        }
    }
    /// Rubs from the left of the face to `x`, with a finger that never took the brush.
    void RubFace(float x) {
        const auto face = Named("FaceArea");
        for (const float y : {35.0f, -35.0f, -105.0f}) finger.Drag({face, {-160, y}}, {face, {x, y}}, 0.7);
        Run(0.5);
    }
    Names Worn(const std::string& type) const {
        Names worn;
        for (const auto& entity : wardrobe->EntitiesOf(type)) {
            if (entity->Object()->Get<DressUpEntityCtrl>()->IsShowing()) worn.insert(entity->itemName);
        }
        return worn;
    }
    // Writes the outfit before reading it, so a test of what the scene saves by itself must read
    // the preferences directly.
    std::string Saved() const {
        wardrobe->SaveData();
        return Prefs::GetText("DressUpData");
    }

    Ref<DressUpSystemCreate2> wardrobe;
};

TEST_F(DressingRoomTest, ADamagedOutfitLosesOnlyItsBadRecords) {
    // Between the `&` signs stand good records, an empty piece, an unclosed `{bad` and a crown
    // with its braces reversed. The hat therefore falls back to the default cap, the later of the
    // two tops wins, and the stray letters around the stars do no harm.
    Open("{hair|bob}&&{bad&}hats|crown{&{wings|big}&{tops|chef}&{tops|hero}&x{paint|stars}y");
    EXPECT_EQ(TimesLogged("Data Error:"), 2);
    EXPECT_EQ(Worn("hair"), Names{"bob"});
    EXPECT_EQ(Worn("tops"), Names{"hero"});
    EXPECT_EQ(Worn("paint"), Names{"stars"});
    EXPECT_EQ(Worn("hats"), Names{"shop_cap"});
}

TEST_F(DressingRoomTest, OnlyTheSideOfAnExclusionThatIsInViewIsSaved) {
    Open();
    EXPECT_EQ(TimesLogged("没有服装存档,使用默认服装"), 1);
    wardrobe->saveTypes = {"tops", "bottoms", "dresses"};
    Tap({"dresses", "dresses.daisy"});
    // The tops are hidden through their parent's alpha while the apron stays chosen, which is why
    // it returns with the tutu below without being tapped.
    EXPECT_EQ(Named("tops_apron")->Parent()->Get<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(Saved(), "{dresses|daisy}&");
    Tap({"bottoms", "bottoms.tutu"});
    EXPECT_EQ(Saved(), "{bottoms|tutu}&{tops|apron}&");
}

TEST_F(DressingRoomTest, TheStrokesThatPaintANewPictureRubTheOldOneAway) {
    Open("{paint|butterfly}&");
    wardrobe->saveTypes = {"paint"};
    Tap({"PageOnBtn", "paint", "paint.hearts"});
    const auto old = Named("paint_butterfly")->Get<ImageChange>();
    RubFace(-60);
    EXPECT_GT(old->completion, 0.2f);
    // Halfway through, neither painting counts as worn: the butterfly is partly rubbed away and
    // the hearts are not complete.
    EXPECT_EQ(Saved(), "");
    RubFace(150);
    EXPECT_EQ(Saved(), "{paint|hearts}&");
    EXPECT_FALSE(old->Object()->IsActive());
    Tap({"paint.Clear"});
    EXPECT_EQ(Saved(), "{paint|Clear}&");
}

TEST_F(DressingRoomTest, APaintingThatIsLeftHalfDoneIsCompletedOnTheWayOut) {
    Open();
    Tap({"PageOnBtn", "paint", "paint.rainbow"});
    RubFace(-60);
    finger.Press(Key::Back);
    // The same short rub left nothing to save in the test above, so this record shows that leaving
    // completed the painting.
    EXPECT_TRUE(Prefs::GetText("DressUpData").find("{paint|rainbow}") != std::string::npos);
    EXPECT_TRUE(Prefs::GetText("SuperMarketDressUpSaveData").find("paint_rainbow|") != std::string::npos);
}

TEST_F(DressingRoomTest, ALockTakesItsPriceOnceAndThePurchaseOutlastsAClosedWindow) {
    Prefs::SetInt("goldCoin", 250);
    Open();
    const auto day = SupermarketGameManager::Instance();
    EXPECT_EQ(Named("tops.dinosaur")->GetInChildren<Text>()->text, "120");
    Tap({"tops.dinosaur"});
    EXPECT_EQ(Worn("tops"), Names{"apron"});
    // The lock is clicked directly after its button was already tapped, yet pays once: 250 less
    // 120 leaves 130, with one sound.
    Named("tops.dinosaur")->Get<GoldCoinLockBtn>()->LockBtnClick();
    Tap({"tops.dinosaur", "tops.astronaut", "tops.astronaut"});
    EXPECT_EQ(day->goldCoin, 130);
    EXPECT_EQ(TimesPlayed("shouyin"), 1);
    EXPECT_EQ(Worn("tops"), Names{"dinosaur"});

    Restart();
    Open();
    EXPECT_EQ(SupermarketGameManager::Instance()->goldCoin, 130);
    EXPECT_FALSE(Named("tops.dinosaur")->Get<GoldCoinLockBtn>()->btnEntity);
    EXPECT_TRUE(Named("tops.astronaut")->Get<GoldCoinLockBtn>()->btnEntity);
}

TEST_F(DressingRoomTest, ALockWithoutAKeyIsKnownByItsPath) {
    Open();
    const Node item = Node::Root("Outer").Child("Inner").Child("Hat");
    // Scene name and parents are joined by single underscores, with a double one before the
    // object's own name.
    EXPECT_EQ(item.Add<GoldCoinLockBtn>()->key, "装扮_Outer_Inner__Hat");
}

TEST_F(DressingRoomTest, AShutCabinetIsPointedAtAndOpensOnTheSameItems) {
    Open();
    Tap({"shoes", "ShutCabinetBtn", "shoes.ballet"});
    EXPECT_EQ(Worn("shoes"), Names{"trainers"});
    Run(3.5);
    EXPECT_TRUE(Near(Guide::Instance()->hand->Position(), Named("OpenCabinetBtn")->Position()));
    Tap({"OpenCabinetBtn", "shoes.ballet"});
    EXPECT_EQ(Worn("shoes"), Names{"ballet"});
}

TEST_F(DressingRoomTest, TheHeadIsSeenCloseOnlyWhileItsItemsAreOnTheShelves) {
    Open();
    const auto model = wardrobe->scaleController1;
    const auto scale = [&] { return model->Object()->LocalScale(); };
    Tap({"PageOnBtn", "hats"});
    EXPECT_EQ(scale(), model->zoomScale);
    Tap({"ShutCabinetBtn"});
    EXPECT_EQ(scale(), model->normalScale);
    Tap({"OpenCabinetBtn"});
    EXPECT_EQ(scale(), model->zoomScale);
}

TEST_F(DressingRoomTest, AfterFinishingTheChildCanDressUpAgainFromTheSameOutfit) {
    Open();
    Tap({"tops.sailor", "FinishBtn"});
    EXPECT_FALSE(wardrobe->Class1View->isShowing());
    Tap({"AgainBtn"});
    Run(2);
    // The old scene must be gone before the new wardrobe is looked up. `Open` is not used here, as
    // it would wipe the saved outfit.
    EXPECT_FALSE(wardrobe);
    wardrobe = Scene::Find<DressUpSystemCreate2>();
    EXPECT_EQ(Worn("tops"), Names{"sailor"});
}

TEST_F(DressingRoomTest, WildTouchesNeverLeaveTwoOfAKindOrABareShopkeeper) {
    Open();
    Random chance(7);
    const auto anywhere = [&] { return Vec2{chance.Float(150, 1270), chance.Float(200, 600)}; };
    for (int touch = 0; touch < 1500; ++touch) {
        if (touch % 5 == 0) {
            finger.Drag(anywhere(), anywhere(), 0.2);
        } else {
            finger.Tap(anywhere());
        }
        // Asserting after each touch stops the run at the first one that breaks the rule. Paint
        // alone may be absent.
        for (const char* type : {"tops", "bottoms", "hair", "hats"}) ASSERT_EQ(Worn(type).size(), 1u) << type;
        ASSERT_LE(Worn("paint").size(), 1u);
    }
}

}  // namespace
}  // namespace shop
