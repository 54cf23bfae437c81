/*
 * Slides a strip of pictures past the screen while a caption is typed for each. Init has to fill
 * items before the show starts. PlayInvoke then rewinds, and PlayNext schedules itself again until
 * the slides run out and Finish closes the show.
 */
#include "ui/story/slide_projector.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/story/presenter_parts.h"

namespace shop {
namespace {

constexpr std::string_view kProjectorSound = "放映机";
constexpr float kWarmUpTime = 1;
constexpr float kSlideTime = 1.5f;

}  // namespace

void SlideProjector::OnStart() {
    origionPos = Object()->Position();
    if (!content) content = Object();
    if (messageTxt)
        typewriter = MethodExtensionForOmbrel::GetOrAddComponent<Typewriter>(messageTxt->Object());
}

void SlideProjector::Init() {
    if (!content) content = Object();
    items = content->Children();
    float x = 0;
    for (const Ref<SceneObject>& slide : items) {
        // Added before it is used, so the slides sit at one, two and three widths, and none is in
        // view while the strip is at 0.
        x += Screen::kReferenceSize.x;
        slide->SetAnchoredPosition({x, 0});
    }
}

void SlideProjector::Show() {
    if (std::exchange(isShowing, true)) return;
    story::PanelOf(Object())->Show(true);
}

void SlideProjector::Play() {
    Show();
    CallLater(kWarmUpTime, &SlideProjector::PlayInvoke);
}

void SlideProjector::PlayInvoke() {
    // A show that is started over must not also go on from where it was.
    CancelTimedCalls(&SlideProjector::PlayNext);
    MyPlaySound::Play(kProjectorSound, 0);
    // PlayNext steps forward before it shows anything, so -1 makes it begin with slide 0.
    currentIndex = -1;
    PlayNext();
}

void SlideProjector::PlayNext() {
    // The signed size matters: compared with an unsigned one, -1 would turn into a huge number and
    // end the show at its start.
    if (currentIndex >= std::ssize(items) - 1) {
        Finish();
        return;
    }
    ++currentIndex;
    MoveTo();
    // Each slide needs a duration, even without a typewriter, and a caption if there is one; at()
    // throws when an entry is lacking.
    const int typingTime = durationTimes.at(currentIndex);
    if (typewriter) typewriter->TypeOut(texts.at(currentIndex), typingTime);
    CallLater(paddingTime + static_cast<float>(typingTime), &SlideProjector::PlayNext);
}

void SlideProjector::MoveTo() {
    // The strip moves opposite to the slide's place on it: a slide at 2000 is reached at -2000.
    Tweens::LocalMoveX(content, -items.at(currentIndex)->LocalPosition().x, kSlideTime);
}

void SlideProjector::Finish() {
    // A show that was skipped must not run on and finish again.
    CancelTimedCalls();
    if (!stayWhenFinish) {
        isShowing = false;
        story::PanelOf(Object())->Hide(true);
    }
    MyPlaySound::Stop(kProjectorSound);
    finMsg.SendMessage();
}

}  // namespace shop
