/*
 * Opens and closes a fold-out menu by touch and checks its buttons' place, angle, opacity and
 * actions. The fixture builds the menu and lets it settle, and Tap adds a wait long enough for a
 * fold to finish unless a test asks for less. Interrupted folds, slowed game time and scene
 * changes are covered on the same menu.
 */
#include "ui/buttons/button_package.h"

#include "content/kit/controls.h"
#include "support/game_test.h"

namespace shop {
namespace {

class ButtonPackageTest : public GameTest {
protected:
    ButtonPackageTest() {
        Build([&] { menu = content::AddMenu(canvas); });
        // Gives the menu time to settle, so that tests start from the folded state.
        Run(0.6);
    }
    void Tap(Ref<SceneObject> button, double wait = 0.5) {
        finger.Tap(button);
        Run(wait);
    }

    Ref<ButtonPackage> menu;
};

TEST_F(ButtonPackageTest, FoldsOutAndAwayAgainEvenWhenInterrupted) {
    const Ref<SceneObject> home = menu->Object()->Find("HomeBtn");
    const Ref<AlphaGroup> look = home->Get<AlphaGroup>();
    EXPECT_EQ(look->alpha, 0);

    Tap(menu->Object());
    EXPECT_TRUE(menu->isOpen);
    // The home button is the second place down, hence twice the spacing, and it must end upright
    // after its turn.
    EXPECT_TRUE(Near(home->LocalPosition(), {0, -2 * menu->space, 0}));
    EXPECT_TRUE(Near(home->Up(), {0, 1, 0}));

    // A quarter of a second catches the fold half done, with the button still tilted.
    // ChangeDisplay then reverses it, so the menu ends open and the next tap closes it.
    Tap(menu->Object(), 0.25);
    EXPECT_GT(home->LocalAngles().z, 30);
    menu->ChangeDisplay(-1.0f);
    Run(1);
    EXPECT_EQ(look->alpha, 1);

    Tap(menu->Object());
    EXPECT_EQ(look->alpha, 0);
    EXPECT_FALSE(look->blocksTouches);
    EXPECT_TRUE(Near(home->LocalPosition(), Vec3{0}));
}

TEST_F(ButtonPackageTest, KeepsItsPaceWhileAGameRunsSlowed) {
    // At this scale a half-second wait is only 0.0005 s of game time, so the folds and the
    // button's bounce can finish only on unscaled time.
    Time::SetScale(0.001f);
    const Ref<SceneObject> home = menu->Object()->Find("HomeBtn");
    Tap(menu->Object());
    EXPECT_TRUE(Near(home->LocalPosition(), {0, -2 * menu->space, 0}));
    EXPECT_TRUE(Near(home->Up(), {0, 1, 0}));

    const Ref<SceneObject> face = menu->Object()->Find("MusicBtn/Face");
    const Vec3 rest = face->LocalScale();
    Tap(face);
    // Compared exactly: the bounce has to restore the size itself, not something near it.
    EXPECT_EQ(face->LocalScale(), rest);

    Tap(menu->Object());
    EXPECT_EQ(home->Get<AlphaGroup>()->alpha, 0);
}

TEST_F(ButtonPackageTest, LeadsToTheHallAndToTheTitle) {
    for (const auto& [button, scene] : {std::pair{"MapBtn", "Map"}, std::pair{"HomeBtn", "Start"}}) {
        // The previous round left for another scene, so each round needs a menu of its own.
        Build([&] { menu = content::AddMenu(canvas); });
        Tap(menu->Object());
        Tap(menu->Object()->Find(button), 2.5);
        EXPECT_EQ(Scene::Name(), scene);
    }
}

TEST_F(ButtonPackageTest, ItsMusicButtonSwitchesTheMusic) {
    Tap(menu->Object());
    const Ref<SceneObject> face = menu->Object()->Find("MusicBtn/Face");
    // Taps without the helper's wait, as the switch and its picture must change at once.
    finger.Tap(face);
    EXPECT_FALSE(Music::IsMusicOn());
    EXPECT_EQ(face->Get<Image>()->picture.Name(), "ui/button_music_off");
}

}  // namespace
}  // namespace shop
