/*
 * Plays the building game in its real scene: parts are pulled from buttons, held by an arm, put
 * down on a plate, and stored as text. Open writes the saved building before the scene is built,
 * because loading happens from there, and Record produces the same text that saving does, so
 * buildings can be compared as strings. Parts that are not joined to the plate do not last. Much
 * of the rest concerns the stored text: damaged, out of range, or longer than the building may
 * grow.
 */
#include <algorithm>

#include "game/minigames/puzzle/puzzle_ctrl.h"
#include "interaction/hints/guide.h"
#include "platform/scene/catalog.h"
#include "support/game_test.h"

namespace shop {
namespace {

class PuzzleTest : public GameTest {
protected:
    /// The real scene, with `stored` as the saved building, after `settle` seconds.
    void Open(const std::string& stored = {}, const std::function<void(PuzzleCtrl&)>& change = {},
              double settle = 1.5) {
        Prefs::SetText("Puzzle", stored);
        Scene::Replace("Puzzle", [&] {
            Catalog::Current().FindScene("Puzzle")->build();
            // The controller is looked up even if inactive, and `change` runs inside the builder,
            // before any frame, so altered settings are in place when the game starts.
            puzzle = Scene::Roots().front()->GetInChildren<PuzzleCtrl>(Inactive::Include);
            if (change) change(*puzzle);
        });
        arm = puzzle->operatingArmCtrl;
        Run(settle);
    }
    // One stored part: its JSON followed by the separator, unturned, with depth 0 and the same
    // size in x and y.
    static std::string Record(const std::string& key, Vec2 place, float size = 1) {
        return PuzzleItemData{key, {place, 0}, Vec3{0}, {size, size, 1}}.ToJson() + "|";
    }
    static Ref<SceneObject> Named(std::string_view name) { return Scene::FindObject(name); }

    // Positions are given in the factory area's own coordinates, which are also those of the
    // stored parts.
    Spot At(Vec2 place) const { return Spot(puzzle->factoryArea, place); }
    Refs<PuzzleItem> Parts() const { return puzzle->factoryArea->GetAllInChildren<PuzzleItem>(); }
    void Pull(std::string_view button, const Spot& to) {
        finger.Drag(Named(button), to, 1);
        Run(0.3);
    }
    void Tap(std::string_view name) {
        finger.Tap(Named(name));
        Run(0.7);
    }

    Ref<PuzzleCtrl> puzzle;
    Ref<OperatingArmCtrl> arm;
};

TEST_F(PuzzleTest, APartIsSizedAndTurnedOnTheArmAndStoredAsItWasPutDown) {
    Open();
    Pull("DoorBtn", At({100, 0}));
    ASSERT_TRUE(arm->isActive);
    // More taps than there are sizes. With the size capped at 1.4, the surplus taps and the W key
    // change nothing, and S then steps back to 1.3.
    for (int tap = 0; tap < 7; ++tap) Tap("BiggerBtn");
    Tap("TurnLeftBtn");
    // The button and A twice turn left three times, and D takes one back; the two that remain make
    // the 40 degrees checked below.
    for (const Key key : {Key::W, Key::S, Key::A, Key::A, Key::D}) finger.Press(key);
    // A tap on an empty spot puts the part down where the arm holds it, near (100, 0), not where
    // the finger touched.
    finger.Tap(At({-250, 200}));
    Run(2);
    puzzle->Save();

    const std::string stored = Prefs::GetText("Puzzle");
    ASSERT_TRUE(stored.starts_with(R"({"key":"Door","position":{"x":)")) << stored;
    Open(stored);
    ASSERT_EQ(Parts().size(), 1u);
    const Ref<SceneObject> door = Parts()[0]->Object();
    EXPECT_TRUE(Near(door->LocalPosition(), {100, 0, 0}, 15));
    EXPECT_TRUE(Near(door->LocalScale(), {1.3f, 1.3f, 1}));
    EXPECT_NEAR(door->LocalAngles().z, 40, 0.01);
    EXPECT_EQ(Parts()[0]->scaleValue, 0.5f);
}

TEST_F(PuzzleTest, APartLetGoInTheAirIsNeitherCountedNorSaved) {
    // With a requirement of 0, a single wrongly counted part would be enough to bring the next
    // button.
    Open({}, [](PuzzleCtrl& settings) { settings.enoughtCount = 0; });
    Pull("DoorBtn", At({0, 250}));
    EXPECT_FALSE(arm->isActive);
    EXPECT_FALSE(puzzle->nextBtnIsShow);
    // Saved before the part has disappeared, so a falling part must be left out even while it
    // still exists.
    puzzle->Save();
    EXPECT_EQ(Prefs::GetText("Puzzle"), "");
    Run(1);
    EXPECT_TRUE(Parts().empty());
}

TEST_F(PuzzleTest, OnlyPartsJoinedToThePlateStand) {
    // The upper window comes before the lower one that carries it, so support cannot be judged
    // record by record while loading. The two walls touch each other but not the plate, and are
    // shown faded.
    Open(Record("Window", {0, 90}) + Record("Window", {0, 0}) + Record("Wall", {250, 200}) +
         Record("Wall", {250, 260}));
    std::vector<float> alphas;
    for (const auto& part : Parts()) alphas.push_back(part->Object()->Get<AlphaGroup>()->alpha);
    EXPECT_EQ(alphas, (std::vector{1.0f, 1.0f, 0.4f, 0.4f}));

    // Picking up the lower window and putting it back makes the loose walls go, while both windows
    // stay.
    finger.Tap(At({0, 0}));
    Run(0.3);
    Tap("CentreBtn");
    Run(1);
    EXPECT_EQ(Parts().size(), 2u);
}

TEST_F(PuzzleTest, ATapThatWobblesSendsItsPartToTheMiddleAndAPullTakesOneOut) {
    Open();
    const Ref<SceneObject> door = Named("DoorBtn");
    finger.Down(door);
    finger.JumpTo(Spot(door, {7, 0}));  // Far enough to tell a direction, no further than a tap wobbles.
    finger.Up();
    Run(1);
    ASSERT_EQ(Parts().size(), 1u);
    EXPECT_TRUE(Parts()[0]->isFirm);
    EXPECT_TRUE(Near(Parts()[0]->Object()->LocalPosition(), Vec3{0}));

    finger.Down(door);
    finger.JumpTo(Spot(door, {7, 0}));
    // The same small move as before, but with the finger still down: it is not a pull yet. The
    // part reaches the arm once the finger goes further.
    EXPECT_FALSE(arm->isActive);
    finger.MoveTo(At({0, 60}), 0.5);
    EXPECT_TRUE(arm->isActive);
}

TEST_F(PuzzleTest, TakingAnotherPartPutsTheHeldOneDown) {
    Open();
    Pull("DoorBtn", At({-150, 0}));
    Pull("WallBtn", At({150, 0}));
    // The door was never put down by hand; taking the wall has to do that, or a single part would
    // be left.
    Tap("PutDownBtn");
    Run(1);
    EXPECT_EQ(Parts().size(), 2u);
}

TEST_F(PuzzleTest, TheTrashCanTakesTheHeldPartAndIgnoresOtherThings) {
    Open(Record("Door", {0, 0}) + Record("Wall", {200, 0}));
    // A trigger that is not a building part sits on the can. The can must not open for it, and so
    // has nothing to close when it leaves.
    const Ref<SceneObject> fly = Node(Named("TrashCan")).Child("Fly");
    fly->Add<CircleCollider>()->isTrigger = true;
    Run(0.1);
    EXPECT_FALSE(Scene::Find<TrashCan>()->isOpen);
    fly->SetLocalPosition({1000, 0, 0});
    Run(0.1);
    EXPECT_EQ(TimesLogged("Closed"), 0);

    finger.Drag(At({0, 0}), Named("TrashCan"));
    Run(0.3);
    puzzle->Save();
    EXPECT_EQ(Prefs::GetText("Puzzle"), Record("Wall", {200, 0}));
}

TEST_F(PuzzleTest, TheSixthPartBringsTheNextButtonWhichFinishesOnce) {
    Open();
    for (int count = 0; count < 6; ++count) {
        // Checked before each tap, so counts 0 to 5 must not bring the button.
        EXPECT_FALSE(puzzle->nextBtnIsShow);
        Tap("WindowBtn");
    }
    Run(1);
    finger.Tap(puzzle->nextBtn);
    finger.Tap(puzzle->nextBtn);
    Run(1);
    // One separator per part, so this counts the stored parts. They are saved early, well before
    // the victory sound.
    EXPECT_EQ(std::ranges::count(Prefs::GetText("Puzzle"), '|'), 6);
    EXPECT_EQ(TimesPlayed("成功通关"), 0);
    Run(3);
    EXPECT_EQ(TimesPlayed("成功通关"), 1);
}

TEST_F(PuzzleTest, TheHandShowsHowToBuildSoonAfterArrivingAndAfterEveryTouch) {
    Open({}, {}, 0);
    const Ref<SceneObject> hand = Guide::Instance()->hand;
    const auto secondsUntilHand = [&] {
        const double start = Time::Now();
        while (!hand->IsActive() && Time::Now() - start < 10) Frame();
        // The wait gives up after 10 seconds; the result is then too large for either limit, so a
        // hand that never shows fails the test instead of hanging it.
        return Time::Now() - start;
    };
    EXPECT_LT(secondsUntilHand(), 1.5);
    Run(1);
    finger.Tap(Named("Plate"));
    EXPECT_FALSE(hand->IsActive());
    EXPECT_LT(secondsUntilHand(), 2.5);
}

TEST_F(PuzzleTest, DamagedRecordsAreSkippedAndTheRestIsKept) {
    // Splits into a cut-off object, an array, an empty piece, a door without a position, an
    // unknown key and a good wall. The empty piece is passed over without a message, which leaves
    // four reports.
    Open(R"({"key":"Do|[1]||{"key":"Door"}|)" + Record("Rocket", {0, 0}) + Record("Wall", {50, 0}, 1.25f));
    EXPECT_EQ(TimesLogged("skipped a stored puzzle part"), 4);
    ASSERT_EQ(Parts().size(), 1u);
    EXPECT_EQ(Parts()[0]->Save() + "|", Record("Wall", {50, 0}, 1.25f));
}

TEST_F(PuzzleTest, AStoredPartIsKeptOnlyWherePlayCouldHavePutIt) {
    struct Case {
        Vec3 position;
        Vec3 scale;
        bool kept;
    };
    // Sizes from 0.6 to 1.4 are kept if x and y agree and z is 1. Positions may lie far outside
    // the screen, as 30000 does, but not at 2e9 on any axis.
    const Case cases[] = {
        {{100, 0, 0}, {0.6f, 0.6f, 1}, true}, {{-30000, 30000, 0}, {1.4f, 1.4f, 1}, true},
        {{0, 0, 0}, {1, 1, 1}, true},         {{0, 0, 0}, {1e18f, 1e18f, 1}, false},
        {{0, 0, 0}, {1.5f, 1.5f, 1}, false},  {{0, 0, 0}, {0.5f, 1, 1}, false},
        {{0, 0, 0}, {1, 1, 1e18f}, false},    {{0, 0, 0}, {-1, -1, 1}, false},
        {{1e19f, 0, 0}, {1, 1, 1}, false},    {{0, 2e9f, 0}, {1, 1, 1}, false},
        {{0, 0, -2e9f}, {1, 1, 1}, false},
    };
    std::string stored;
    std::string kept;
    for (const Case& each : cases) {
        const std::string record = PuzzleItemData{"Wall", each.position, Vec3{0}, each.scale}.ToJson() + "|";
        stored += record;
        if (each.kept) kept += record;
    }
    Open(stored);
    std::string loaded;
    for (const Ref<PuzzleItem>& part : Parts()) loaded += part->Save() + "|";
    EXPECT_EQ(loaded, kept);
    EXPECT_EQ(TimesLogged("skipped a stored puzzle part"), 8);
}

TEST_F(PuzzleTest, OfAStoredBuildingTooLargeToHoldTheFirstPartsAreLoadedAndTheRestIsLeftAlone) {
    // A damaged record in front must use up neither a place among the loaded parts nor a count in
    // the message.
    std::string stored = "[1]|";
    std::string held;
    for (int index = 0; index < 3000; ++index) {
        // Twenty to a row, 60 apart, with rows 40 apart: index 25 lies at (300, 40).
        const std::string record = Record("Wall", {index % 20 * 60, index / 20 * 40});
        stored += record;
        if (index < PuzzleCtrl::kMostParts) held += record;
    }
    Prefs::SetInt("Coin", 7);
    Open(stored);
    std::string loaded;
    for (const Ref<PuzzleItem>& part : Parts()) loaded += part->Save() + "|";
    EXPECT_EQ(loaded, held);
    EXPECT_EQ(TimesLogged(Format("left out {} stored puzzle parts", 3000 - PuzzleCtrl::kMostParts)), 1);
    // Loading only a portion must not write that portion back, or the remaining parts would be
    // lost.
    EXPECT_EQ(Prefs::GetText("Puzzle"), stored);
    EXPECT_EQ(Prefs::GetInt("Coin"), 7);
}

TEST_F(PuzzleTest, AFullBuildingTakesNoMorePartsAndOffersTheNextButton) {
    std::string stored;
    // Exactly as many as fit, piled up close to the middle so that they count as joined and
    // nothing is left out.
    for (int index = 0; index < PuzzleCtrl::kMostParts; ++index)
        stored += Record("Window", {0, index % 5 * 10});
    Open(stored);
    Pull("DoorBtn", At({0, 100}));
    EXPECT_FALSE(arm->isActive);
    Tap("WallBtn");
    Run(1);
    EXPECT_EQ(Parts().size(), std::size_t{PuzzleCtrl::kMostParts});
    // One error sound for the refused pull and one for the refused tap.
    EXPECT_EQ(TimesPlayed("错误音"), 2);
    EXPECT_TRUE(puzzle->nextBtnIsShow);
    EXPECT_EQ(TimesLogged("left out"), 0);
}

TEST_F(PuzzleTest, LoadingCanBeSwitchedOffOrGiveFixedPictures) {
    const std::string stored = Record("Door", {0, 0});
    Open(stored, [](PuzzleCtrl& settings) { settings.saveKey.clear(); });
    // Without a key, saving must not touch the stored text any more than loading read it.
    puzzle->Save();
    EXPECT_EQ(puzzle->factoryArea->ChildCount(), 0);
    EXPECT_EQ(Prefs::GetText("Puzzle"), stored);

    Open(stored, [](PuzzleCtrl& settings) { settings.PuzzleItemEditor = false; });
    EXPECT_TRUE(Parts().empty());
    // The picture is there, but without a collider it cannot be picked up.
    EXPECT_FALSE(puzzle->factoryArea->Child(0)->Get<Collider>());
}

}  // namespace
}  // namespace shop
