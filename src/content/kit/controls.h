#pragma once

#include "content/kit/node.h"
#include "foundation/title/back_key.h"
#include "ui/buttons/button_package.h"
#include "ui/progress_bar.h"

namespace shop::content {

/// The scene's bar, which drops in at the top centre: 460 by 80 units, with its middle 56 from the edge.
Ref<ProgressBar> AddProgressBar(Node canvas);

/// The way to the fairground also takes the back key.
enum class MenuExits { HallAndTitle, FairgroundAndTitle, TitleOnly };

/// The menu, in the top left 130 units. It folds out downwards, with its exits and the music button. Its home
/// button asks first where leaving would undo some of the day, and so does a back key that leaves the game.
Ref<ButtonPackage> AddMenu(Node canvas, MenuExits exits = MenuExits::HallAndTitle);

/// Gives the back key its meaning. Every scene needs one, unless it has a way to the fairground.
Node AddBackKey(BackActionType action = BackActionType::BackToMap);

/// Starts "title", "hall", "games" or "wardrobe" with the scene.
Node AddMusic(std::string tune);

}  // namespace shop::content
