/*
 * Takes photos through the on-screen buttons and checks the numbered files that a background save
 * leaves in the data folder. An encoder that waits for the test's permission keeps the first save
 * unfinished while other things happen. Tests must release it before they wait for a file, and
 * they run frames meanwhile so that the game can take up the result.
 */
#include "content/kit/photo_mode.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/storage/files.h"
#include "support/game_test.h"
#include "ui/panels/view_item_display.h"

namespace shop::content {
namespace {

/// Encodes nothing until the test lets it, so that a photo is still being saved while the next is asked for.
class HeldEncoder : public FakeGraphics {
public:
    // Blocks the thread that calls it, so encoding has to happen away from the one that runs the
    // test.
    std::string EncodePng(const Bitmap& bitmap) override {
        held_.wait();
        return FakeGraphics::EncodePng(bitmap);
    }
    void LetGo() {
        // A promise can be fulfilled only once, and the fixture's destructor calls this again
        // after a test has done so.
        if (!std::exchange(free_, true)) letGo_.set_value();
    }

private:
    std::promise<void> letGo_;
    // Initialised from `letGo_`, which must therefore stay declared above it.
    std::shared_future<void> held_ = letGo_.get_future().share();
    bool free_ = false;
};

class PhotoSaving : public GameTest {
protected:
    PhotoSaving() {
        Devices::Current().graphics = encoder;
        Build([&] { AddPhotoMode(canvas); });
        ScreenShotManager::Instance()->Show();
        Run(1);
    }
    // Releases a save that is still waiting when a test stops early at a failed assertion.
    ~PhotoSaving() override { encoder->LetGo(); }

    void ShootAndSave() {
        finger.Tap(Scene::FindObject("ShutterBtn"));
        Run(1.6);  // Until the preview is in, and the shutter takes another.
        finger.Tap(Scene::FindObject("SaveBtn"));
        Run(1);
    }
    /// Files are written in the background, so frames go on until `done`, for a few seconds at most.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::optional<std::string> Photo(int number) const {
        const std::string name = Format("photos/photo-{:03}.png", number);
        if (!std::filesystem::exists(folder / name)) return {};
        return Files::Read(folder, name);
    }

    const std::shared_ptr<HeldEncoder> encoder = std::make_shared<HeldEncoder>();
    const std::filesystem::path folder = Devices::Current().dataFolder;
};

TEST_F(PhotoSaving, APhotoAskedForWhileOneIsSavedWaitsItsTurnAndANameTakenMeanwhileIsPassedOver) {
    int saved = 0;
    Scene::Find<PhotoCamera>()->onExported.Add(Counting(saved));
    ShootAndSave();
    // Takes the first number while the first photo is still held in the encoder. The two photos
    // must then become 002 and 003, leaving this file as it is and 004 unused.
    ASSERT_TRUE(Files::Write(folder, "photos/photo-001.png", "another copy's photo"));
    ShootAndSave();
    encoder->LetGo();
    RunUntil([&] { return Photo(3).has_value(); });
    Run(0.1);
    EXPECT_EQ(Photo(1), "another copy's photo");
    EXPECT_TRUE(Photo(2).has_value());
    EXPECT_TRUE(Photo(3).has_value());
    EXPECT_FALSE(Photo(4).has_value());
    EXPECT_EQ(saved, 2);
}

TEST_F(PhotoSaving, APhotoThatCannotBeSavedIsExplainedToAGrownUpWithTheFolder) {
    // A plain file with the folder's name keeps the folder from being created, so the save fails.
    std::ofstream(folder / "photos") << "in the folder's way";
    encoder->LetGo();
    ShootAndSave();
    RunUntil([&] { return !TakeErrors().empty(); });
    Run(1);
    const Ref<SceneObject> note = Scene::FindObject("UnsavedNote");
    EXPECT_TRUE(note->Get<ViewItemDisplay>()->isShowing());
    EXPECT_EQ(Node(note->Find("Card/Place/Path")).Get<Text>()->text, (folder / "photos").string());
    EXPECT_EQ(TimesPlayed("good"), 0);
    finger.Tap(note->Find("Card/Ok"));
    Run(1);
    EXPECT_FALSE(note->Get<ViewItemDisplay>()->isShowing());
}

}  // namespace
}  // namespace shop::content
