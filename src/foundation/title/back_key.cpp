/*
 * Answers the back key with the action chosen for the scene: loading the map or the title, or
 * offering to leave the game. The offer depends on a flag that belongs to the run, not to a scene.
 */
#include "foundation/title/back_key.h"

#include <utility>

#include "platform/ads/native_ad_plugin.h"

namespace shop {
namespace {

struct ExitAttempts {
    bool noneYet = true;
};

}  // namespace

void BackBtnAction::ShowExit() {
    Log::Info("Ombrel ShowExit");
    NativeAdPlugin::Current().ShowExit();
}

void BackBtnAction::OnFrame() {
    if (!Input::KeyWentDown(Key::Back)) return;
    switch (backActionType) {
        case BackActionType::ExitGame: OfferToLeave(); break;
        case BackActionType::BackToMap: SceneLoader::Load("Map"); break;
        case BackActionType::BackToStart: SceneLoader::Load("Start"); break;
    }
}

void BackBtnAction::OfferToLeave() const {
    // Reads and clears the flag in one step, so a second press goes on to beforeExit or ShowExit,
    // even in another scene.
    if (std::exchange(GameSceneRunManager::IsFirstClickExitBtn(), false)) {
        Log::Info("Ombrel ShowCommon");
        NativeAdPlugin::Current().ShowCommon();
    } else if (beforeExit) {
        beforeExit();
    } else {
        ShowExit();
    }
}

bool& GameSceneRunManager::IsFirstClickExitBtn() {
    return RunState<ExitAttempts>().noneYet;
}

}  // namespace shop
