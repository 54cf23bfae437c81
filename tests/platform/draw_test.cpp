/*
 * Checks the way from scene nodes to the screen: what goes into the draw list, when pictures are
 * rasterised and uploaded, and when a frame is presented. Show runs a game frame and then
 * refreshes the display, while a fake graphics device records sizes, uploads and presents for the
 * tests to read. It matters whether something is added before or after the first Show, because the
 * first frame of a scene waits for its drawings and later ones let them come from the background.
 * Trimming of bitmaps and breaking of lines are checked directly, without a scene.
 */
#include <algorithm>
#include <span>

#include "platform/draw/display.h"
#include "platform/draw/line_breaks.h"
#include "platform/draw/trim.h"
#include "support/game_test.h"

namespace shop {
namespace {

using Sizes = std::vector<glm::ivec2>;

constexpr std::string_view kApple = "goods/苹果";  // 100 x 100
constexpr std::string_view kPanel = "ui/panel";    // 240 x 240

class Drawing : public GameTest {
protected:
    // The cast is unchecked and relies on the test setup having made the current device a
    // FakeGraphics.
    static FakeGraphics& Device() { return static_cast<FakeGraphics&>(*Devices::Current().graphics); }

    void Show(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            Display::Refresh();
        }
    }

    /// The box around all that is drawn, in pixels from the top left.
    static Rect DrawnBox() {
        // Starts inside out, so the first vertex sets both corners. If nothing is drawn it stays
        // that way and matches no expected box.
        Rect box{Vec2{1e9f}, Vec2{-1e9f}};
        for (const Vertex& vertex : Display::Build().vertices) {
            box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
        }
        return box;
    }
};

TEST_F(Drawing, NeighboursShareABatchAndWhatCannotBeSeenCostsNothing) {
    canvas.Art("A", kApple);
    canvas.Art("B", kApple).At(200, 0).Faded(0.5f);
    canvas.Art("OffScreen", kPanel).At(2000, 0);
    canvas.Art("Faded", kPanel).Faded(0);
    canvas.Art("Off", kPanel).Inactive();
    canvas.Art("Shrunk", kPanel).Scaled(0.001f);
    // The window has no size of its own and so is 100 wide, reaching to 50. The panel at 300 is
    // 240 wide and starts at 180, wholly outside.
    const Node window = canvas.Child("Window");
    window.Add<Clip>();
    window.Art("ClippedAway", kPanel).At(300, 0);

    const DrawList& list = Display::Build();
    ASSERT_EQ(list.batches.size(), 1u);
    // Two quads of six vertices, for A and B. The list ends with B, whose half opacity is 127.5 of
    // 255, rounded to 128.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices.back().color.a, 128);
    // The 240 x 240 panel is used five times here, yet as it can never be seen it is not even
    // rasterised.
    EXPECT_EQ(Device().rasterised, (Sizes{{100, 100}}));
}

TEST_F(Drawing, AnImageCoversTheRightPartOfItsRectangle) {
    struct Case {
        std::function<void(Image&)> set;
        Rect box;
    };
    const auto filled = [](FillFrom from) {
        return [from](Image& image) {
            image.fillAmount = 0.25f;
            image.fillFrom = from;
        };
    };
    // On the 1280 x 720 screen the full image spans 390 to 890 and 260 to 460, with y counted
    // downwards. A quarter from the left ends at 390 + 125 = 515. A quarter clockwise starts at
    // the top and fills the upper right part.
    const std::vector<Case> cases{
        {[](Image& image) { image.keepAspect = true; }, {{540, 260}, {740, 460}}},
        {[](Image& image) {
             // Turned by 60 degrees about the upright axis, the image looks half as wide, 250
             // instead of 500, as the cosine is 0.5.
             image.Object()->SetLocalAngles({0, 60, 0});
         },
         {{515, 260}, {765, 460}}},
        {filled(FillFrom::Left), {{390, 260}, {515, 460}}},
        {filled(FillFrom::Right), {{765, 260}, {890, 460}}},
        {filled(FillFrom::Bottom), {{390, 410}, {890, 460}}},
        {filled(FillFrom::Top), {{390, 260}, {890, 310}}},
        {filled(FillFrom::Clockwise), {{640, 260}, {890, 360}}},
        {filled(FillFrom::Anticlockwise), {{390, 260}, {640, 360}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        // Each case gets a new scene, so DrawnBox measures just this one apple.
        Build([&] { each.set(*canvas.Art("Apple", kApple).Sized(500, 200).Get<Image>()); });
        // A size that the apple has not had yet comes from the background in the next frame.
        Show(1);
        EXPECT_TRUE(Near(DrawnBox().min, each.box.min, 0.01f));
        EXPECT_TRUE(Near(DrawnBox().max, each.box.max, 0.01f));
    }
}

TEST_F(Drawing, AStillScreenIsNotRedrawnAndAStrokeSendsOnlyItsPixels) {
    const Picture sheet = Picture::FromBitmap({64, 64});
    canvas.Child("Sheet").Add<Image>()->picture = sheet;
    Show(5);
    EXPECT_EQ(Device().timesPresented, 1);
    Device().updates.clear();

    sheet.SetPixel(10, 0, kWhite);
    sheet.SetPixel(12, 1, kWhite);
    // The picture is 64 wide, so its last column is 63 and this pixel must be ignored. If it were
    // counted, the area sent below would be wider.
    sheet.SetPixel(64, 1, kWhite);
    Show(5);
    EXPECT_EQ(Device().timesPresented, 2);
    ASSERT_EQ(Device().updates.size(), 1u);
    const PixelArea area = Device().updates.front();
    // Pixel rows count from the bottom and texture rows from the top, so rows 0 and 1 become 63
    // and 62. Columns 10 to 12 make a width of 3.
    EXPECT_EQ(glm::ivec4(area.x, area.y, area.width, area.height), glm::ivec4(10, 62, 3, 2));

    // Nothing has changed since the last refresh, so only the call to Invalidate can cause this
    // drawing.
    Display::Invalidate();
    EXPECT_TRUE(Display::Refresh().drew);
}

TEST_F(Drawing, ALargePictureGoesToItsTextureInStripsThatCoverItOnce) {
    const Picture photo = Picture::FromBitmap({300, 100});
    canvas.Child("Photo").Add<Image>()->picture = photo;
    Show(1);
    // Opposite corners, so the box around the two changed pixels is the whole picture.
    photo.SetPixel(299, 0, kWhite);
    photo.SetPixel(0, 99, kWhite);
    Show(1);
    // The whole picture, then all that the two corners span, each from its top down.
    for (const int first : {0, 2}) {
        SCOPED_TRACE(first);
        // Stops the test before subspan could reach past the end of the recorded updates.
        ASSERT_GE(Device().updates.size(), 4u);
        int next = 0;
        for (const PixelArea& strip : std::span(Device().updates).subspan(first, 2)) {
            // Each strip must begin where the one before it ended, at the full width, so no row is
            // sent twice or left out.
            EXPECT_EQ(glm::ivec3(strip.x, strip.y, strip.width), glm::ivec3(0, next, 300));
            next += strip.height;
        }
        EXPECT_EQ(next, 100);
    }
    EXPECT_EQ(Device().updates.size(), 4u);
}

TEST_F(Drawing, PicturesAreRasterisedForWhereATweenEndsAndNotOnTheWay) {
    // Twice the size of the usual screen in both directions, so an apple of 100 units needs 200
    // pixels.
    Screen::Resize({2560, 1440});
    Show(1);
    const Node apple = canvas.Art("Apple", kApple);
    const auto scaleThrough = [&](float from, float to) {
        for (int step = 0; step <= 20; ++step) {
            apple->SetLocalScale(glm::mix(from, to, static_cast<float>(step) / 20));
            Show(1);
        }
    };
    // The scale shoots past its end value and comes back, as a bouncing tween does. Neither the
    // steps nor the turning point at 1.2, which would be 240 pixels, may lead to a rasterised
    // picture.
    scaleThrough(0.001f, 1.2f);
    scaleThrough(1.2f, 1);
    // Gives the scale time to count as settled.
    Show(30);
    EXPECT_EQ(Device().rasterised, (Sizes{{200, 200}}));

    scaleThrough(1, 1.5f);
    Show(30);
    EXPECT_EQ(Device().rasterised, (Sizes{{200, 200}, {300, 300}}));
}

TEST_F(Drawing, APhotoShowsWhatTheScreenShowsWhileACaptureMakesEverythingSharp) {
    Show(1);
    const Node apple = canvas.Art("Apple", kApple);
    Show(1);
    apple->SetLocalScale(1.8f);
    Show(1);
    // The apple is now 180 pixels wide but was rasterised at 100. A photograph takes it as it is,
    // while Capture below first has it rasterised at 180.
    Display::Photograph();
    EXPECT_EQ(Device().rasterised, (Sizes{{100, 100}}));
    Display::Capture();
    EXPECT_EQ(Device().rasterised, (Sizes{{100, 100}, {180, 180}}));
}

TEST_F(Drawing, ANewSceneIsPreparedBehindTheCurtainAndTheOldOneIsFreed) {
    // The panel in the next scene is both inactive and shrunk to almost nothing, so it can only be
    // prepared by looking past its present state.
    RunState<Catalog>().scenes = {
        {"Loading", [] {}},
        {"Next", [] { Node::RootCanvas().Art("Later", kPanel).Scaled(0.001f).Inactive(); }},
    };
    canvas.Art("Apple", kApple);
    Show(1);
    SceneLoader::Load("Next");
    while (SceneLoader::IsLoading()) Show(1);
    // The one texture left is that of the panel, so the apple's went away with its scene.
    EXPECT_EQ(Device().liveTextures, 1);
    const Sizes both{{100, 100}, {240, 240}};
    EXPECT_EQ(Device().rasterised, both);

    const Ref<SceneObject> later = Scene::FindObject("Canvas")->Find("Later");
    later->SetActive(true);
    later->SetLocalScale(1);
    Show(20);
    // Showing the panel at full size uses the texture made during loading and rasterises nothing
    // more.
    EXPECT_EQ(Device().rasterised, both);
}

TEST_F(Drawing, DrawingsAreMadeInTheBackgroundAndAppearOnlyWhenSharp) {
    // Uses up the scene's first frame while it is still empty. Drawings added afterwards no longer
    // hold up the screen.
    Show(1);
    canvas.Art("First", kApple).Sized(700, 700);
    canvas.Art("Second", kPanel).Sized(600, 600);
    Show(1);
    const Sizes both{{700, 700}, {600, 600}};
    EXPECT_EQ(Device().rasterised, both);
    // The one present so far is the empty frame: the drawings are finished but not shown yet.
    EXPECT_EQ(Device().timesPresented, 1);
    Show(30);
    EXPECT_EQ(Device().rasterised, both);
    // Both appear in the same present, and no blurred version came before it.
    EXPECT_EQ(Device().timesPresented, 2);
}

TEST_F(Drawing, ANewScenesDrawingsAreRasterisedSideBySideForItsFirstFrame) {
    for (int number = 1; number <= 12; ++number) {
        canvas.Art(Format("Drink{}", number), Format("goods/yinliao{}", number)).Sized(100, 100);
    }
    // There was no earlier Show, so this is the scene's first frame and all twelve drawings must
    // be ready within it.
    Show(1);
    EXPECT_EQ(Device().rasterisedInBackground, 12);
    EXPECT_EQ(Device().rasterised, Sizes(12, {100, 100}));
    EXPECT_EQ(Display::Build().batches.size(), 12u);
}

TEST_F(Drawing, ManyDrawingsAtOnceComeOverAFewFramesAndAreNotDrafted) {
    Show(1);
    for (int number = 1; number <= 12; ++number) {
        canvas.Art(Format("Drink{}", number), Format("goods/yinliao{}", number)).Sized(100, 100);
    }
    Show(1);
    const std::size_t first = Device().rasterised.size();
    EXPECT_GT(first, 0u);
    // The first frame after the change takes some of the drawings but not all, so a large batch
    // cannot hold it up.
    EXPECT_LT(first, 12u);
    Show(3);
    // Each appears exactly once and at its final size, so no smaller draft was made on the way.
    EXPECT_EQ(Device().rasterised, Sizes(12, {100, 100}));
}

TEST(Trimming, LeavesTheInkAndOneClearPixelRoundIt) {
    Bitmap bitmap(10, 20);
    // An alpha of 1 is already ink. It lies in the first row, where there is no room for a clear
    // pixel above.
    bitmap.At(3, 0).a = 1;
    bitmap.At(5, 3).a = 255;
    const Rect part = Trim(bitmap);
    // The ink spans columns 3 to 5 and rows 0 to 3. With the margin that is columns 2 to 6 and
    // rows 0 to 4, so the pixel at 5, 3 moves to 3, 3.
    ASSERT_EQ(glm::ivec2(bitmap.width, bitmap.height), glm::ivec2(5, 5));
    EXPECT_EQ(bitmap.At(3, 3).a, 255);
    // The part kept, as a share of the old size with y upwards: columns 2 to 7 of 10, and the top
    // 5 of 20 rows, from 0.75 to 1.
    EXPECT_EQ(part, (Rect{{0.2f, 0.75f}, {0.7f, 1}}));

    Bitmap clear(4, 4);
    // Without any ink there is nothing to trim to, and the whole picture is kept.
    EXPECT_EQ(Trim(clear), (Rect{Vec2{0}, Vec2{1}}));
}

TEST_F(Drawing, ACounterDoesNotPileUpTextures) {
    const Ref<Text> counter = canvas.Label("Counter", "", 200).Get<Text>();
    for (int count = 1000; count < 1200; ++count) {
        counter->text = std::to_string(count);
        Show(1);
    }
    EXPECT_EQ(Device().linesRasterised.size(), 200u);
    // Of 200 lines rasterised only some may stay alive, so textures of older numbers have to be
    // freed while the counter runs.
    EXPECT_LT(Device().liveTextures, 70);
}

TEST_F(Drawing, TouchesGoByAlphaOrReachAsFarAsTheMargin) {
    const Ref<Image> image = canvas.Child("Half").Add<Image>();
    image->picture = Picture::FromBitmap({2, 2});
    // Row 1 is the upper one, so this makes the upper left quarter opaque and leaves the lower
    // left one clear.
    image->picture.SetPixel(0, 1, kWhite);
    image->touchMargin = {10, 0};
    // The image reaches 50 from its middle. The margin adds 10 sideways only, so 58 is a hit along
    // x and a miss along y.
    EXPECT_TRUE(image->IsHit({58, 0}));
    EXPECT_FALSE(image->IsHit({0, 58}));
    image->touchAlphaThreshold = 0.5f;
    EXPECT_TRUE(image->IsHit({-25, 25}));
    EXPECT_FALSE(image->IsHit({-25, -25}));
}

TEST_F(Drawing, AMissingPictureIsAnErrorThatNamesItsFile) {
    EXPECT_FALSE(Picture::Named("goods/nothing"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(TimesLogged("assets/art/goods/nothing.svg"), 1);
}

TEST_F(Drawing, ParticlesStayBehindTheirEmitterAndLiveOutTheirTime) {
    Ref<ParticleSystem> emitter;
    Build([&] {
        emitter = canvas.Child("Dust").Add<ParticleSystem>();
        emitter->style = {.burst = 5, .rate = 10, .loop = true, .delay = 0.5f, .life = {2}, .speed = {0}};
    });
    Run(0.4);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    Run(1.25);
    // After 1.65 seconds, 1.15 have passed since the delay. That makes one burst of 5 at the
    // start, another when the loop began again, and 11 from 10 a second.
    EXPECT_EQ(emitter->ParticleCount(), 5 + 5 + 11);

    emitter->Stop();
    emitter->Object()->SetAnchoredPosition({300, 0});
    Run(1);
    // The emitter has moved by 300, but its particles have no speed and stay at the middle of the
    // screen.
    EXPECT_TRUE(Near(DrawnBox().Centre(), Vec2{640, 360}, 0.01f));
    EXPECT_TRUE(emitter->IsPlaying());
    // The youngest particle was at most just made when the emitter stopped, and 1 + 1.1 seconds is
    // longer than its life of 2.
    Run(1.1);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(Drawing, AShortenedTextEndsTheLastLineThatFitsItsRectangleWithAnEllipsis) {
    struct Case {
        std::string text;
        bool wraps;
        float height;
        std::vector<std::string> lines;
    };
    // Each byte is 10 units wide at this size, and the 100 units leave room for about 9 of them.
    const std::vector<Case> cases{
        {"a pear", true, 50, {"a pear"}},
        {"we buy ripe pears", true, 50, {"we buy", "ripe…"}},
        {"we buy ripe pears", true, 25, {"we buy…"}},
        {"strawberries", false, 25, {"strawb…"}},
        {"一二三四五六七", true, 50, {"一二三", "四五…"}},
    };
    for (const Case& shortened : cases) {
        // Forgets the lines of the case before, so that only this label's are compared.
        Device().linesRasterised.clear();
        const Node label = canvas.Label("Name", shortened.text, 20).Sized(100, shortened.height);
        label.Get<Text>()->wrap = shortened.wraps;
        label.Get<Text>()->shortens = true;
        Show(2);
        // Sorted on both sides, so the order in which lines are rasterised does not matter.
        std::ranges::sort(Device().linesRasterised);
        std::vector<std::string> lines = shortened.lines;
        std::ranges::sort(lines);
        EXPECT_EQ(Device().linesRasterised, lines) << shortened.text;
        label->SetActive(false);
    }
}

TEST(LineBreaks, FollowTheRulesOfBothLanguages) {
    // Nine bytes fit on a line, which is three Chinese characters. A comma may not begin a line,
    // so the character before it moves down too. A last character is not left alone either: seven
    // are split 3, 2, 2. A word longer than the line is cut, and a character whose bytes break off
    // at the end of the text is passed on unchanged.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"we buy ripe pears", {"we buy", "ripe", "pears"}},
        {"watermelons", {"watermelo", "ns"}},
        {"/a/bc//de.html", {"/a/bc//", "de.html"}},
        {"欢迎来到超市", {"欢迎来", "到超市"}},
        {"你好吗，朋友", {"你好", "吗，", "朋友"}},
        {"请你来做。", {"请你", "来做。"}},
        {"一二三四五六七", {"一二三", "四五", "六七"}},
        {"一二三四\n做。", {"一二", "三四", "做。"}},
        {"hellos 好", {"hellos", "好"}},
        {"苹果apple", {"苹果", "apple"}},
        {"cut \xe8\x8b", {"cut \xe8\x8b"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(BreakLines(text, [](std::string_view line) { return line.size() <= 9; }), lines);
    }
}

}  // namespace
}  // namespace shop
