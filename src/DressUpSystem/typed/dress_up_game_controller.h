#pragma once

#include "DressUpSystem/typed/dress_grids.h"
#include "DressUpSystem/typed/dress_model.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Opens the typed wardrobe: shows off the categories, and chooses the first unless the child has chosen.
class DressUpGameController : public Extends<DressUpGameController> {
public:
    // Managers that are not set are looked for below it.
    Ref<DressClass1Manager> dressClass1Manager;
    Ref<Class1Btn> class1Btn;  ///< The first category, in a wardrobe that has no category grid.
    Ref<DressClass2Manager> dressClass2Manager;
    Ref<ModelScaleController> modelScaleController;
    Ref<Button> BGSpaceBtn;  ///< The background; a tap on it puts the items away.
    Ref<ViewItemDisplay> nextStepBtn;

    void Play();
    void ShowAllClass1();
    void ShowDefaultClass2();
    void ShowDefaultClass2_2();

    CALLABLE_BY_NAME(ShowAllClass1, ShowDefaultClass2, ShowDefaultClass2_2)

private:
    void OnStart() override;

    void FindManagers();
    bool NothingChosen() const { return dressClass2Manager->dressType == DressType::Error; }
    void OfferNextStep();
};

}  // namespace shop
