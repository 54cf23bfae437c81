#pragma once

#include "content/kit/node.h"
#include "ui/panels/view_item_display.h"
#include "ui/progress_bar.h"

namespace shop {

/// The scene's progress bar, with nothing to draw.
inline void AddPlainProgressBar(content::Node canvas) {
    const content::Node root = canvas.Child("ProgressBar");
    root.Add<ViewItemDisplay>();
    const Ref<ProgressBar> bar = root.Add<ProgressBar>();
    bar->IsInstance = true;
    bar->slider = root.Add<Slider>();
}

}  // namespace shop
