/*
 * Follows the child through the typed wardrobe and steps in after four idle seconds. Events count
 * the changes of item and bring the tool out or put it away, while the frame loop times the
 * idleness. ShowHint reads the count and the tool to pick what to point at. Finish shuts this down
 * and raises finEvent once the applause is over.
 */
#include "DressUpSystem/typed/dress_up_coach.h"

#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/hints/guide.h"
#include "interaction/paint/image_change.h"

namespace shop {
namespace {

constexpr float kHintInterval = 4;
constexpr int kChangesBeforeFinishHint = 3;
constexpr float kApplauseTime = 3;

/// A cell that is wholly in view, and not the one at the front, whose item is often worn already.
Ref<SceneObject> CellToPointAt(const RecyclingGrid& grid) {
    const Rect view = grid.viewport->WorldRect();
    for (int index = 1; index < grid.Count(); ++index) {
        const Ref<SceneObject> cell = grid.CellAt(index);
        if (cell && cell->WorldRect().max.y <= view.max.y) return cell;
    }
    // With nothing returned, ShowHint makes no hint this time.
    return {};
}

}  // namespace

void DressUpCoach::OnEvent(const DressUpEvent& event) {
    if (event.EventName == DressUpEvent::kChangeItem) ++changes_;
    const bool painting = event.dressType == paintType;
    // An item event still carries the type chosen last, so choosing among the paints ends here and
    // does not start the brush again.
    if (painting == tool->IsActiveSelf()) return;
    tool->SetActive(painting);
    if (painting) brush->Play();
}

void DressUpCoach::OnFrame() {
    // Whatever the child touches, the hint is out of date.
    if (Input::PointerHeld() && idleTime_ > 0) Guide::Instance()->End();
    idleTime_ = Input::PointerHeld() ? 0 : idleTime_ + Time::Delta();
    if (idleTime_ < kHintInterval) return;
    // Starting over repeats the hint after another 4 seconds of idleness.
    idleTime_ = 0;
    ShowHint();
}

void DressUpCoach::Finish() {
    // Disabled first, so that no later choice brings the tool out again.
    SetEnabled(false);
    tool->SetActive(false);
    game->Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    game->nextStepBtn->Hide();
    game->dressClass2Manager->Hide();
    game->modelScaleController->ToNormal();
    ParticleManager::BigSuccess();
    MyPlaySound::Play("hecai", 0);
    CallLater(kApplauseTime, {this, [this] { finEvent.Raise(); }});
}

bool DressUpCoach::HasPaintingToDo() const {
    return tool->IsActiveSelf() &&
           !std::ranges::all_of(paintings->GetAllInChildren<ImageChange>(),
                                [](Ref<ImageChange> painting) { return painting->isFinish; });
}

void DressUpCoach::ShowHint() const {
    const Ref<Guide> guide = Guide::Instance();
    const Ref<DressClass2Manager> items = game->dressClass2Manager;
    // Unfinished painting comes before the other hints, even when the child has made enough
    // changes to move on.
    if (HasPaintingToDo()) return guide->CreateAt(brush->Object(), paintings->Child(0));

    Ref<SceneObject> target = CellToPointAt(*game->dressClass1Manager->gridAdapter);
    // Each change of item counts, even back to an earlier one; from the third on, the hint is the
    // way on.
    if (changes_ >= kChangesBeforeFinishHint) {
        target = game->nextStepBtn->Object();
    } else if (items->isShow && items->gridAdapter->selectedIndex < 0) {
        target = CellToPointAt(*items->gridAdapter);
    }
    if (target) guide->CreateAt(target);
}

}  // namespace shop
