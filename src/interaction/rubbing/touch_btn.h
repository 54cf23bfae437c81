#pragma once

#include "foundation/helpers/coordinate_conversion.h"
#include "platform/platform.h"

namespace shop {

/// A button that fills while it is held, and keeps what it has when let go.
class TouchBtn : public Extends<TouchBtn> {
public:
    float touchTime = 3;
    FloatEvent valueChangeEvent;
    float value = 0;
    bool isPlaying = false;
    Event<> finEvent;

    /// Shows the hand on the button.
    void Play();
    void TouchStart() { isPlaying = true; }
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(TouchStart, Finish)

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace shop
