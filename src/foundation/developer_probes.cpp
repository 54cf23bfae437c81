/*
 * Gives the development components their work at start, on a press and in each frame. One sums a
 * finger's path, one keeps a knob in a box, and two send and log a bus event.
 */
#include "foundation/developer_probes.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "ui/pointer_relays.h"

namespace shop {

void Test::OnStart() {
    const auto press = MethodExtensionForOmbrel::GetOrAddComponent<PointerDown>(Object());
    press->trigger.Add({this, [] { Log::Info("PointerDown"); }});
}

void Test::OnPress(const PointerEvent& event) {
    clickStart = true;
    lastClickPos = {event.position, 0};
    moveDistance = 0;
}

void Test::OnFrame() {
    if (!clickStart) return;
    const Vec3 position{Input::PointerPosition(), 0};
    // Sums the path, not the straight distance: 3 pixels right and 3 back make 6.
    moveDistance += glm::distance(position, lastClickPos);
    lastClickPos = position;
}

void TestTouchBtn::OnFrame() {
    if (!Input::PointerHeld()) return;
    displayBtn->SetPosition(CoordinateConversion::Screen2World(Input::PointerPosition()));
    // The high corner is applied last, so it wins if the corners cross.
    const Vec3 atLeast = glm::max(displayBtn->LocalPosition(), topLeft->LocalPosition());
    displayBtn->SetLocalPosition({Vec2(glm::min(atLeast, bottomRight->LocalPosition())), 0});
}

void SendTest::OnStart() {
    Log::Info(" Send message");
    EventBus<GameEvent>::Send({"Test message！"});
}

void ReceiveTest::OnEvent(const GameEvent& event) {
    Log::Info(" Receive message: " + event.name);
}

}  // namespace shop
