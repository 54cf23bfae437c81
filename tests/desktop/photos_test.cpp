/*
 * Takes, saves and shares photos in a small furnished scene, and compares the files' pixels with a
 * capture of the same scene without controls. The buttons start work that ends in the background,
 * so the tests run frames until a file, a sheet or an error turns up and only then assert. File
 * naming by Files::PngWriting, the banner and the zoom are covered as well.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "content/kit/controls.h"
#include "content/kit/photo_mode.h"
#include "content/kit/room.h"
#include "desktop/graphics.h"
#include "platform/draw/display.h"
#include "platform/photo/share_sheet.h"
#include "platform/storage/files.h"
#include "services/adverts/my_ad_manager.h"
#include "support/game_test.h"

namespace shop::desktop {
namespace {

class Photos : public GameTest {
protected:
    Photos() {
        Devices::Current().graphics = MakeHeadlessGraphics(Devices::Current().assetFolder);
        // The same furnishing is used twice, first alone for `bare` and then under the controls,
        // so the two scenes differ in nothing else.
        const auto furnish = [&] {
            content::AddRoom(canvas);
            subject = canvas.Art("Subject", "victory/trophy").At(-100, 40);
        };
        Build(furnish);
        bare = Display::Capture();
        Build([&] {
            furnish();
            content::AddMenu(canvas);
            mode = content::AddPhotoMode(canvas);
            zoom = content::AddPhotoZoom(mode);
        });
        mode->Show();
        Run(1);
    }

    void Tap(std::string_view name) {
        finger.Tap(Scene::FindObject(name));
        Run(2);
    }
    /// Files are written in the background, so frames go on until `done`, for a few seconds at most.
    void RunUntil(const std::function<bool()>& done) {
        // Gives up without a word, so the assertions after a call have to tell whether `done` came
        // true.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
    std::vector<Pixel> PixelsOf(const std::string& name) const {
        // A file that is absent or cannot be decoded gives no pixels, so a comparison with a scene
        // fails instead of throwing. 1280 is the longest side allowed.
        const auto bitmap = Devices::Current().graphics->Decode(Files::Read(folder, name).value_or(""), 1280);
        return bitmap ? bitmap->pixels : std::vector<Pixel>{};
    }

    const std::filesystem::path folder = Devices::Current().dataFolder;
    Node subject;
    Bitmap bare;  ///< The same scene without any controls.
    Ref<ScreenShotManager> mode;
    Ref<ScreenShotScale> zoom;
};

TEST_F(Photos, SavedAndSharedFilesShowTheSceneWithoutItsControls) {
    // If the controls left no trace on the screen, the comparisons with `bare` below would prove
    // nothing.
    ASSERT_FALSE(Display::Capture().pixels == bare.pixels);
    Tap("ShutterBtn");
    // Moved after the shutter, so the shared file must come from the stored shot and not from the
    // scene as it is now.
    subject.At(200, 0);
    Tap("ShareBtn");
    RunUntil([] { return bool(Scene::Find<ShareSheet>()); });
    Run(2);
    EXPECT_TRUE(PixelsOf("shared img.png") == bare.pixels);
    const Ref<ShareSheet> sheet = Scene::Find<ShareSheet>();
    EXPECT_EQ(sheet->subject->text + "|" + sheet->text->text, "Thanks for playing|Enjoy Game!");
    EXPECT_EQ(sheet->file->text, (folder / "shared img.png").string());
    finger.Tap(sheet->Object()->Find("Share/Card/CloseBtn"));
    Run(1);

    // Two taps in a row, and a third once the file is there, must give one file for the one shot.
    finger.Tap(Scene::FindObject("SaveBtn"));
    Tap("SaveBtn");
    RunUntil([&] { return Exists("photos/photo-001.png"); });
    Run(1);
    Tap("SaveBtn");
    EXPECT_FALSE(Exists("photos/photo-002.png"));
    Tap("ShutterBtn");
    Tap("SaveBtn");
    RunUntil([&] { return Exists("photos/photo-002.png"); });
    EXPECT_TRUE(PixelsOf("photos/photo-001.png") == bare.pixels);
    EXPECT_FALSE(PixelsOf("photos/photo-002.png") == bare.pixels);

    zoom->CaptureScreenshot();
    EXPECT_TRUE(PixelsOf("Photo.png") == Display::Capture().pixels);
}

TEST_F(Photos, AFileThatCannotBeWrittenIsAnErrorAndNeverCalledSavedOrShared) {
    // A plain file holds the name of the folder that saving needs, and the cache folder points at
    // it too, so neither photo can be written.
    std::ofstream(folder / "photos") << "in the folder's way";
    Devices::Current().cacheFolder = folder / "photos";
    Tap("ShutterBtn");
    Tap("ShareBtn");
    Tap("SaveBtn");
    RunUntil([&] { return TimesLogged("cannot write") == 2; });
    Run(1);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_FALSE(Scene::Find<ShareSheet>());
    EXPECT_EQ(TimesPlayed("good"), 0);
}

TEST_F(Photos, AFileAlreadyAtTheNameIsReplacedOrPassedOverAndNoDraftIsLeft) {
    const auto finish = [&](Files::PngWriting& writing) {
        std::optional<bool> finished;
        // Finished holds nothing while the writing goes on and then tells whether it succeeded. If
        // the wait runs out, `finished` stays empty and does not equal true.
        RunUntil([&] { return (finished = writing.Finished()).has_value(); });
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".part");
        return finished;
    };
    ASSERT_TRUE(Files::Write(folder, "taken.png", "another copy's photo"));
    Files::PngWriting replacing;
    replacing.Begin(folder, "taken.png", bare);
    EXPECT_EQ(finish(replacing), true);
    EXPECT_TRUE(PixelsOf("taken.png") == bare.pixels);

    const auto name = [](int number) { return Format("series/{}.png", number); };
    // The first free number is taken, gaps included: with 1, 2 and 4 there, the photo becomes 3,
    // and with only 2 there it becomes 1.
    for (const auto& [taken, written] :
         {std::pair{std::vector<int>{}, 1}, {{1, 2}, 3}, {{1, 2, 4}, 3}, {{2}, 1}}) {
        std::filesystem::remove_all(folder / "series");
        for (const int number : taken)
            ASSERT_TRUE(Files::Write(folder, name(number), "another copy's photo"));
        Files::PngWriting numbering;
        numbering.Begin(folder, name, bare);
        EXPECT_EQ(finish(numbering), true);
        EXPECT_TRUE(PixelsOf(name(written)) == bare.pixels) << written;
        for (const int number : taken) EXPECT_EQ(Files::Read(folder, name(number)), "another copy's photo");
    }
}

TEST_F(Photos, TwoShotsASecondApartAreOneAndNothingIsSharedBeforeTheFirst) {
    mode->ShareImg();
    Frame();
    EXPECT_FALSE(Scene::Find<ShareSheet>());
    int captures = 0;
    mode->screenshotTaker->onCaptureEnd.Add(Counting(captures));
    // The second call comes too soon after the first shot and takes none; the third, one more
    // Run(1) later, does.
    for (const int expected : {1, 1, 2}) {
        mode->ShowPreview();
        Run(1);
        EXPECT_EQ(captures, expected);
    }
}

TEST_F(Photos, TheBannerComesBackHoweverTheModeIsLeft) {
    Node::RootCanvas("Adverts").Add<MyADManager>()->isAutoShowBanner = false;
    Tap("LeavePhotosBtn");
    mode->Show();
    SceneLoader::Load("Microphone");
    Run(3);
    // Leaving shows the banner, Show hides it, and loading another scene with the mode still on
    // shows it again.
    EXPECT_EQ(adPlugin->calls, (std::vector<std::string>{"ShowBanner", "HideBanner", "ShowBanner"}));
}

TEST_F(Photos, AFingerGoingUpZoomsInAsFarAsItGoes) {
    const Node backdrop = canvas.Child("Backdrop");
    zoom->peopleTrans = {subject};
    zoom->bgTrans = {backdrop};
    zoom->ItemArray = {{subject, canvas.Child("Far"), canvas.Child("Near").At(100, 0)}};
    finger.Drag(Vec2{640, 100}, Vec2{640, 200});
    EXPECT_TRUE(Near(subject->LocalScale(), {0.91f, 0.91f, 1}));
    EXPECT_TRUE(Near(backdrop->LocalScale(), {0.585f, 0.585f, 1}));
    // 0.7 of the way from Far at 0 to Near at 100 is 70 canvas units, or 0.7 in world units.
    EXPECT_TRUE(Near(subject->Position(), {0.7f, 0, 0}));
    EXPECT_NEAR(zoom->scaleSlider->Value(), 0.7f, 0.001f);
    // Five times the drag stops at exactly 1, from which one tap of the button takes 0.25.
    finger.Drag(Vec2{640, 100}, Vec2{640, 600});
    EXPECT_EQ(zoom->scaleValue, 1);
    Tap("ZoomOutBtn");
    EXPECT_EQ(zoom->scaleValue, 0.75f);
}

}  // namespace
}  // namespace shop::desktop
