/*
 * Tests the dialogue, the comic and the slide show, which share one pattern: play, let time or
 * taps move things on, then send a closing message. Stage builds the presenter and points that
 * message at the canvas, where a Sequel counts how often it is played. A count of one therefore
 * means that the presenter ended, and did so once.
 */
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"
#include "ui/story/comic.h"
#include "ui/story/dialogue.h"
#include "ui/story/slide_projector.h"

namespace shop {
namespace {

class Sequel : public Extends<Sequel> {
public:
    int plays = 0;

    void Play() { ++plays; }
};

class StoryTest : public GameTest {
protected:
    /// Builds a presenter whose end plays `sequel`.
    template <class Presenter>
    Ref<Presenter> Stage(const std::function<void(Presenter&)>& describe) {
        Build([&] {
            sequel = canvas.Add<Sequel>();
            stage = canvas.Child("Stage");
            const auto presenter = stage.Add<Presenter>();
            presenter->finMsg.TargetGO = canvas;
            // The description runs inside Build, after the stage and the message's target are in
            // place, so it can add children to the stage.
            describe(*presenter);
        });
        return stage.Get<Presenter>();
    }

    Ref<SlideProjector> SlideShow() {
        return Stage<SlideProjector>([&](SlideProjector& show) {
            const Node strip = stage.Child("Strip");
            for (const char* name : {"1", "2", "3"}) strip.Child(name);
            show.content = strip;
            show.messageTxt = stage.Label("Caption", "", 30).Get<Text>();
            show.texts = {"小店开门", "Two", "Three"};
            show.durationTimes = {2, 3, 2};
            // Init comes last, once the strip, caption, texts and times are set.
            show.Init();
        });
    }

    bool Showing(std::string_view path) { return canvas->Find(path)->Get<ViewItemDisplay>()->isShowing(); }

    Node stage;
    Ref<Sequel> sequel;
};

TEST_F(StoryTest, ADialogueGoesOnOneBubbleATapAndEndsThreeSecondsAfterTheLast) {
    const auto dialogue = Stage<PlotDialogueDisplayCreater>([&](PlotDialogueDisplayCreater& presenter) {
        for (const char* name : {"bg", "Char", "Text1", "txt2"}) stage.Child(name);
        presenter.EditorInit();
    });
    EXPECT_TRUE(Showing("Stage/bg"));
    dialogue->Play();
    Run(1.5);
    finger.Tap(stage);
    EXPECT_TRUE(Showing("Stage/Text1")) << "that tap came too soon";

    Run(1);
    finger.Tap(stage);
    Run(1.5);
    finger.Tap(stage);
    EXPECT_FALSE(Showing("Stage/Text1"));
    EXPECT_TRUE(Showing("Stage/txt2"));

    Run(1);
    finger.Tap(stage);
    Run(2.8);
    EXPECT_FALSE(Showing("Stage/Char"));
    // The tap that ends the dialogue comes 5 s after Play, so the sequel is due at 8 s: not yet at
    // 7.8 s, but by 8.2 s. Had the tap at 4 s ended it, this count would already be 1.
    EXPECT_EQ(sequel->plays, 0);
    Run(0.4);
    EXPECT_EQ(sequel->plays, 1);
}

TEST_F(StoryTest, AComicClosesOnceHoweverOftenItIsTapped) {
    const auto comic = Stage<ComicShow>([&](ComicShow& presenter) {
        presenter.wenZiView = stage.Child("Words");
        presenter.EditorInit();
    });
    comic->Play();
    Run(1.5);
    EXPECT_TRUE(Showing("Stage/Words"));
    // Twenty taps over one second go on while the comic is closing, and must not send its message
    // again.
    for (int i = 0; i < 20; ++i) {
        finger.Tap(stage);
        Run(0.05);
    }
    Run(2);
    EXPECT_FALSE(Showing("Stage"));
    EXPECT_EQ(sequel->plays, 1);
}

TEST_F(StoryTest, ASlideShowTypesWholeLettersAndEndsAfterItsLastPause) {
    const auto show = SlideShow();
    show->Play();
    Run(2.2);
    // Each of these letters takes three bytes in UTF-8, so cutting the text by bytes could show a
    // broken one.
    EXPECT_EQ(show->messageTxt->text, "小店");
    Run(8.6);
    EXPECT_EQ(show->messageTxt->text, "Three");
    EXPECT_NEAR(show->items[2]->Position().x, 0, 0.001f);
    // The three pauses add up to 7 s, yet the end falls between 10.8 s and 11.2 s; the rest goes
    // on what happens between them.
    EXPECT_EQ(sequel->plays, 0);
    Run(0.4);
    EXPECT_EQ(sequel->plays, 1);
    EXPECT_FALSE(Showing("Stage"));
}

TEST_F(StoryTest, ASkippedSlideShowDoesNotFinishAgain) {
    const auto show = SlideShow();
    show->Play();
    Run(2);
    show->Skip();
    // This runs past the 11 s or so at which the show would have ended by itself.
    Run(12);
    EXPECT_EQ(sequel->plays, 1);
}

}  // namespace
}  // namespace shop
