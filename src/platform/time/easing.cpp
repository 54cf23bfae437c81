/*
 * Turns a linear share of time into eased progress by handing it to the glm function for the
 * chosen curve.
 */
#include "platform/time/easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace shop {

float Ease(Easing easing, float share) {
    switch (easing) {
        case Easing::Linear: return share;
        case Easing::InQuad: return glm::quadraticEaseIn(share);
        case Easing::OutQuad: return glm::quadraticEaseOut(share);
        case Easing::InOutQuad: return glm::quadraticEaseInOut(share);
        case Easing::OutCubic: return glm::cubicEaseOut(share);
        case Easing::OutQuart: return glm::quarticEaseOut(share);
        case Easing::OutQuint: return glm::quinticEaseOut(share);
        case Easing::InOutSine: return glm::sineEaseInOut(share);
        // The three Back curves leave the range 0 to 1 on their way, so whoever applies the
        // progress must bear values outside it.
        case Easing::InBack: return glm::backEaseIn(share);
        case Easing::OutBack: return glm::backEaseOut(share);
        case Easing::InOutBack: return glm::backEaseInOut(share);
        case Easing::OutBounce: return glm::bounceEaseOut(share);
    }
    // Reached only by a value that names no enumerator, which then runs linearly.
    return share;
}

}  // namespace shop
