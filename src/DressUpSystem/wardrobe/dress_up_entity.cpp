/*
 * Shows and hides one garment's picture. A plain picture is switched on and off. One with an
 * ImageChange goes by Hide2Display, true while strokes bring it out and false while they rub it
 * away, and by completion, how far the strokes have got. Show leads to PutOn or TakeOff, which may
 * leave work for the child; Clear, ShowImmediate and PutAway set an end state at once.
 */
#include "DressUpSystem/wardrobe/dress_up_entity.h"

#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "interaction/paint/image_change.h"
#include "ui/animation/looping_anims.h"

namespace shop {
namespace {

constexpr float kUntouched = 0.01f;
/// Choosing a painting again completes it once this much is done.
constexpr float kWellBegun = 0.1f;

}  // namespace

Ref<ImageChange> DressUpEntityCtrl::Painting() const {
    return Object()->Get<ImageChange>();
}

bool DressUpEntityCtrl::isImageChange() const {
    return bool{Painting()};
}

bool DressUpEntityCtrl::IsShowing() const {
    const auto painting = Painting();
    return Object()->IsActiveSelf() && (!painting || (painting->Hide2Display && painting->completion >= 1));
}

void DressUpEntityCtrl::Init() {
    if (const auto painting = Painting())
        painting->finishMessage = MyMessage(Object(), "ShowParticle", "DressUpEntityCtrl");
}

void DressUpEntityCtrl::ShowParticle() {
    if (modelManager && Painting() && Painting()->Hide2Display) modelManager->ShowParticle(Object());
}

void DressUpEntityCtrl::Show(bool value) {
    if (value) {
        PutOn();
    } else if (Object()->IsActiveSelf()) {
        TakeOff();
    }
}

void DressUpEntityCtrl::PutOn() {
    const auto painting = Painting();
    if (!painting) {
        if (modelManager) modelManager->ShowParticle(Object());
    } else if (std::exchange(painting->Hide2Display, true)) {
        // Chosen again while it is being painted on: at 0.3 done it is completed at once, at 0.05
        // it is left to the child.
        if (painting->completion > kWellBegun) painting->DisplayOriginColor();
    } else if (std::abs(painting->completion) < kUntouched) {
        // It was being rubbed away. With hardly a stroke made the whole picture returns; otherwise
        // it is painted on from the start.
        painting->DisplayOriginColor();
    } else {
        painting->Init();
    }
    Object()->SetActive(true);
}

void DressUpEntityCtrl::TakeOff() {
    const auto painting = Painting();
    if (!painting) return Object()->SetActive(false);

    // Kept before Init starts the painting over, because the test for an unfinished one comes
    // after that.
    const float completion = painting->completion;
    const bool begun = completion > 0;
    if (painting->Hide2Display && begun) {
        painting->Hide2Display = false;
        painting->Init();
        // Goes to the manager directly, because this class's own ShowParticle does nothing once
        // Hide2Display is false.
        if (completion < 1 && modelManager) modelManager->ShowParticle(Object());
    } else if (painting->Hide2Display || begun) {
        // A picture already waiting to be rubbed away, with no stroke made yet, fits neither
        // branch, so a second call leaves it as it is.
        painting->Init();
        Object()->SetActive(false);
    }
}

void DressUpEntityCtrl::Clear() {
    // The clear item's own picture works the other way round: clearing shows it.
    if (Object()->Get<DressUpDataItem>()->isClearItem()) return ShowImmediate();
    if (!Object()->IsActiveSelf()) return;
    if (const auto painting = Painting()) painting->Init();
    Object()->SetActive(false);
}

void DressUpEntityCtrl::ShowImmediate() {
    Object()->SetActive(true);
    if (const auto painting = Painting()) {
        painting->Hide2Display = true;
        painting->DisplayOriginColor();
    }
}

void DressUpEntityCtrl::PutAway() {
    if (const auto painting = Painting()) {
        // Must be worked out before the flag is overwritten, since a picture left in rubbing mode
        // has to start over.
        const bool blank = painting->Hide2Display && painting->completion <= 0 && !Object()->IsActiveSelf();
        painting->Hide2Display = true;
        // Starting over visits every pixel, so those that are blank already are spared.
        if (!blank) painting->Init();
    }
    Object()->SetActive(false);
}

void DressUpUseToolAnim::Play() {
    if (item) item->GetOrAdd<UIJumpAnim>()->Play();
}

void DressUpAnim::OnStart() {
    Object()->SetParent(target, Keep::Local);
    Object()->SetLocalPosition(Vec3{0});
    Object()->SetLocalScale(1);
}

}  // namespace shop
