#pragma once

namespace shop {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutQuint,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// How far along a change is when `share` of its time has passed.
float Ease(Easing easing, float share);

}  // namespace shop
