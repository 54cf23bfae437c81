#pragma once

#include "content/kit/node.h"

// What a scene uses to guide and cheer the child. None of it catches touches, and all of it is drawn in
// front of the scene wherever it stands in the hierarchy.

namespace shop::content {

/// All four of the below, which is what most scenes want.
void AddFeedback(Node canvas);

/// The `Guide`: hand, rings and arrows.
void AddHints(Node canvas);
/// The `ParticleManager`, in the middle of the screen, with every effect.
void AddEffectSpawner(Node canvas);
/// The `MarkDisplayEffect` and the `MarkDisplayEffect2`.
void AddRewardStars(Node canvas);
/// The `WordFlowEffectManager`. Its words sink a little, as from a display at the top; "up" words rise.
void AddFloatingWords(Node canvas);

/// Gold rings that spread from the middle of `parent` while the returned object is active.
Node AddRipples(Node parent);

}  // namespace shop::content
