#pragma once

#include "platform/draw/bitmap.h"
#include "platform/draw/draw_list.h"

namespace shop::Display {

/// Turns the scene into triangles, rasterising whatever is not ready yet. The list holds until the next call
/// of anything here.
const DrawList& Build();
/// Rasterises a new scene's hidden graphics too, as `Build` does by itself behind the loader's curtain.
void Prepare();

/// What `Refresh` did.
struct Refreshed {
    bool drew = false;
    float farthestMove = 0;  ///< Pixels: how far anything on the screen has moved since it was last drawn.
};

/// Draws again the parts of the screen where the scene has changed since it was last shown.
Refreshed Refresh();
/// Makes the next `Refresh` draw, because the screen has lost its picture.
void Invalidate();
/// What the screen shows, as the last `Refresh` left it.
const DrawList& Shown();

/// The scene as it looks now, at the screen's size, with every picture made sharp, however long that takes.
Bitmap Capture();
/// The same, but for a picture that the screen shows in a softer stand-in while it is being made sharp: so it
/// is in the photo, which then takes no longer than a frame.
Bitmap Photograph();

}  // namespace shop::Display
