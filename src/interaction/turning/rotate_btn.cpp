/*
 * Drags a knob round a circle whose radius is the distance between knob and centre at the start.
 * While it is pressed, each frame projects the pointer onto that circle, turns the knob and raises
 * the new angle.
 */
#include "interaction/turning/rotate_btn.h"

namespace shop {

void RotateBtn::OnStart() {
    distance = glm::distance(Object()->Position(), Center->Position());
}

void RotateBtn::OnFrame() {
    if (!startMove) return;
    const Vec2 centre = Center->Position();
    const Vec2 reach = Vec2{Screen::ToWorld(Input::PointerPosition())} - centre;
    // A pointer exactly on the centre gives no direction to normalize.
    if (reach == Vec2{0}) return;

    Object()->SetPosition({centre + distance * glm::normalize(reach), 0});
    Log::Info(reach.x < 0 ? "y>0 :90" : "y <=0 :270");
    // Pointer straight below: -90 + 270 = 180, so angle is 0. To the right: 0 + 270 = 270, so
    // angle is 90.
    const float turn = WrapAngle(glm::degrees(std::atan2(reach.y, reach.x)) + 270);
    Object()->SetAngles({0, 0, turn});
    angle = turn - 180;
    onValueChanged.Raise(angle);
}

void RotateBtn::ResetPos() {
    Object()->SetPosition(Center->Position() - Vec3{0, distance, 0});
    Object()->SetLocalAngles(Vec3{0});
}

}  // namespace shop
