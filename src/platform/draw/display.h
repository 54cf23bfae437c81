#pragma once

#include "platform/draw/bitmap.h"
#include "platform/draw/draw_list.h"

namespace shop::Display {

/// Turns the scene into triangles, rasterising whatever is not ready yet. The list holds until the next call
/// of anything here.
const DrawList& Build();
/// Rasterises a new scene's hidden graphics too, as `Build` does by itself behind the loader's curtain.
void Prepare();

/// Puts the scene on the screen, unless the screen shows it already. True when it drew.
bool Refresh();
/// Makes the next `Refresh` draw, because the screen has lost its picture.
void Invalidate();

/// The scene as it looks now, at the screen's size, with every picture made sharp, however long that takes.
Bitmap Capture();
/// The same, but for a picture that the screen shows in a softer stand-in while it is being made sharp: so it
/// is in the photo, which then takes no longer than a frame.
Bitmap Photograph();

}  // namespace shop::Display
