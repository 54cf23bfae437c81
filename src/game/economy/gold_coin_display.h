#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

/// The gold counter of the hall and the wardrobe.
class GoldCoinDisplay : public Singleton<GoldCoinDisplay> {
public:
    Ref<Text> valueTxt;
    Event<> finEvent;

    /// Shows the balance; with `anim`, the difference floats up from it.
    void UpdateValue(bool anim);
    void Finish() { finEvent.Raise(); }
    void Play() {}
};

}  // namespace shop
