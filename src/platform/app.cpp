/*
 * Owns the life of one run: the constructor moves the setup into the run state, Frame advances the
 * subsystems in a fixed order, and the destructor takes the scene down and saves. Quit merely sets
 * a flag, which the caller of Frame reads through HasQuit.
 */
#include "platform/app.h"

#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

struct QuitRequest {
    bool made = false;
};

}  // namespace

Devices& Devices::Current() {
    return RunState<Devices>();
}

App::App(AppSetup setup) {
    RunState<LogSink>() = std::move(setup.log);
    RunState<Devices>() = std::move(setup.devices);
    RunState<Catalog>() = std::move(setup.catalog);
    Random::Game() = Random(setup.seed);
    // The inverted seed gives cosmetic effects a sequence of their own, so their draws do not
    // shift the game's. Both repeat for the same seed.
    Random::Cosmetic() = Random(~setup.seed);
    Screen::Resize(setup.screenSize);
}

App::~App() {
    Scene::DestroyRoots(true);
    Scene::FinishDestruction();
    // Saved last, so that settings changed while objects are being destroyed are kept.
    Prefs::Commit();
}

void App::Frame(double seconds) {
    // Time moves first, so the hooks, due calls and tweens of this frame work with the new time.
    Time::Advance(seconds);
    Input::BeginFrame();
    Scene::RunStartHooks();
    Scene::RunFrameHooks();
    Scheduler::RunDueCalls();
    Tween::AdvanceAll();
    Routine::ResumeAll();
    SceneLoader::Advance();
    // Again, so that nothing made in this frame is drawn before it has started.
    Scene::RunStartHooks();
    Scene::RunLateHooks();
    Physics::UpdateContacts();
    Sounds::Advance();
    // Follows the hooks and contacts, so objects destroyed during the frame are cleared once those
    // passes are over.
    Scene::FinishDestruction();
    Prefs::Commit();
}

void App::Quit() {
    RunState<QuitRequest>().made = true;
}

bool App::HasQuit() {
    return RunState<QuitRequest>().made;
}

}  // namespace shop
