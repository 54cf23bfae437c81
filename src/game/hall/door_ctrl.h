#pragma once

#include "platform/platform.h"

namespace shop {

class ScaleController;

/// The shop's door.
class DoorCtrl : public Extends<DoorCtrl> {
public:
    Refs<ScaleController> scaleControllers;  ///< Its leaves; zoomed is open.
    Event<> finEvent;

    void Open();
    void Close();
    void Finish() { finEvent.Raise(); }
    void Play() {}
};

}  // namespace shop
