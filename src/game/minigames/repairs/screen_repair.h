#pragma once

#include "game/minigames/repairs/screw_pack.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Mending the scale's display: unscrew the old one, slide it off, fit a new one and screw that down. Its
/// own object is a panel, and so is each screwdriver's.
class PingMuXiuLiGame : public Extends<PingMuXiuLiGame> {
public:
    Ref<ViewItemDisplay> uiView;  ///< Shown around each screwing stage.
    Ref<DragItem> luoSiDao1;      ///< The screwdriver that takes the screws out.
    Ref<LuoSiDaoTotalCtrl> totalCtrl1;
    Ref<ArrowOrbitBtn> arrowOrbitBtn1;  ///< Slides the old display off.
    Ref<ViewItemDisplay> pingMuOld;
    Ref<ArrowOrbitBtn> arrowOrbitBtn2;  ///< Spare.
    Ref<ViewItemDisplay> pingMuNew;     ///< The new display to drag, with a `DragItemTrigger1Time`.
    Ref<SceneObject> pingMuNewDisplay;  ///< The new display as mounted.
    Ref<SceneObject> pingMuPos;         ///< The mounting place.
    Ref<ViewItemDisplay> luoSiPack2;    ///< The new screws.
    Ref<DragItem> luoSiDao2;            ///< The screwdriver that drives them in.
    Ref<LuoSiDaoTotalCtrl> totalCtrl2;
    Event<> finEvent;

    void Play();
    void LuoSiDao1End();
    void PinMuNewShow();
    void LuoSi2Start();
    void LuoSi2End();
    void Finish();

private:
    void OnStart() override { pingMuNewDisplay->SetActive(false); }

    void OfferScrewdriver(Ref<DragItem> screwdriver);
    void PutAway(Ref<DragItem> screwdriver);
    void OfferSlide();
    void RemoveOldDisplay();
    void Mount();
};

}  // namespace shop
