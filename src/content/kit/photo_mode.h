#pragma once

#include "content/kit/node.h"
#include "platform/scene/catalog.h"
#include "services/photos/screenshot_manager.h"
#include "services/photos/screenshot_scale.h"

namespace shop::content {

/// Screenshot mode: a viewfinder, its shutter, and the preview from which a photo is saved or shared.
/// Whatever is sorted among the controls, or in front of them, stays out of the photos.
Ref<ScreenShotManager> AddPhotoMode(Node canvas);
/// Gives it a slider and a touch area. The scene says what they move and scale.
Ref<ScreenShotScale> AddPhotoZoom(Ref<ScreenShotManager> mode);

/// Makes `node` vanish while the mode is open.
Node HideForPhotos(Node node);
/// Makes `node` appear only then.
Node ShowForPhotos(Node node);

/// The card that `ShareSheet` opens.
void AddShareSheet(Catalog& catalog);

}  // namespace shop::content
