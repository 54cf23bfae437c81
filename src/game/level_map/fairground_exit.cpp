/*
 * Watches the back key every frame and cancels scheduled calls before loading the map.
 */
#include "game/level_map/fairground_exit.h"

#include "platform/platform.h"

namespace shop {

void FairgroundExit::Leave() {
    Scheduler::CancelAll();
    SceneLoader::Load(kScene);
}

void FairgroundExit::OnFrame() {
    if (Input::KeyWentDown(Key::Back)) Leave();
}

}  // namespace shop
