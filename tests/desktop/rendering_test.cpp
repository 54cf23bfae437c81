/*
 * Draws scenes with the headless graphics and checks the captured pixels, then covers background
 * rasterising, the decoding of image files and the feeding in of window events. The drawing tests
 * build nodes on white paper, put a capture into `shot` and look at it through At, in canvas units
 * from the middle with y up, or through Count. The redraw tests compare what refreshes left on the
 * screen with a full draw of the same frame.
 */
#include <SDL_image.h>

#include <algorithm>

#include "desktop/fonts.h"
#include "desktop/graphics.h"
#include "desktop/sdl_handles.h"
#include "desktop/window_events.h"
#include "platform/draw/damage.h"
#include "platform/draw/display.h"
#include "platform/draw/renderers.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace shop::desktop {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);

class Rendering : public GameTest {
protected:
    Rendering() {
        Devices::Current().graphics = MakeHeadlessGraphics(Devices::Current().assetFolder);
        canvas.Layer("Paper").Tinted(kWhite);
    }

    /// The captured pixel at canvas units from the middle.
    Pixel At(int x, int y) const { return shot.At(shot.width / 2 + x, shot.height / 2 - 1 - y); }
    // Only exact matches count, so the blended pixels of a smooth edge are left out.
    auto Count(Color color) const { return std::ranges::count(shot.pixels, ToPixel(color)); }

    Bitmap shot;
};

TEST_F(Rendering, ClipsAndLetsAnOverridingCanvasOutAndInFront) {
    const Node window = canvas.Child("Window").At(0, 100);
    window.Add<Clip>();
    // Sorted gives the strip an order of its own: it is not cut by the window and lies over Held,
    // although Held comes later.
    window.Child("Free").Sized(400, 10).Tinted(kBlue).Sorted(1);
    window.Child("Held").Sized(400, 400).Tinted(kRed);
    shot = Display::Capture();
    EXPECT_EQ(Count(kBlue), 400 * 10);
    // The window shows 100 by 100 of Held, less the 10 rows that the strip covers.
    EXPECT_EQ(Count(kRed), 100 * 90);
    EXPECT_EQ(At(0, 140), ToPixel(kRed));
}

TEST_F(Rendering, AScreenRedrawnOnlyWhereItChangedIsAFullRedraw) {
    const Ref<SceneObject> disc = canvas.Art("Disc", "ui/disc").At(400, -200).Sized(100, 100).Tinted(kBlue);
    const Ref<SceneObject> red = canvas.Art("Red", "ui/disc").At(-100, 0).Sized(200, 200).Tinted(kRed);
    canvas.Child("Veil").At(0, 50).Sized(200, 200).Add<Image>()->picture =
        Picture::FromBitmap({1, 1, ToPixel(kBlue.WithAlpha(0.5f))});
    Display::Refresh();
    // Only the order of the two has changed where they overlap.
    red->SetAsLastSibling();
    disc->SetLocalScale(1.1f);
    ASSERT_TRUE(Display::Refresh().drew);
    shot = Devices::Current().graphics->Screenshot();
    // The screenshot holds what the partial redraw left, while the capture draws everything again;
    // a changed area that was passed over would show up as a difference.
    EXPECT_TRUE(shot.pixels == Devices::Current().graphics->Capture(Display::Shown()).pixels);
    EXPECT_EQ(At(-50, 50), ToPixel(kRed));
}

TEST_F(Rendering, AScreenRedrawnOverAKeptBackdropIsAFullRedraw) {
    const Ref<SceneObject> cloud = canvas.Art("Cloud", "ui/disc").At(-300, 200).Sized(150, 100).Tinted(kRed);
    // Each still layer is a batch of its own, between others of other textures.
    const auto addStill = [this](const char* plain, const char* drawn) {
        // The layers are translucent, so one that is left out, drawn twice or put in the wrong
        // order changes the pixels.
        canvas.Layer(plain).Tinted(kBlue.WithAlpha(0.2f));
        canvas.Art(drawn, "ui/panel").Sized(900, 500).Tinted(kRed.WithAlpha(0.2f));
    };
    addStill("Hills", "Houses");
    addStill("Fence", "Trees");
    const Ref<SceneObject> flag = canvas.Art("Flag", "ui/disc").At(300, 200).Sized(100, 100).Tinted(kRed);
    addStill("Shop", "Counter");
    addStill("Shelves", "Baskets");
    const Ref<SceneObject> shopkeeper = canvas.Art("Shopkeeper", "ui/disc").At(0, -100).Sized(120, 120);
    Display::Refresh();
    // The shopkeeper moves in front of what keeps still, long enough for it to be kept, then the flag, which
    // had kept still, between the houses and the shop, then the cloud at the back too.
    const int flagMoves = kFramesStillForBackdrop + 5;
    const int cloudMoves = flagMoves + 5;
    for (int frame = 1; frame <= cloudMoves + 5; ++frame) {
        SCOPED_TRACE(frame);
        // The offset runs in steps of 7 from 0 to 133 and jumps back to 0, so the shopkeeper moves
        // in every frame and each refresh has something to draw.
        shopkeeper->SetLocalPosition({frame % 20 * 7, -100, 0});
        if (frame >= flagMoves) flag->SetLocalPosition({300, 200 + frame % 10 * 5, 0});
        if (frame >= cloudMoves) cloud->SetLocalPosition({-300 + frame % 10 * 11, 200, 0});
        ASSERT_TRUE(Display::Refresh().drew);
        shot = Devices::Current().graphics->Screenshot();
        EXPECT_TRUE(shot.pixels == Devices::Current().graphics->Capture(Display::Shown()).pixels);
    }
}

TEST_F(Rendering, PaintedPixelsShowTheRightWayUpWithNoDarkFringe) {
    const Picture sheet = Picture::FromBitmap({4, 4});
    canvas.Child("Sheet").Sized(400, 400).Add<Image>()->picture = sheet;
    // Captured once before the painting, so that SetPixel has to change a picture that has already
    // been drawn.
    Display::Capture();
    for (const int x : {0, 1}) {
        // Each picture pixel covers 100 by 100 units, and row 0 is at the bottom: the painted part
        // spans -200 to 0 both ways.
        for (const int y : {0, 1}) sheet.SetPixel(x, y, kRed);
    }
    shot = Display::Capture();
    EXPECT_EQ(At(-150, -150), ToPixel(kRed));
    EXPECT_EQ(At(-150, 150), ToPixel(kWhite));
    // Red and white both have full red, so a clearly lower value would mean that dark was blended
    // in from the unpainted pixels.
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel.r >= 253; }));
}

TEST_F(Rendering, ASmoothEdgeMixesItsColourWithWhatIsBehindIt) {
    canvas.Layer("Behind").Tinted(kRed);
    canvas.Art("Disc", "ui/disc").At(-200, 0).Sized(200, 200).Tinted(kBlue);
    canvas.Child("Veil").At(200, 0).Sized(200, 200).Add<Image>()->picture =
        Picture::FromBitmap({1, 1, ToPixel(kBlue.WithAlpha(0.5f))});
    shot = Display::Capture();
    // Where blue covers a share of the red, red has the rest.
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel.b > 0 && pixel.b < 255; }),
              200);
    // A pixel half covered has about 128 blue and 127 red; the 1 allows for rounding.
    EXPECT_TRUE(
        std::ranges::all_of(shot.pixels, [](Pixel pixel) { return std::abs(pixel.r + pixel.b - 255) <= 1; }));
}

TEST_F(Rendering, AnOutlineIsASolidBandAroundTheShape) {
    const Ref<SceneObject> disc = canvas.Art("Disc", "ui/disc").Sized(200, 200).Tinted(kBlue);
    shot = Display::Capture();
    // The radius is worked out from the area drawn, count = pi * r * r, so it does not matter how
    // much of its 200 units the art fills.
    const float radius = std::sqrt(static_cast<float>(Count(kBlue)) / glm::pi<float>());
    const Ref<Outline> outline = disc->Add<Outline>();
    outline->color = kRed;
    outline->width = 10;
    shot = Display::Capture();
    // Aims at the middle of the band on a diagonal: with a radius of 95, (95 + 5) / 1.414 gives 70
    // on each axis.
    const int diagonal = static_cast<int>((radius + 5) / std::sqrt(2.0f));
    EXPECT_EQ(At(0, 0), ToPixel(kBlue));
    EXPECT_EQ(At(static_cast<int>(radius) + 5, 0), ToPixel(kRed));
    EXPECT_EQ(At(-diagonal, diagonal), ToPixel(kRed));
    EXPECT_EQ(At(static_cast<int>(radius) + 14, 0), ToPixel(kWhite));
}

TEST_F(Rendering, ANineSliceKeepsItsCorners) {
    const Node panel = canvas.Panel("Panel", "ui/panel", {240, 240}).Pivot(0, 0);
    const Bitmap natural = Display::Capture();
    panel.Sized(600, 300);
    shot = Display::Capture();
    for (int step = 0; step < 38; ++step) {
        // The pivot holds the lower left corner in place while the panel grows, so both captures
        // are read at the same pixel.
        EXPECT_EQ(shot.At(640 + step, 359 - step), natural.At(640 + step, 359 - step));
        // The upper right corner moves from column 879, row 120 to column 1239, row 60, and must
        // look the same there.
        EXPECT_EQ(shot.At(1239 - step, 60 + step), natural.At(879 - step, 120 + step));
    }
}

TEST_F(Rendering, TextOfBothLanguagesStaysInsideItsMeasuredRoom) {
    const Node label =
        canvas.Label("Label", "Welcome to the shop 欢迎来到我们的小超市", 40).Tinted(kRed).Sized(300, 10);
    label.Get<Text>()->wrap = true;
    const Vec2 size = label.Get<Text>()->PreferredSize();
    EXPECT_LE(size.x, 301);
    EXPECT_EQ(size.y, 150);
    shot = Display::Capture();
    EXPECT_GT(Count(kRed), 2000);
    // The cover is the measured size with 2 units to spare on each side; red left over would be
    // text drawn outside its measure.
    canvas.Child("Cover").Sized(size + 4.0f).Tinted(kWhite);
    shot = Display::Capture();
    EXPECT_EQ(Count(kRed), 0);

    Fonts fonts;
    // Two characters without a glyph would come out as the same box; different pixels show that
    // each has its own.
    EXPECT_NE(fonts.Rasterise("超", 40).pixels, fonts.Rasterise("市", 40).pixels);
}

TEST_F(Rendering, ALineHasItsWidthAndRoundEnds) {
    const Ref<Line> line = Node::Root("Line").Add<Line>();
    line->points = {{-1, 0, 0}, {1, 0, 0}};
    line->width = 0.4f;
    line->color = kRed;
    shot = Display::Capture();
    // One world unit is 100 canvas units, so the line is 40 wide and its round ends reach out to
    // 120.
    for (const auto& [x, y] : {std::pair{0, 17}, {116, 0}, {-117, 0}}) EXPECT_EQ(At(x, y), ToPixel(kRed));
    // (117, 17) is about 24 from the end point at (100, 0), beyond the 20 of a round end but
    // inside a square one.
    for (const auto& [x, y] : {std::pair{0, 22}, {117, 17}}) EXPECT_EQ(At(x, y), ToPixel(kWhite));
}

TEST_F(Rendering, WhatIsMadeInTheBackgroundIsWhatWouldBeMadeAtOnce) {
    GraphicsDevice& device = *Devices::Current().graphics;
    const float width = device.TextWidth("a超市");
    Bitmap line;
    Bitmap apple;
    std::future<void> lineDone =
        device.RasteriseTextInBackground("a超市", 30, [&line](Bitmap bitmap) { line = std::move(bitmap); });
    std::future<void> appleDone = device.RasteriseInBackground(
        "goods/苹果", {50, 70}, [&apple](Bitmap bitmap) { apple = std::move(bitmap); });
    // Measuring goes on meanwhile, in the same fonts.
    EXPECT_GT(device.TextWidth("店里有苹果"), 0);
    // The callbacks fill `line` and `apple`, so these are read only once both futures are done.
    lineDone.get();
    appleDone.get();
    EXPECT_EQ(line.pixels, device.RasteriseText("a超市", 30).pixels);
    EXPECT_EQ(apple.pixels, device.Rasterise("goods/苹果", {50, 70}).pixels);
    // Drawing at size 30 must not leave the fonts changed for measuring.
    EXPECT_EQ(device.TextWidth("a超市"), width);
}

TEST_F(Rendering, WhatCannotBeMadeInTheBackgroundComesBackEmptyAndLeavesNothingBehind) {
    const std::filesystem::path folder = Devices::Current().dataFolder;
    std::filesystem::create_directories(folder / "art");
    ASSERT_TRUE(Files::Write(folder / "art", "wide.svg",
                             R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)"));
    const std::shared_ptr<GraphicsDevice> device = MakeHeadlessGraphics(folder);
    Bitmap drawing{1, 1};
    Bitmap line{1, 1};
    // Too wide a picture, and a line of no width: SDL meets an error on each thread.
    device->RasteriseInBackground("wide", {1 << 30, 1}, [&](Bitmap bitmap) { drawing = std::move(bitmap); })
        .get();
    device->RasteriseTextInBackground("\u200b", 20, [&](Bitmap bitmap) { line = std::move(bitmap); }).get();
    EXPECT_TRUE(drawing.pixels.empty());
    EXPECT_EQ(line.width, 0);
}

TEST_F(Rendering, AMissingFontIsOneErrorThatNamesIt) {
    Fonts fonts({.fallback = "/no/such.ttc"});
    EXPECT_GT(fonts.Rasterise("a超市", 20).width, 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(TimesLogged("/no/such.ttc"), 1);
}

TEST_F(Rendering, PngFilesComeBackWholeAndBadOnesAreRefused) {
    GraphicsDevice& device = *Devices::Current().graphics;
    const Bitmap apple = device.Rasterise("goods/苹果", {50, 70});
    const std::string png = device.EncodePng(apple);
    // The limit applies to the longer side: 70 lets a 50 by 70 picture through, 69 does not.
    EXPECT_EQ(device.Decode(png, 70).value().pixels, apple.pixels);
    EXPECT_FALSE(device.Decode(png, 69));
    EXPECT_FALSE(device.Decode("<html>", 70));
    EXPECT_FALSE(device.Decode("", 70));
    EXPECT_FALSE(device.Decode(png.substr(0, png.size() / 2), 70));

    // A chunk ahead of the header, which holds 1 x 1 where the size belongs.
    const std::string decoy(
        "\0\0\0\x08"
        "faKe\0\0\0\x01\0\0\0\x01\x17)g\xe5",
        20);
    // The extra chunk goes in right after the 8 bytes of the PNG signature, where the header
    // normally starts; the true 50 by 70 must still be what is judged.
    const std::string disguised = png.substr(0, 8) + decoy + png.substr(8);
    EXPECT_FALSE(device.Decode(disguised, 69));
    EXPECT_EQ(device.Decode(disguised, 70).value().pixels, apple.pixels);
}

TEST_F(Rendering, JpegFilesAreHeldToTheirSizeAndToFewScans) {
    GraphicsDevice& device = *Devices::Current().graphics;
    const std::filesystem::path& folder = Devices::Current().dataFolder;
    std::filesystem::create_directories(folder);
    ASSERT_EQ(IMG_SaveJPG(ViewOf(Bitmap(50, 70)).get(), (folder / "icon.jpg").c_str(), 80), 0);
    std::string jpeg = Files::Read(folder, "icon.jpg").value();
    EXPECT_EQ(device.Decode(jpeg, 70).value().width, 50);
    EXPECT_FALSE(device.Decode(jpeg, 69));
    // The size still fits within 70, so the refusal comes from the many scan markers alone.
    for (int scan = 0; scan < 1000; ++scan) jpeg += "\xff\xda";
    EXPECT_FALSE(device.Decode(jpeg, 70));
}

using WindowEvents = GameTest;

TEST_F(WindowEvents, MouseAndFingerLandOnTheSamePixelOfADenseScreen) {
    // The screen has two pixels for each window unit: the mouse at (320, 180) is at (640, 360)
    // from the top, and 1440 - 360 = 1080 from the bottom. The finger's 0.25 of each side gives
    // the same point.
    Screen::Resize({2560, 1440});
    SDL_Event mouse{};
    mouse.button.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 320;
    mouse.button.y = 180;
    SDL_Event touch{};
    touch.tfinger.type = SDL_FINGERDOWN;
    touch.tfinger.x = touch.tfinger.y = 0.25f;
    SDL_Event focusLost{};
    focusLost.window.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;

    for (const SDL_Event& press : {mouse, touch}) {
        FeedInput(press, {1280, 720});
        Frame();
        EXPECT_TRUE(Input::PointerHeld());
        EXPECT_TRUE(Near(Input::PointerPosition(), Vec2{640, 1080}));
        // Losing the focus lets go of the pointer, which also gives the second press a fresh
        // start.
        FeedInput(focusLost, {1280, 720});
        Frame();
        EXPECT_FALSE(Input::PointerHeld());
    }
}

}  // namespace
}  // namespace shop::desktop
