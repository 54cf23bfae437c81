/*
 * Runs the game without a window by stepping an App one fixed frame length at a time. The
 * constructor launches the app, stores the case's preferences, prepares the case and only then
 * opens the first scene. Launch replaces the devices with headless ones and routes errors and
 * sound names into the run's public lists. Depending on the settings, a frame is also timed,
 * compared with a full redraw or turned into a draw list.
 */
#include "playtest/run.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include "content/adverts/card_ad_plugin.h"
#include "content/content.h"
#include "desktop/graphics.h"
#include "desktop/mixer_speaker.h"
#include "desktop/setup.h"
#include "platform/audio/microphone.h"
#include "platform/draw/display.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "playtest/stopwatch.h"
#include "services/store/privacy_policy.h"

namespace shop::playtest {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kDefaultSeed = 1;
/// Comparing every frame would take most of the run.
constexpr int kFramesDrawnBetweenChecks = 8;

/// Notes what would be heard, and misses a file as the real speaker does.
class Listener : public desktop::SilentSpeaker {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}

    void PlayEffect(std::string_view group, float, int) override {
        Expect("sounds", group);
        // Noted even when the file is missing, since Expect only logs an error.
        heard_.emplace_back(group);
    }
    void PlayTune(std::string_view tune) override { Expect("music", tune); }

private:
    static void Expect(const char* folder, std::string_view name) {
        const fs::path file = Devices::Current().assetFolder / folder / Format("{}.ogg", name);
        if (!fs::exists(file)) Log::Error(Format("cannot load {}", file.string()));
    }

    std::vector<std::string>& heard_;
};

// The type held by the variant picks the setter, so exactly one of the three tests can succeed.
void Store(const std::string& key, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) Prefs::SetText(key, *text);
}

}  // namespace

// Stages are numbered within a series of one scene and mode, in the order they first appear. The
// first stage "mended" of TrolleyRepair without a mode becomes TrolleyRepair-plain-01-mended.png.
void Album::Add(const std::string& mode, const std::string& stage) {
    const std::string series = Format("{}-{}", Scene::Name(), mode.empty() ? "plain" : mode);
    std::vector<std::string>& stages = stages_[series];
    if (std::ranges::find(stages, stage) != stages.end()) return;
    // Counted before saving, so a picture that could not be written is not tried again.
    stages.push_back(stage);
    std::string name = Format("{}-{:02}-{}.png", series, stages.size(), stage);
    // A slash in a scene, mode or stage name would otherwise point into another folder.
    std::ranges::replace(name, '/', '_');
    // Keeps create_directories from throwing; if the folder is missing, SaveScreenshot logs that
    // it cannot write.
    std::error_code reportedOnSaving;
    fs::create_directories(folder_, reportedOnSaving);
    SaveScreenshot(folder_ / name);
}

void SaveScreenshot(const fs::path& file) {
    const std::string png = Devices::Current().graphics->EncodePng(Display::Capture());
    std::ofstream out(file, std::ios::binary);
    // Flushed inside the test, because a failure to write buffered bytes would otherwise show only
    // when the stream closes, unnoticed.
    if (!(out << png << std::flush)) Log::Error(Format("cannot write {}", file.string()));
}

Run::Run(Settings settings, const Case& start)
    : settings_(std::move(settings)), frameLength_(1 / settings_.frameRate) {
    // A reference into settings_, so the folder and seed chosen here also hold for the launches
    // that Restart makes.
    desktop::Options& options = settings_.options;
    if (options.dataFolder.empty()) options.dataFolder = folder_.Path();
    if (!options.seed) options.seed = kDefaultSeed;
    Launch();
    // A scene but the title is played on a computer where a grown-up accepted the privacy notice before.
    if (!options.scene.empty() && options.scene != "Start") Prefs::SetInt(PrivacyPolicyView::kConsentKey, 1);
    // Stored after the consent, so a case can override it, and before prepare, which has the last
    // word.
    for (const auto& [key, value] : start.prefs) Store(key, value);
    if (start.prepare) start.prepare();
    content::OpenFirstScene(options.scene, options.mode);
}

void Run::Frame() {
    // Frames and seconds go on counting after the game has quit.
    ++frames_;
    seconds_ += frameLength_;
    if (App::HasQuit()) return;
    if (settings_.timings) {
        TimedFrame(*settings_.timings);
    } else {
        app_->Frame(frameLength_);
        if (settings_.checksDrawing) {
            // Only frames that drew something advance the counter, so the comparison falls on the
            // 8th, 16th and 24th of those.
            if (Display::Refresh().drew && ++framesDrawn_ % kFramesDrawnBetweenChecks == 0) CheckDrawing();
        } else if (settings_.rasterises) {
            Display::Build();
        }
    }
}

void Run::CheckDrawing() {
    GraphicsDevice& device = *Devices::Current().graphics;
    const Bitmap screen = device.Screenshot();
    const Bitmap redrawn = device.Capture(Display::Shown());
    // Sizes come first, because the count below indexes both bitmaps with the same positions.
    if (screen.width != redrawn.width || screen.height != redrawn.height) {
        return Log::Error(Format("the screen is {} x {} and a full redraw {} x {}", screen.width,
                                 screen.height, redrawn.width, redrawn.height));
    }
    const auto [first, firstRedrawn] = std::ranges::mismatch(screen.pixels, redrawn.pixels);
    if (first == screen.pixels.end()) return;
    // The position in the pixel list gives column and row: with a width of 100, index 250 is
    // reported as 50, 2.
    const auto index = static_cast<int>(first - screen.pixels.begin());
    const auto count =
        std::ranges::count_if(std::views::iota(std::size_t{0}, screen.pixels.size()),
                              [&](std::size_t i) { return screen.pixels[i] != redrawn.pixels[i]; });
    Log::Error(Format("{} pixels of the screen differ from a full redraw, the first at {}, {}", count,
                      index % screen.width, index / screen.width));
}

// The case's preferences and prepare are not applied again, so the new app starts from what the
// data folder holds. The frame count, the seconds, the errors and the sounds carry on from before.
void Run::Restart(bool atTitle) {
    app_.reset();
    Launch();
    if (atTitle) return content::OpenFirstScene();
    content::OpenFirstScene(settings_.options.scene, settings_.options.mode);
}

void Run::Launch() {
    AppSetup setup = desktop::MakeSetup(settings_.options, content::MakeCatalog());
    Devices& devices = setup.devices;
    devices.graphics = desktop::MakeHeadlessGraphics(devices.assetFolder);
    devices.speaker = std::make_shared<Listener>(sounds);
    devices.microphones = std::make_shared<Microphones>();
    devices.adPlugin = std::make_shared<content::CardAdPlugin>(settings_.options.placeholderAdverts);
    // As on a computer without a browser, where no link opens.
    devices.openLink = [](const std::string& link) {
        Log::Info(Format("would open {}", link));
        // The answer is set before the future is handed out, so whoever asks for it does not wait.
        std::promise<bool> answer;
        answer.set_value(false);
        return answer.get_future();
    };
    if (!settings_.language.empty()) devices.systemLanguage = settings_.language;
    // Copies the previous writer into print before replacing it, so messages still reach it. The
    // function keeps this, and the Listener a reference to sounds, so the Run must stay where it
    // is while the app lives.
    setup.log.write = [this, print = setup.log.write](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
        print(level, message);
    };
    app_.emplace(std::move(setup));
    // With no scene remembered, the first frame after a launch counts as a load.
    timedScene_.clear();
}

// A frame that ends in another scene than the one before goes to "load" alone. Going from Start to
// Map, the first Map frame is a load; the next goes to "frame", "frame Map" and the bench row, if
// one is set.
void Run::TimedFrame(Timings& timings) {
    const Stopwatch stopwatch;
    const Stopwatch wall(Stopwatch::Counts::Wall);
    app_->Frame(frameLength_);
    // A case skips the loader, which would have prepared its scene. Nothing prepares the title.
    if (frames_ == 1 && Scene::Name() != "Start") Display::Prepare();
    Display::Build();
    // Read before the bookkeeping, so that filling the rows does not count as work of the frame.
    const double time = stopwatch.Milliseconds();
    const std::string scene = std::exchange(timedScene_, Scene::Name());
    if (scene != Scene::Name()) return timings["load"].push_back(time);
    timings["frame"].push_back(time);
    timings["frame " + scene].push_back(time);
    if (!benchRow.empty())
        timings[benchRow].push_back(benchCounts == Stopwatch::Counts::Wall ? wall.Milliseconds() : time);
}

}  // namespace shop::playtest
