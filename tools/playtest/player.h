#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "playtest/finger.h"
#include "playtest/play.h"
#include "playtest/sight.h"
#include "playtest/stopwatch.h"

namespace shop::playtest {

class Run;

/// The player cannot get on.
class Stuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What `days` and `monkey` report. The plays fill it in.
struct Tally {
    int days = 0;
    int customers = 0;
    std::set<std::string> cleaning;  ///< The morning tasks met.
    int gold = 0;
    std::optional<std::int64_t> worth;  ///< The saved coins, with the price of all that they have bought.
};

/// Plays the game: it may look at anything, but acts only through the pointer and the keys.
class Player : public Finger, public Sight {
public:
    /// Game seconds without a new scene, stage, customer or day after which the player is stuck.
    static constexpr double kPatience = 300;

    explicit Player(Run& run, const Case& start = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Each of these acts only if the thing can be touched now, and says whether it did. So a move can be a
    // list: `if (player.TryTap("Close")) return;`.
    bool TryTap(Ref<SceneObject> object);
    bool TryTap(std::string_view path) { return TryTap(Touchable(path)); }
    bool TryDrag(Ref<SceneObject> object, const Spot& to, double seconds = 0.4);

    /// Closes the window and opens the game again, at the title. It cuts the move short.
    void Restart();
    /// Opens the game again at the scene that `--scene` names, unless there is none or it is open.
    void ReturnToFirstScene();
    /// Gives the window another size, or takes the focus from it.
    void DisturbWindow();
    /// Plays on in frames of this length, as on a computer that is slow for a while; none goes back to the
    /// run's own rate.
    void SlowDown(std::optional<double> frameSeconds);

    /// Runs frames until `holds`. Throws `Stuck`, naming `what` it waited for, after `seconds`.
    void WaitUntil(std::string_view what, const std::function<bool()>& holds, double seconds = 20);
    /// The same, but says whether it came to hold.
    bool WaitFor(const std::function<bool()>& holds, double seconds);
    /// `WaitUntil` for work on another thread, which takes time on the wall as well as frames: here frames go
    /// by far faster than their time.
    void AwaitBackground(std::string_view what, const std::function<bool()>& holds);

    /// Marks a stage of the scene, and under `--shots` saves its picture. Only the first call for a stage
    /// counts.
    void Shot(const std::string& stage);
    /// True the first time it is asked about `what` on this visit to the scene.
    bool Once(const std::string& what);
    /// Under `playtest bench`, the frames of `gesture` also make up a row of that name, timed by `counts`.
    void Timed(const std::string& row, const std::function<void()>& gesture,
               Stopwatch::Counts counts = Stopwatch::Counts::Work);

    /// Game seconds since the run began, restarts included.
    double Seconds() const;
    /// The case being played; an empty one in `days` and `monkey`.
    const Case& CurrentCase() const { return case_; }
    /// The scenes visited so far, without the loading scene; the last is the open one.
    const std::vector<std::string>& Visited() const { return visited_; }
    /// The player's own generator: drawing from the game's would change the day.
    Random& Chance() { return chance_; }

    /// Makes the moves of whichever scene is open until `done`, which is never asked during a change of
    /// scene.
    void PlayUntil(const std::function<bool()>& done);

    Tally tally;

private:
    void Frame();
    void DisturbSomeDrags();
    void MakeMove();
    void NoteProgress();
    const Play& ChoosePlay();

    Run& run_;
    Case case_;
    Random chance_;
    std::vector<std::string> visited_;
    std::set<std::string> onThisVisit_;
    bool loading_ = false;
    bool inMove_ = false;
    std::optional<double> disturbanceAt_;
    int countedSoFar_ = 0;
    double lastProgress_ = 0;
};

}  // namespace shop::playtest
