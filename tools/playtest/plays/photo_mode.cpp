/*
 * Plays the camera wherever it is opened, as IsOpen and not a scene's name decides when. Move
 * tells the stages apart by the button that can be touched: share card, preview, viewfinder, and
 * otherwise the way out. One photo is taken, shared and then saved, over several calls.
 * WatchCheers meanwhile reports effects still playing over the open camera.
 */
#include "foundation/scene_helpers.h"
#include "interaction/effects/particle_manager.h"
#include "platform/devices.h"
#include "playtest/player.h"
#include "services/photos/screenshot_manager.h"
#include "ui/panels/view_display.h"

namespace shop::playtest {
namespace {

/// The file is written in the background.
void AwaitFile(Player& player, const std::filesystem::path& file) {
    // Waits for work outside the scene, so the condition looks at the disk and not at anything on
    // screen.
    player.AwaitBackground(file.string() + " to be written", [&] { return std::filesystem::exists(file); });
}

// Tries both ways to zoom, the slider and a stroke across the picture itself, and then the button.
void Zoom(Player& player) {
    const Ref<SceneObject> slider = player.Find("Zoom/Slider");
    player.Drag(slider, {slider, {0, -140}});
    player.Shot("zoomed-out");
    const Ref<SceneObject> picture = player.Find("Viewfinder");
    player.Drag({picture, {0, -270}}, {picture, {0, 270}});
    player.Shot("zoomed-in");
    player.TryTap("ZoomOutBtn");
}

void Move(Player& player) {
    player.Wait(1);
    // Asked before SaveBtn, so an open share card is closed before the preview goes on.
    if (player.Touchable("Share/Card/CloseBtn")) {
        player.Shot("share");
        player.TryTap("Share/Card/CloseBtn");
    } else if (player.Touchable("SaveBtn")) {
        player.Shot("preview");
        // Sharing comes first and only once. The return leaves the preview open, and a later call
        // that finds SaveBtn again goes on to save.
        if (player.Once("share") && player.TryTap("ShareBtn")) {
            AwaitFile(player, Devices::Current().cacheFolder / "shared img.png");
            return;
        }
        player.TryTap("SaveBtn");
        AwaitFile(player, Devices::Current().dataFolder / "photos/photo-001.png");
        player.Wait(1);
        player.Shot("saved");
    } else if (player.Touchable("ShutterBtn") && player.Once("photo")) {
        // Once the photo has been taken, a viewfinder that shows again falls through to
        // LeavePhotosBtn.
        player.Shot("viewfinder");
        if (player.Find("Zoom/Slider")) Zoom(player);
        player.TryTap("ShutterBtn");
    } else {
        player.TryTap("LeavePhotosBtn");
    }
}

bool IsOpen(Player&) {
    const Ref<ScreenShotManager> mode = ScreenShotManager::Instance();
    // Without a manager the camera counts as closed.
    return mode && mode->Object()->Get<ViewDisplay>()->isShowing();
}

/// The effects that cheered the child on, which would fly over the camera's controls, are over as it opens.
void WatchCheers(Player& player) {
    const Ref<ParticleManager> cheers = player.Find<ParticleManager>();
    if (!cheers || !IsOpen(player)) return;
    // Only direct children of the canvas are looked at, and only those with a DestroyByTime and a
    // playing ParticleSystem are reported.
    for (const Ref<SceneObject>& effect : cheers->canvas->Object()->Children()) {
        const Ref<ParticleSystem> flying = effect->Get<ParticleSystem>();
        if (effect->Get<DestroyByTime>() && flying && flying->IsPlaying() &&
            player.Once("cheers over the camera"))
            Log::Error(Format("{} flies over the camera's controls", effect->name));
    }
}

const Registration kPhotoMode(Play{.when = IsOpen, .move = Move, .watch = WatchCheers, .cases = {}});

}  // namespace
}  // namespace shop::playtest
