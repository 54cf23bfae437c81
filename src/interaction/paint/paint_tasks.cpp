/*
 * Connects the painting layers to the rest of a scene: the progress bar, the steps of buttons and
 * tools, and a choice between several layers. Control arrives through events that the components
 * subscribe to in OnStart, so their object references must be set by then. A layer raises
 * finishEvent, and the component answers by moving steps on and raising an event of its own. The
 * last class is separate from this and converts a hierarchy of images into sprites.
 */
#include "interaction/paint/paint_tasks.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/steps/ui_interactive_manager.h"
#include "platform/draw/renderers.h"
#include "ui/panels/view_item_display.h"
#include "ui/pointer_relays.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kBarTime = 0.2f;
constexpr float kPanelsLeaveTime = 0.5f;

void RemoveRectangles(Ref<SceneObject> object) {
    // Children first, while the rectangle that they are anchored to is still there.
    for (const auto& child : object->Children()) RemoveRectangles(child);
    // Read before the rectangle is reset and written back after, so that the object stays where
    // its anchors had put it.
    const Vec3 position = object->LocalPosition();
    object->rect = {.sizeOffset = Vec2{0}};
    object->SetLocalPosition(position);
}

}  // namespace

void ImageChangeCompletion::OnStart() {
    imageChange = Object()->Get<ImageChange>();
    if (imageChange) imageChange->ValueChangeEvent.Add({this, &ImageChangeCompletion::ShowProgress});
}

void ImageChangeCompletion::ShowProgress(float value) {
    const Ref<ProgressBar> bar = ProgressBar::Instance();
    if (!std::exchange(isShowing, true)) bar->ShowWithZero();
    // The bar is full at the standard, not at 1: a completion of 0.475 against 0.95 shows as half.
    // The test for hiding uses the unscaled value, which FinishCheck lifts to 1 once the standard
    // is passed.
    bar->UpdateValue(value / imageChange->completionStandard, kBarTime);
    if (value >= 1 && !std::exchange(isFinish, true)) bar->Hide(false);
}

void ImageChangeManager::OnStart() {
    imageTran->Get<ImageChange2>()->finishEvent.Add({this, &ImageChangeManager::Finish});
}

void ImageChangeManager::Play() {
    startUI->Get<UIInteractiveManager>()->Play();
}

void ImageChangeManager::Finish() {
    finEvent.Raise();
    Log::Info("ImageChangeManager.Finish");
    for (const auto& item : {startUI, dragTool}) item->Get<UIInteractiveManager>()->PlayNext();
}

void BrushChangeImage::OnStart() {
    ImageTrigger->GetOrAdd<ImageChange2>()->finishEvent.Add({this, &BrushChangeImage::Finish});
}

void BrushChangeImage::Finish() {
    for (const auto& item : {BrushDragItem, StartBtn}) item->Get<UIInteractiveManager>()->PlayNext();
    finMsg.SendMessage();
    finEvent.Raise();
}

void MulImageChangeCreater::OnStart() {
    for (int index = 0; index < std::ssize(imageSelectArray); ++index) {
        // Buttons and layers are paired by position in their arrays. The index is captured by
        // value, so each listener keeps its own.
        imageSelectArray[index]->GetOrAdd<PointerDown>()->trigger.Add(
            {this, [this, index] { ChangeImage(index); }});
    }
}

Ref<ImageChange2> MulImageChangeCreater::currentImage() const {
    const bool chosen = currentImageIndex >= 0 && currentImageIndex < std::ssize(imageDisplayArray);
    return chosen ? imageDisplayArray[currentImageIndex] : nullptr;
}

void MulImageChangeCreater::Play() {
    ShowPanels(true);
}

void MulImageChangeCreater::Finish() {
    CompleteBegunLayer();
    ShowPanels(false);
    // Completing the layer above does not raise its finishEvent, so completionEvent stays silent
    // here; finEvent follows once the panels have had their time to leave.
    MyPennock::Run(kPanelsLeaveTime, {this, [this] { finEvent.Raise(); }});
}

void MulImageChangeCreater::ChangeImage(int imgIndex) {
    if (imgIndex == currentImageIndex) return;
    if (CompleteBegunLayer()) StartNewImage();

    for (int index = 0; index < std::ssize(imageDisplayArray); ++index) {
        const Ref<ImageChange2> layer = imageDisplayArray[index];
        layer->finishEvent.RemoveAll();
        // currentImageIndex still names the previous layer here, which is why it is updated after
        // the loop. Going from 0 to 2 among four keeps 0 and 2 active, puts 2 on top and switches
        // 1 and 3 off.
        layer->Object()->SetActive(index == imgIndex || index == currentImageIndex);
        if (index != imgIndex) continue;
        layer->Object()->SetAsLastSibling();
        // The listener removes itself after the first finish, because the layer raises the event
        // again at each further stroke.
        layer->finishEvent.Add({this, [this, layer] {
                                    CompletionImage();
                                    layer->finishEvent.RemoveAll();
                                }});
    }
    currentImageIndex = imgIndex;
}

void MulImageChangeCreater::CompletionImage() {
    Log::Info("CompletionImage");
    completionEvent.Raise();
}

bool MulImageChangeCreater::CompleteBegunLayer() {
    const Ref<ImageChange2> layer = currentImage();
    // An untouched layer stays at 0 and a finished one at 1; neither is completed again. One at
    // 0.4 is filled and reported as true.
    if (!layer || layer->completion <= 0 || layer->completion >= 1) return false;
    layer->DisplayOriginColor();
    ParticleManager::Success(layer->Object());
    MyPlaySound::SmallSuccess();
    return true;
}

void MulImageChangeCreater::ShowPanels(bool show) {
    for (const auto& object : {imageSelectView, dragItemParent}) {
        const auto panel = object ? object->Get<ViewItemDisplay>() : nullptr;
        if (!panel) continue;
        if (show) {
            panel->Show(true);
        } else {
            panel->Hide(true);
        }
    }
}

void Image2SpriteRenderer::Exec() {
    for (const auto& image : Object()->GetAllInChildren<Image>()) {
        image->Object()->GetOrAdd<Sprite>()->picture = image->picture;
        image->DestroyNow();
    }
}

void Image2SpriteRenderer::Exec2() {
    // The starting object loses its own rectangle too, after those below it.
    RemoveRectangles(Object());
}

}  // namespace shop
