/*
 * Turns taps on the wardrobe's buttons into calls on modelManager. A button passes on the
 * DressUpDataItem of its own object, and does nothing when that or the manager is missing.
 * Category buttons also listen for drags, hooked up shortly after the start.
 */
#include "DressUpSystem/wardrobe/dress_up_buttons.h"

#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "foundation/limit_exec.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/drag_steps/drag_direction_check.h"
#include "interaction/effects/particle_manager.h"

namespace shop {
namespace {

/// Lets the direction check find its list first.
constexpr float kListenDelay = 0.1f;
constexpr float kTimeBetweenChoices = 0.1f;

}  // namespace

void DressUpClass1BtnClick::OnCreate() {
    Object()->GetOrAdd<Button>()->onClick.Add({this, &DressUpClass1BtnClick::Click});
}

void DressUpClass1BtnClick::OnStart() {
    CallLater(kListenDelay, &DressUpClass1BtnClick::InitInvoke);
}

void DressUpClass1BtnClick::InitInvoke() {
    const auto drag = Object()->Get<DragDirectionCheckBtn>();
    if (!drag) return;
    // The listener goes on the axis opposite to the checked one. With both flags set, drags on
    // either axis click.
    if (drag->checkVertical) drag->AddHorizontalListener({this, &DressUpClass1BtnClick::Click});
    if (drag->checkHorizontal) drag->AddVerticalListener({this, &DressUpClass1BtnClick::Click});
}

void DressUpClass1BtnClick::Click() {
    const auto entry = Object()->Get<DressUpDataItem>();
    // A repeated click on the open category is cheap: ChangeClass1 then just shows the list and
    // the highlight again.
    if (modelManager && entry) modelManager->ChangeClass1(entry);
}

void DressUpClass2BtnClick::OnCreate() {
    Object()->GetOrAdd<Button>()->onClick.Add({this, &DressUpClass2BtnClick::Click});
}

void DressUpClass2BtnClick::Click() {
    // The effect spawner stands for the scene, so that all the buttons share one limit.
    const bool usable = LimitExec::Instance()->IsUsable("DressUpClass2BtnClick", kTimeBetweenChoices,
                                                        ParticleManager::Instance());
    const auto entry = Object()->Get<DressUpDataItem>();
    if (!usable || !modelManager || !entry) return;
    // The clear item has no garment to put on, so it goes to ClearType, with the button sound
    // played here.
    if (entry->isClearItem()) {
        modelManager->ClearType(entry);
        MyPlaySound::PlayDef(SoundName::Btn, 0);
    } else {
        modelManager->ChangeItem(entry, true);
    }
}

}  // namespace shop
