#pragma once

#include "platform/platform.h"

namespace shop {

class DisplaySL;
class DressUpSystemCreate2;

/// The dressing room: it starts the wardrobe, and hands the shopkeeper's look to the hall.
class HuanZhuangGameManager : public Extends<HuanZhuangGameManager> {
public:
    Ref<DressUpSystemCreate2> dressUpSystem;
    Ref<Button> nextBtn;
    Ref<Button> mapBtn;  ///< The scene binds its change of scene.
    Ref<DisplaySL> displaySL;
    Event<> finEvent;

    void Play();
    /// Stores the look for the hall, and with it the coins and the purchases.
    void SaveLook();
    void Finish();

private:
    void OnStart() override;
};

}  // namespace shop
