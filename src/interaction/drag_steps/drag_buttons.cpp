/*
 * Lets a list's item be pulled out as a copy that follows the finger. The source works out which
 * pull directions count, and on such a pull it copies its hidden template onto the canvas and
 * launches the copy. A DragBtn then probes for areas as it moves: reaching one activates it and
 * destroys the copy, while letting go sends the copy gliding back to fade away. Live copies are
 * kept in one shared list, from which they can be cleared by group.
 */
#include "interaction/drag_steps/drag_buttons.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/transform_tools.h"
#include "interaction/drag_steps/drag_direction_check.h"
#include "interaction/move_to_pointer.h"
#include "platform/ui/scroll_view.h"
#include "ui/lists/selection_highlight.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kProbeStep = 20 * CoordinateConversion::UIDistance2World;
constexpr float kReturnTime = 0.5f;
constexpr float kFadeTime = 0.2f;

struct LiveDragBtns {
    Refs<DragBtn> all;
};

}  // namespace

void DressLike(Ref<SceneObject> item, Ref<SceneObject> prefab) {
    const Ref<Image> image = prefab->GetOrAdd<Image>();
    if (const Ref<Image> own = item->Get<Image>()) {
        image->picture = own->picture;
        image->keepAspect = own->keepAspect;
    }
    // The size is copied even when the item has no picture of its own.
    prefab->SetSize(item->Size());
}

void DragOutSource::OnStart() {
    if (!prafeb) prafeb = Object()->Child(0);
    prafeb->SetActive(false);
    if (const auto list = Object()->GetInParents<ScrollView>()) {
        // The flags become the opposite of the list's scrolling. In a list that scrolls only
        // vertically they are false for vertical and true for horizontal, from which
        // DragBtnCreater listens for horizontal pulls alone. ChooseDirections must therefore run
        // after this.
        isVerticalListener = !list->vertical;
        isHorizontalListener = !list->horizontal;
    }
    ChooseDirections();
}

void DragOutSource::Listen(bool vertically, bool horizontally) {
    const auto check = Object()->GetOrAdd<DragDirectionCheckBtn>();
    if (vertically) check->AddVerticalListener({this, &DragOutSource::HandleOmbrelAction});
    if (horizontally) check->AddHorizontalListener({this, &DragOutSource::HandleOmbrelAction});
}

void DragOutSource::HandleOmbrelAction() {
    const Ref<SceneObject> copy = prafeb->Copy(Object()->GetInParents<Canvas>()->Object());
    // A template that is stretched over its item would otherwise fill the canvas.
    copy->SetSize(prafeb->Size());
    copy->SetActive(true);
    MoveToPointer(copy);
    Launch(copy);
    ItemSelectEffectBG::Instance()->Show(Object()->Parent());
}

void DragOutSource::EditorInit() {
    if (prafeb) return;
    // EnsureTemplate runs first in this condition and sets `prafeb`, which DressLike then relies
    // on. A template that already has a picture is left as it is.
    if (!EnsureTemplate()->Get<Image>() && Object()->Get<Image>()) DressLike(Object(), prafeb);
}

Ref<SceneObject> DragOutSource::EnsureTemplate() {
    if (!prafeb) prafeb = MethodExtensionForTransform::FindOrAddChildRect(Object(), "prefab");
    return prafeb;
}

void DragBtnCreater::Launch(Ref<SceneObject> copy) {
    copy->GetOrAdd<DragBtn>()->SetActive();
}

Refs<DragBtn>& DragBtn::ActiveDragBtns() {
    return RunState<LiveDragBtns>().all;
}

void DragBtn::LookFor(Refs<SceneObject> areas, LayerMask layers) {
    myTriggerCheck.targetTriggers = std::move(areas);
    myTriggerCheck.castLayerMask = layers;
}

void DragBtn::OnStart() {
    defPos = Object()->Position();
    myTriggerCheck.InitWithGO(Object());
    myTriggerCheck.InTriggerEvent.Add({this, &DragBtn::InTrigger});
    ActiveDragBtns().push_back(this);
}

void DragBtn::OnFrame() {
    if (!isActive) return;
    // Runs on each frame after the release, but Cancel acts only the first time.
    if (!Input::PointerHeld()) Cancel();
    if (!*returning_) MoveToPointer(Object());
    // Probes again only after moving more than 20 canvas units from the last probe. This also goes
    // on during the glide back, so an area passed on the way can still be set off.
    if (glm::distance(Object()->Position(), lastPos) <= kProbeStep) return;
    lastPos = Object()->Position();
    myTriggerCheck.Check();
}

void DragBtn::Cancel() {
    // Sets the flag and tests its old value in one step, so a second call cannot start another
    // glide.
    if (std::exchange(*returning_, true)) return;
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    Tweens::Move(Object(), defPos, kReturnTime).OnComplete({this, &DragBtn::FadeAway});
}

void DragBtn::FadeAway() {
    MyUGUI::Fade(Object(), 0, kFadeTime).OnComplete({this, &DragBtn::DestorySelf});
}

void DragBtn::DestorySelf() {
    // Leaves the shared list before being destroyed, so that no dead entry stays behind.
    std::erase(ActiveDragBtns(), Ref<DragBtn>(this));
    Object()->Destroy();
}

void DragBtn::InTrigger(Vec3, Ref<SceneObject> area) {
    Log::Info(Format("{} reached {}", Object()->name, area->name));
    if (const auto trigger = area->Get<TriggerActivation>()) trigger->Activation(Object());
    // The activation is handed this object and may destroy it, so it is destroyed here only if it
    // is still alive.
    if (IsAlive()) DestorySelf();
}

}  // namespace shop
