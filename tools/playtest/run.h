#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/folders.h"
#include "desktop/options.h"
#include "platform/app.h"
#include "playtest/play.h"
#include "playtest/stopwatch.h"

namespace shop::playtest {

/// Milliseconds, by the name of a row of `playtest bench`.
using Timings = std::map<std::string, std::vector<double>>;

/// Saves screenshots as <scene>-<mode>-NN-<stage>.png, each stage once.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Add(const std::string& mode, const std::string& stage);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::vector<std::string>> stages_;
};

/// Saves the scene as it looks now.
void SaveScreenshot(const std::filesystem::path& file);

/// What the command line asks of every run.
struct Settings {
    desktop::Options options;
    std::string language;  ///< By its English name; empty for the system's.
    double frameRate = 60;
    bool disturb = false;  ///< One drag in three meets a resize or a loss of focus.
    Album* album = nullptr;
    bool rasterises = false;  ///< Each frame also builds its draw list.
    /// Each frame is put on the screen as the window does it, and now and then compared with a full redraw.
    bool checksDrawing = false;
    Timings* timings = nullptr;  ///< When set, it does so too, and is timed.
};

/// The real game on real preferences, with no window or sound, at a fixed frame rate.
class Run {
public:
    explicit Run(Settings settings, const Case& start = {});

    void Frame();
    /// Logs an error for a screen that differs from a full redraw of what it shows.
    void CheckDrawing();
    /// Ends the run and starts another on the same saved game: at the title, or as the first one began.
    void Restart(bool atTitle = true);

    /// Game seconds of all the frames so far.
    double Seconds() const { return seconds_; }
    /// From now on, as on a computer that is slow for a while. Longer than the clock's longest step of
    /// 0.1 s, a frame would count for more than it lasts in the game.
    void SetFrameLength(double seconds) { frameLength_ = seconds; }
    const Settings& GetSettings() const { return settings_; }

    std::vector<std::string> errors;
    std::vector<std::string> sounds;  ///< Since someone last emptied it.
    std::string benchRow;             ///< Frames also count for this row, when it is not empty.
    Stopwatch::Counts benchCounts = Stopwatch::Counts::Work;  ///< How that row is timed.

private:
    void Launch();
    void TimedFrame(Timings& timings);

    Settings settings_;
    desktop::TemporaryFolder folder_;
    std::int64_t frames_ = 0;
    double seconds_ = 0;
    double frameLength_;
    std::int64_t framesDrawn_ = 0;
    std::string timedScene_;  ///< That of the frame before.
    std::optional<App> app_;
};

}  // namespace shop::playtest
