#pragma once

#include "content/kit/node.h"
#include "platform/storage/localization.h"

namespace shop::content {

enum class ButtonColor { Green, Orange, Sky, Pink, Grape, Tomato, Butter };

// Both kinds sink under the finger and click. An icon is named without its folder: "home".
//
//     OnTap(AddRoundButton(card, "Close", "close", ButtonColor::Tomato).At(260, 170), {panel, close});

/// 104 units across.
Node AddRoundButton(Node parent, std::string name, std::string_view icon,
                    ButtonColor color = ButtonColor::Green);
/// 104 units high. Either the icon or the text may be empty; the text is the child "Face/Label".
Node AddWideButton(Node parent, std::string name, std::string_view icon, const Phrase& text = {},
                   ButtonColor color = ButtonColor::Green, float width = 240);

/// The part of a button that sinks, and so the parent for anything else that it shows.
Node FaceOf(Node button);
/// Binds `action` to a button, and returns the button.
Node OnTap(Node button, Callback action);

/// A round button that switches the music on and off.
Node AddMusicButton(Node parent);

}  // namespace shop::content
