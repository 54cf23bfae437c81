#include "platform/core/math.h"

#include <cmath>

namespace shop {

float WrapAngle(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    const float wrapped = rest < 0 ? rest + 360 : rest;
    return wrapped >= 360 ? 0 : wrapped;  // A tiny negative angle rounds up to 360.
}

Vec3 WrapAngles(Vec3 degrees) {
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

float AngleBetween(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Quat RotationFromAngles(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Vec3 AnglesFromRotation(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinX) > 0.99999f) {
        // Turned fully up or down, y and z are the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    // Rounding keeps float noise from turning 0 into 359.99997.
    return WrapAngles(glm::round(glm::degrees(radians) * 1000.0f) / 1000.0f);
}

}  // namespace shop
