#pragma once

#include "content/kit/node.h"
#include "game/minigames/repairs/screw_anims.h"
#include "game/minigames/repairs/screw_pack.h"

namespace shop::content {

/// Gives a screw its two pictures, `picture` and "<picture>_side", and the patch that is rubbed to turn it.
void DressScrew(Ref<ScrewAnim> screw, std::string_view picture, bool tightens);

/// A screwdriver that stays hidden until it is shown, and four screws that it takes out or drives in.
struct ScrewPack {
    Ref<LuoSiDaoTotalCtrl> control;
    Ref<DragItem> screwdriver;
};

/// The screws are at the corners of `size`, about the middle of `parent`.
ScrewPack AddScrewPack(Node parent, std::string name, Vec2 size, Vec2 screwdriverAt, bool tightens);

/// An open toolbox, 250 by 200.
void AddToolbox(Node parent, Vec2 at);

}  // namespace shop::content
