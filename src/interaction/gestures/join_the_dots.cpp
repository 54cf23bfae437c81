/*
 * Lets a pen trace numbered dots, one line after another. A dot that the pen reaches frees the pen
 * and calls `DrawPoint` on its line, which advances `count`, fills the line and highlights the
 * next dot. The last dot raises the line's `finEvent`, on which the manager's `PlayNext` plays the
 * following line and aims the pen at it, or sends the pen home. `OnStart` must have collected the
 * dots and lines before `Play`, since an empty list counts as finished.
 */
#include "interaction/gestures/join_the_dots.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kFillTime = 0.2f;
constexpr float kNextLineDelay = 0.1f;
constexpr float kPenReturnTime = 0.5f;

void ArmPen(Ref<DragItem> pen, const DottedLine& line, bool raised) {
    pen->ChangeTarget(line.GetPosArray());
    if (raised) pen->Object()->GetOrAdd<Canvas>()->overrideSorting = true;
    pen->Play();
}

}  // namespace

// The pen is released first: after the last dot the manager takes it home, and must have the last word.
void DrawPointAnim::AnimPlay(Ref<SceneObject> targetGO) {
    if (const Ref<DragItem> pen = targetGO->Get<DragItem>()) {
        pen->ContinueCtrl();
        SetInFront(targetGO, true);
    }
    // Finds only a `DragDrawLine`: below a `DragDrawCurve` this is null, and the count stays as it
    // is.
    if (const Ref<DragDrawLine> line = Object()->GetInParents<DragDrawLine>()) line->DrawPoint();
}

void DrawPointAnim::Show() {
    Object()->Get<ViewItemDisplay>()->Show(true);
}

void DrawPointAnim::Hide() {
    Object()->Get<ViewItemDisplay>()->Hide(true);
}

void DottedLine::OnStart() {
    drawPointAnims = Object()->GetAllInChildren<DrawPointAnim>();
    pointCount = static_cast<int>(drawPointAnims.size());
    for (int i = 0; i < pointCount; ++i) drawPointAnims[i]->SetNum(i + 1);
    lineImg->fillAmount = 0;
}

void DottedLine::Play() {
    count = 0;
    if (IsFinish()) {
        Finish();
        return;
    }
    for (const Ref<DrawPointAnim>& dot : drawPointAnims) dot->Show();
    ShowGuide();
    if (dragItem) ArmPen(dragItem, *this, RaisesPen());
}

void DottedLine::DrawPoint() {
    if (IsFinish()) return;
    // Comes before `count` moves on, because `count` picks the dot whose highlight goes out.
    HideGuide();
    if (effectPrefab) {
        const Ref<SceneObject> effect = GameObjectTools::CreateEntity(effectPrefab, Object()->Parent());
        effect->SetActive(true);
        effect->SetPosition(drawPointAnims[count]->Object()->Position());
        if (const auto particles = effect->GetInChildren<ParticleSystem>()) particles->Play();
    }
    // Five dots fill 0, 0.25, 0.5, 0.75 and 1. A single dot fills the whole line, which also
    // avoids dividing by zero.
    const float share = pointCount > 1 ? static_cast<float>(count) / static_cast<float>(pointCount - 1) : 1;
    Tweens::Fill(lineImg, share, kFillTime);
    ++count;
    if (IsFinish()) {
        Finish();
    } else {
        ShowGuide();
    }
}

void DottedLine::ShowGuide() {
    if (!IsFinish()) drawPointAnims[count]->ShowGuide();
}

void DottedLine::HideGuide() {
    if (!IsFinish()) drawPointAnims[count]->HideGuide();
}

void DottedLine::Finish() {
    ParticleManager::SmallSuccess(lineImg->Object());
    MyPlaySound::SmallSuccess();
    for (const Ref<DrawPointAnim>& dot : drawPointAnims) dot->Hide();
    finEvent.Raise();
}

void DragDrawLineManager::OnStart() {
    dragDrawLines = Object()->GetAllInChildren<DragDrawLine>();
    dragItemSlot = dragItem->Object()->Parent();
}

void DragDrawLineManager::Play() {
    // An earlier round leaves the pen frozen in its slot.
    if (dragItem->isInAction) dragItem->DragEnd();
    index = -1;
    PlayNext();
}

void DragDrawLineManager::PlayNext() {
    if (++index >= std::ssize(dragDrawLines)) {
        Finish();
        return;
    }
    // It listens once however often it is played, and before the line plays: one without dots ends at once.
    const Ref<DragDrawLine> line = dragDrawLines[index];
    line->finEvent.Remove({this, &DragDrawLineManager::PlayNext});
    line->finEvent.Add({this, &DragDrawLineManager::PlayNext});
    line->Play();
    // A line without dots has already finished inside `Play` and moved the manager on. Its own
    // timer still fires, and without the check would aim the pen back at it. `line` is captured
    // because `index` may have changed by then.
    MyPennock::Run(kNextLineDelay, {this, [this, line] {
                                        if (!line->IsFinish()) ArmPen(dragItem, *line, true);
                                    }});
}

void DragDrawLineManager::Finish() {
    dragItem->ActionStart();
    // Reparented before the move, so that local zero means the slot. The event follows at once,
    // while the pen is still travelling.
    dragItem->Object()->SetParent(dragItemSlot);
    Tweens::LocalMove(dragItem->Object(), Vec3{0}, kPenReturnTime);
    finEvent.Raise();
}

}  // namespace shop
