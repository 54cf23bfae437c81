#pragma once

#include "content/kit/node.h"
#include "platform/scene/catalog.h"

namespace shop::content {

/// What a shop scene needs for adverts: the bridge, the banner's manager and edge, the `WaitView` and the
/// notice that no video is ready. They share one root, which is created before the rest of the scene and
/// lasts the whole run; so this does nothing, and returns nothing, once an earlier scene has added them.
Node AddAdverts();

/// The overlay of a `RewardBtn`.
void AddRewardLock(Catalog& catalog);

}  // namespace shop::content
