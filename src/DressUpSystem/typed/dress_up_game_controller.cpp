/*
 * Times the opening of the wardrobe. Play waits a second, then either parades the categories or,
 * without a category grid, presses class1Btn; both ways end in OfferNextStep. Whether the child
 * has chosen is tested right before an automatic choice, so that it does not replace the child's
 * own.
 */
#include "DressUpSystem/typed/dress_up_game_controller.h"

namespace shop {
namespace {

constexpr float kOpeningDelay = 1;
constexpr float kCategoryTourTime = 2;

}  // namespace

void DressUpGameController::OnStart() {
    FindManagers();
    if (BGSpaceBtn) BGSpaceBtn->onClick.Add({dressClass2Manager, &DressClass2Manager::Hide});
}

// Runs from both OnStart and Play, as another component's start may call Play before this one has
// started. Managers already set are kept.
void DressUpGameController::FindManagers() {
    if (!dressClass1Manager) dressClass1Manager = Object()->GetInChildren<DressClass1Manager>();
    if (!dressClass2Manager) dressClass2Manager = Object()->GetInChildren<DressClass2Manager>();
    if (!modelScaleController) modelScaleController = Object()->GetInChildren<ModelScaleController>();
}

void DressUpGameController::Play() {
    FindManagers();
    CallLater(kOpeningDelay, dressClass1Manager ? &DressUpGameController::ShowAllClass1
                                                : &DressUpGameController::ShowDefaultClass2_2);
}

void DressUpGameController::ShowAllClass1() {
    // A child who has chosen already needs no tour, but does need the way on.
    if (!NothingChosen()) return OfferNextStep();
    dressClass1Manager->ShowAllItem();
    CallLater(kCategoryTourTime, &DressUpGameController::ShowDefaultClass2);
}

// Reached 3 seconds after Play, 1 of delay and 2 of tour, during which the child may have chosen.
void DressUpGameController::ShowDefaultClass2() {
    if (NothingChosen()) dressClass1Manager->SelectDefaultType();
    OfferNextStep();
}

void DressUpGameController::ShowDefaultClass2_2() {
    if (NothingChosen() && class1Btn) class1Btn->BtnClick();
    OfferNextStep();
}

void DressUpGameController::OfferNextStep() {
    if (nextStepBtn) nextStepBtn->Show();
}

}  // namespace shop
