/*
 * Checks the way into the game, the back key and the fade between views. The title tests open the
 * first scene with or without stored consent and follow what appears, plays and loads. The back
 * key tests read the calls recorded by the advert plugin, and the fade tests stop the clock just
 * before and just after the turning point.
 */
#include "content/content.h"
#include "content/kit/controls.h"
#include "content/kit/shop_day.h"
#include "foundation/my_pennock.h"
#include "foundation/title/black_view_transition.h"
#include "foundation/title/start_scene.h"
#include "support/game_test.h"

namespace shop {
namespace {

using Calls = std::vector<std::string>;

class TitleTest : public GameTest {
protected:
    void OpenTitle(bool consented) {
        // Consent must be stored before the first scene opens, as a returning player would have
        // it.
        if (consented) Prefs::SetInt("Privacy consent", 1);
        content::OpenFirstScene();
        Run(3);
    }
};

TEST_F(TitleTest, NothingPlaysAndNoAdvertIsAskedForBeforeConsent) {
    OpenTitle(false);
    // The back key must not lead past the notice, nor ask for an advert while consent is missing.
    finger.Press(Key::Back);
    EXPECT_FALSE(Scene::FindObject("StartButton"));
    EXPECT_EQ(TimesPlayed("开场"), 0);
    EXPECT_EQ(adPlugin->calls, Calls{});

    finger.Tap(Scene::FindObject("Agree"));
    EXPECT_EQ(adPlugin->calls, (Calls{"ShowSplash", "ShowBanner"}));
    EXPECT_EQ(TimesPlayed("开场"), 1);
}

TEST_F(TitleTest, TheStartButtonSoundsAtOnceAndLeadsToTheHallOnlyOnce) {
    OpenTitle(true);
    const Ref<SceneObject> button = Scene::FindObject("StartButton");
    finger.Tap(button);
    EXPECT_EQ(TimesPlayed("琴"), 1);
    EXPECT_TRUE(button->Find("Star(Clone)"));
    Run(0.2);
    // Loading begins somewhere between 0.2 and 0.5 seconds after the first tap, so this second tap
    // falls into the wait. The single log line for "Map" shows that it did not start another load.
    finger.Tap(button);
    EXPECT_FALSE(SceneLoader::IsLoading());
    Run(0.3);
    EXPECT_TRUE(SceneLoader::IsLoading());
    Run(4);
    EXPECT_EQ(TimesLogged("scene \"Map\""), 1);
}

TEST_F(TitleTest, ASceneAskedForOnAFirstStartComesAfterTheNoticeWithItsDay) {
    // Without consent the requested scene is held back and "Start" comes first, with the notice
    // and without its start button. Agreeing then leads straight to the requested scene, so the
    // title's opening sound is not played.
    content::OpenFirstScene("收银台", "GouWu");
    Run(3);
    EXPECT_EQ(Scene::Name(), "Start");
    EXPECT_FALSE(Scene::FindObject("StartButton"));
    finger.Tap(Scene::FindObject("Agree"));
    Run(3);
    EXPECT_EQ(Scene::Name(), "收银台");
    EXPECT_EQ(TimesPlayed("开场"), 0);
    ASSERT_TRUE(SupermarketGameManager::Instance());
    EXPECT_FALSE(SupermarketGameManager::Instance()->allShoppingItems.empty());
    Restart();
    content::OpenFirstScene("收银台", "GouWu");
    // Consent survived the restart, so the scene is there at once, without running any time.
    EXPECT_EQ(Scene::Name(), "收银台");
}

TEST_F(TitleTest, ComingBackDropsTheShopDayAndKeepsNothingTwice) {
    OpenTitle(true);
    // Counted before the shop day is added, so an equal count later means that the day is gone and
    // that no root object was made a second time.
    const std::size_t roots = Scene::Roots().size();
    const Ref<SupermarketGameManager> day = content::AddShopDayManager();
    SceneLoader::Open("Start");
    // The day is still alive right after the scene opens and is dropped in the time that follows.
    ASSERT_TRUE(day);
    Run(3);
    EXPECT_FALSE(day);
    EXPECT_EQ(Scene::Roots().size(), roots);
}

using BackKeyTest = GameTest;

TEST_F(BackKeyTest, OnlyTheFirstPressOfARunShowsTheCommonPage) {
    // Both visits belong to one run: the first press shows the common page, and the second, in a
    // newly built scene, offers the exit.
    for (int visit = 0; visit < 2; ++visit) {
        Build([] { content::AddBackKey(BackActionType::ExitGame); });
        Input::FeedKey(Key::Back, true);
        // The key stays down for many frames and must still count as one press.
        Run(0.5);
        Input::FeedKey(Key::Back, false);
        Frame();
    }
    EXPECT_EQ(adPlugin->calls, (Calls{"ShowCommon", "ShowExit"}));
}

TEST_F(BackKeyTest, LeadsToItsSceneWithoutDroppingDeferredCalls) {
    for (const auto& [action, scene] :
         {std::pair{BackActionType::BackToStart, "Start"}, std::pair{BackActionType::BackToMap, "Map"}}) {
        int calls = 0;
        Build([action = action] { content::AddBackKey(action); });
        MyPennock::Run(2, Counting(calls));
        finger.Press(Key::Back);
        // Just past the 2 seconds of the deferred call, which has to outlive the change of scene.
        Run(2.1);
        EXPECT_EQ(Scene::Name(), scene);
        EXPECT_EQ(calls, 1);
    }
}

using BlackViewTest = GameTest;

TEST_F(BlackViewTest, SwitchesTheViewsWhileTheScreenIsBlack) {
    Ref<BlackViewTransition> fade;
    int before = 0;
    int after = 0;
    // Makes a message that raises the given counter: "Finish" is sent to an object whose finEvent
    // is bound to the counting callback. The counters have to outlive the transition, as they are
    // held by reference.
    const auto counter = [&](int& count) {
        const Node object = canvas.Child("Counter");
        object.Add<StartGameManager2>()->finEvent.Bind(Counting(count));
        return MyMessage(object, "Finish");
    };
    Build([&] {
        fade = Node::Root("Fade").Add<BlackViewTransition>();
        fade->canvasOld = canvas.Layer("Old");
        // The new view starts inactive and fully transparent, so the transition has to mend both
        // before it can be seen.
        fade->canvasNew = canvas.Layer("New").Faded(0).Inactive();
        fade->beforeOpenMsg = counter(before);
        fade->afterOpenMsg = counter(after);
    });
    ASSERT_EQ(BlackViewTransition::GetActiveBlackView(), fade);
    fade->Play();
    const Ref<SceneObject> black = canvas->Find("blackGO");
    EXPECT_TRUE(Near(black->Size(), canvas->Size()));

    // At 0.45 seconds the old view is still up. At 0.52 the views have changed places under an
    // almost opaque cover, and the message before opening has been sent once. By 1.07 the cover is
    // destroyed and the second message has followed.
    Run(0.45);
    EXPECT_TRUE(fade->canvasOld->IsActive());
    EXPECT_EQ(before, 0);
    Run(0.07);
    EXPECT_GT(black->Get<AlphaGroup>()->alpha, 0.85f);
    EXPECT_FALSE(fade->canvasOld->IsActive());
    EXPECT_EQ(fade->canvasOld->Get<AlphaGroup>()->alpha, 0);
    EXPECT_TRUE(fade->canvasNew->IsActive());
    EXPECT_EQ(fade->canvasNew->Get<AlphaGroup>()->alpha, 1);
    EXPECT_EQ(std::pair(before, after), std::pair(1, 0));

    Run(0.55);
    EXPECT_FALSE(black);
    EXPECT_EQ(std::pair(before, after), std::pair(1, 1));
}

TEST_F(BlackViewTest, CoversTheScreenEvenInASceneThatHasNone) {
    int centre = 0;
    int end = 0;
    // No transition was placed in this scene, so asking for the active one has to supply it. Here
    // callbacks are passed to Play instead of messages.
    BlackViewTransition::GetActiveBlackView()->Play(Counting(centre), Counting(end));
    Run(0.52);
    EXPECT_TRUE(Near(Scene::FindObject("blackGO")->WorldRect().max, canvas->WorldRect().max));
    EXPECT_EQ(std::pair(centre, end), std::pair(1, 0));
    Run(0.55);
    EXPECT_EQ(std::pair(centre, end), std::pair(1, 1));
    EXPECT_FALSE(Scene::FindObject("blackGO"));
}

}  // namespace
}  // namespace shop
