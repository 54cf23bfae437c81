#include "ui/pointer_relays.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace shop {

void PointerDown::OnPress(const PointerEvent&) {
    Log::Info("Pointer down " + Object()->name);
    trigger.Raise();
}

void PointerEnter::OnEnter(const PointerEvent&) {
    Log::Info("PointerEnter");
    trigger.Raise();
}

}  // namespace shop
