/*
 * Plays the game by asking the registered plays for one move after another until the caller's
 * condition holds. Gestures run their frames through Frame, which also reopens a closed game,
 * records arrivals in scenes and calls the watchers. If the scene begins to change during a move,
 * Frame throws SceneIsChanging to break the move off, and MakeMove catches it. Too long without
 * progress ends in Stuck, to which PlayUntil adds the scene's name.
 */
#include "playtest/player.h"

#include <chrono>
#include <thread>

#include "platform/draw/display.h"
#include "playtest/run.h"

namespace shop::playtest {
namespace {

/// How long the player looks on after a move that did nothing.
constexpr double kGlance = 0.2;

/// Ends a move whose scene is going. Not a `std::exception`, since it is no failure.
struct SceneIsChanging {};

bool IsFor(const Play& play, const std::string& scene) {
    return play.scene.empty() || play.scene == scene;
}

}  // namespace

Player::Player(Run& run, const Case& start)
    : Finger([this] { Frame(); }),
      run_(run),
      case_(start),
      chance_(run.GetSettings().options.seed.value_or(0) + 1),
      visited_{Scene::Name()} {}

bool Player::TryTap(Ref<SceneObject> object) {
    if (!CanTouch(object)) return false;
    Tap(Reach(object).value());
    return true;
}

bool Player::TryDrag(Ref<SceneObject> object, const Spot& to, double seconds) {
    if (!CanTouch(object)) return false;
    Drag(Reach(object).value(), to, seconds);
    return true;
}

void Player::Restart() {
    App::Quit();
    Frame();
}

void Player::ReturnToFirstScene() {
    const std::string& first = run_.GetSettings().options.scene;
    if (first.empty() || first == Scene::Name()) return;
    run_.Restart(false);
    loading_ = true;  // The next frame counts as an arrival.
    Frame();
}

void Player::DisturbWindow() {
    constexpr glm::ivec2 kSizes[] = {{1280, 720},  {1024, 768}, {1680, 720},
                                     {1920, 1080}, {640, 360},  {720, 1000}};
    // As the window does, whose picture may be lost with its focus.
    Display::Invalidate();
    if (chance_.Int(0, 1) == 0) return Input::FeedFocusLost();
    Screen::Resize(kSizes[chance_.Index(std::size(kSizes))]);
}

void Player::SlowDown(std::optional<double> frameSeconds) {
    // Without a value, frames go back to their usual length, such as 1/60 s at 60 a second.
    run_.SetFrameLength(frameSeconds.value_or(1 / run_.GetSettings().frameRate));
}

double Player::Seconds() const {
    return run_.Seconds();
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& holds, double seconds) {
    if (!WaitFor(holds, seconds)) throw Stuck(Format("waited {} s for {}", seconds, what));
}

void Player::AwaitBackground(std::string_view what, const std::function<bool()>& holds) {
    // A share of each frame's time, so that the wait lasts as long on the wall at any frame rate.
    const auto pause = std::chrono::duration<double>(0.3 / run_.GetSettings().frameRate);
    // The condition is asked about once a frame, so at 60 frames a second each pause is 5 ms, and
    // a second of the run takes at least 0.3 s on the wall.
    WaitUntil(what, [&] {
        std::this_thread::sleep_for(pause);
        return holds();
    });
}

bool Player::WaitFor(const std::function<bool()>& holds, double seconds) {
    // The condition is asked before the time, so one that holds already costs no frame, and one
    // that comes true in the last frame still counts.
    for (const double end = run_.Seconds() + seconds; !holds(); Frame()) {
        if (run_.Seconds() >= end) return false;
    }
    return true;
}

void Player::Shot(const std::string& stage) {
    // Only the first call for a stage on each visit counts as progress, so a play that repeats a
    // stage for ever is still found to be stuck.
    if (!Once("stage " + stage)) return;
    NoteProgress();
    if (run_.GetSettings().checksDrawing) run_.CheckDrawing();
    if (Album* album = run_.GetSettings().album) {
        album->Add(run_.GetSettings().options.mode, case_.label.empty() ? stage : case_.label + "-" + stage);
    }
}

bool Player::Once(const std::string& what) {
    return onThisVisit_.insert(what).second;
}

void Player::Timed(const std::string& row, const std::function<void()>& gesture, Stopwatch::Counts counts) {
    run_.benchRow = row;
    run_.benchCounts = counts;
    gesture();
    // Not reached when the scene changes during the gesture; MakeMove clears the row then.
    run_.benchRow.clear();
}

void Player::PlayUntil(const std::function<bool()>& done) {
    NoteProgress();
    try {
        do {
            Frame();
            // Goes on to the loop's condition, so a load that never ends runs out of patience too.
            if (loading_) continue;
            if (done()) return;
            MakeMove();
        } while (run_.Seconds() - lastProgress_ < kPatience);
        throw Stuck(Format("no progress for {} s", kPatience));
    } catch (const std::exception& failure) {
        // A failure thrown out of a move skips the reset at the end of MakeMove.
        inMove_ = false;
        Shot("stuck");
        throw Stuck(Format("in {}: {}", Scene::Name(), failure.what()));
    }
}

void Player::Frame() {
    run_.Frame();
    run_.sounds.clear();
    if (run_.GetSettings().disturb) DisturbSomeDrags();
    // A child who closes the game opens it again.
    const bool restarted = App::HasQuit();
    if (restarted) run_.Restart();

    const bool wasLoading = std::exchange(loading_, SceneLoader::IsLoading());
    // An arrival is the first frame after loading ends, or a restart. It clears what Once
    // remembers, so stages count afresh.
    if (restarted || (wasLoading && !loading_)) {
        visited_.push_back(Scene::Name());
        onThisVisit_.clear();
        NoteProgress();
    }
    for (const Play& play : AllPlays()) {
        if (play.watch && IsFor(play, Scene::Name())) play.watch(*this);
    }
    const int counted = tally.days + tally.customers;
    if (std::exchange(countedSoFar_, counted) != counted) NoteProgress();

    // The throws come last, once the visit, the watchers and the tally are dealt with. Gestures
    // made outside MakeMove, such as a monkey's, are not cut short.
    if (!inMove_) return;
    if (loading_ || restarted) throw SceneIsChanging{};
    // Checked here as well as in PlayUntil, since a single move may run many frames.
    if (run_.Seconds() - lastProgress_ > kPatience) throw Stuck(Format("no progress for {} s", kPatience));
}

void Player::DisturbSomeDrags() {
    // About one press in three gets a disturbance, 0.1 to 0.45 s after it begins. Lifting the
    // finger sooner cancels it.
    if (Input::PointerWentDown() && chance_.Int(1, 3) == 1)
        disturbanceAt_ = Seconds() + chance_.Float(0.1f, 0.45f);
    if (!Input::PointerHeld()) disturbanceAt_.reset();
    if (!disturbanceAt_ || Seconds() < *disturbanceAt_) return;
    disturbanceAt_.reset();
    DisturbWindow();
}

void Player::MakeMove() {
    const double start = run_.Seconds();
    try {
        inMove_ = true;
        ChoosePlay().move(*this);
        // A move that ran no frame leaves the clock where it was; without this wait, a play that
        // just returns would be asked again after a single frame.
        if (run_.Seconds() == start) Wait(kGlance);
    } catch (const SceneIsChanging&) {
        // The move may have been broken off between Down and Up, which would leave the finger held
        // in the next scene.
        Input::FeedUp();
        run_.benchRow.clear();
    }
    inMove_ = false;
}

void Player::NoteProgress() {
    lastProgress_ = run_.Seconds();
}

const Play& Player::ChoosePlay() {
    // The first match wins, so the order of AllPlays lets a play for any scene come before the
    // scene's own.
    for (const Play& play : AllPlays()) {
        if (play.move && IsFor(play, Scene::Name()) && (!play.when || play.when(*this))) return play;
    }
    throw Stuck("no play knows what to do here");
}

}  // namespace shop::playtest
