/*
 * Plays short tweens on small props when they are touched, cut or called by name. The bursting and
 * falling props run through a chain of steps and report through a message, while the tweezers can
 * be turned back and forth at will. Delays and tween callbacks carry control from one step to the
 * next.
 */
#include "interaction/ambient/lively_props.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kBurstScale = 0.1f;
constexpr float kBurstTime = 0.5f;

constexpr float kCuttingTime = 1.5f;
constexpr Vec3 kFallenLeft{0, 0, 90};
constexpr float kFallTime = 0.5f;
constexpr float kFadeTime = 0.5f;

}  // namespace

void ClickBoom::OnStart() {
    // A finger that presses may also count as entering, so both lead to the same method, which
    // acts on the first call alone.
    Object()->GetOrAdd<PointerDown>()->trigger.Add({this, &ClickBoom::Boom});
    Object()->GetOrAdd<PointerEnter>()->trigger.Add({this, &ClickBoom::Boom});
}

void ClickBoom::Boom() {
    if (std::exchange(isTrigger, true)) return;
    // Shrinks to a tenth in half a second and is then made transparent. The object itself stays in
    // the scene.
    Tweens::Scale(Object(), kBurstScale, kBurstTime).OnComplete({this, [this] {
                                                                     MyUGUI::FadeImmediate(Object(), 0);
                                                                 }});
    // The effect is placed under the parent, not under this object, so that it does not shrink and
    // fade along with it.
    if (effectPrefab)
        GameObjectTools::CreateEntity(effectPrefab, Object()->Parent())->SetPosition(Object()->Position());
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    // Sent at once, while the object is still shrinking; listeners must not take it for the end of
    // the animation.
    finMessage.SendMessage();
}

void CutOpen::OnStart() {
    triggerActivation = Object()->GetInChildren<TriggerActivation>();
    triggerActivation->OnTrigger.Add({this, &CutOpen::Cut});
}

void CutOpen::Cut(Vec3, Ref<SceneObject>) {
    // With the collider off, a tool that lingers on the wrapper does not cut it again during the
    // 1.5 seconds before the halves fall.
    if (const auto box = triggerActivation->Object()->Get<BoxCollider>()) box->SetEnabled(false);
    CallLater(kCuttingTime, &CutOpen::Play);
}

void CutOpen::Play() {
    Tweens::Rotate(left, kFallenLeft, kFallTime);
    // The halves turn opposite ways, to 90 and -90 degrees, in the same time, so the end of one
    // stands for both.
    Tweens::Rotate(right, -kFallenLeft, kFallTime).OnComplete({this, &CutOpen::FadeAway});
}

void CutOpen::FadeAway() {
    MyUGUI::Fade(left, 0, kFadeTime);
    MyUGUI::Fade(right, 0, kFadeTime).OnComplete({this, [this] { finishMessage.SendMessage(); }});
}

void BlenderAnim::Show() {
    if (jiaoBanBangView) jiaoBanBangView->Show();
}

void BlenderAnim::Hide() {
    if (jiaoBanBangView) jiaoBanBangView->Hide();
}

void NieZiCtrl::AnimPlay() {
    Log::Info("AnimPlay");
    TurnArms(n0Angle, n1Angle);
}

void NieZiCtrl::AnimStop() {
    Log::Info("AnimStop");
    TurnArms(Vec3{0}, Vec3{0});
}

void NieZiCtrl::TurnArms(Vec3 first, Vec3 second) {
    // A pinch may still be running when the release is asked for. Without stopping it, two tweens
    // would turn the same arm towards different angles.
    tweener1.Stop();
    tweener2.Stop();
    tweener1 = Tweens::LocalRotate(n0, first, time);
    tweener2 = Tweens::LocalRotate(n1, second, time);
}

void NieZiCtrl::SetArms(Vec3 first, Vec3 second) {
    n0->SetLocalAngles(first);
    n1->SetLocalAngles(second);
}

void PaoPaoItem::AnimPlay() {
    MethodExtensionForOmbrel::GetOrAddComponent<ViewItemDisplay>(Object())->Show();
    MyPlaySound::Play("doudou", 0);
}

}  // namespace shop
