/*
 * Opens the door by zooming its leaves and closes it by returning them to normal, with one sound
 * for both.
 */
#include "game/hall/door_ctrl.h"

#include "foundation/sound/my_play_sound.h"
#include "ui/scale_controller.h"

namespace shop {

void DoorCtrl::Open() {
    MyPlaySound::Play("门", 0);
    for (const auto& leaf : scaleControllers) leaf->ToZoom();
}

void DoorCtrl::Close() {
    MyPlaySound::Play("门", 0);
    for (const auto& leaf : scaleControllers) leaf->ToNormal();
}

}  // namespace shop
