#pragma once

#include "desktop/options.h"
#include "platform/app.h"

namespace shop::desktop {

/// What a run has whether or not there is a window: folders, preferences, language, log and seed. The caller
/// adds the graphics, the speaker and the way to open links.
AppSetup MakeSetup(const Options& options, Catalog catalog);

}  // namespace shop::desktop
