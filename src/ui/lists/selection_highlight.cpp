/*
 * Moves one shared glow under whichever object was chosen, plays the button sound and sets off a
 * particle burst shortly after. A tap on a button's object reaches Click, which asks Instance for
 * the registered highlight, made on first need, and hands Show the object to sit under.
 */
#include "ui/lists/selection_highlight.h"

#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kSparkleDelay = 0.1f;

}  // namespace

void SelectionHighlight::Show(Ref<SceneObject> parent) {
    const Ref<SceneObject> object = Object();
    object->SetParent(parent, Keep::Local);
    object->SetAsFirstSibling();
    // Keep::Local carries the local values over from the last parent, so position and scale are
    // reset here.
    object->SetLocalPosition(Vec3{0});
    object->SetLocalScale(1);
    MyPlaySound::PlayDef(SoundName::Btn, 0);
    CallLater(kSparkleDelay, &SelectionHighlight::ShowParticle);
}

void SelectionHighlight::Show(Ref<SceneObject> parent, Vec3 position) {
    Show(parent);
    // This has to follow the plain Show, which zeroes the local position. The particles read the
    // position only when they fire, so they appear at the new place.
    Object()->SetPosition(position);
}

void SelectionHighlight::ShowParticle() {
    ParticleManager::Instance()->Show(Object()->Position(), ParticleName::SmallSuccess);
}

Ref<SceneObject> SelectionHighlight::Make(std::string_view path) {
    const Ref<SceneObject> highlight = Resources::Load(path)->Copy();
    highlight->SetLocalScale(1);
    highlight->Get<Image>()->catchesTouches = false;
    return highlight;
}

Ref<ItemSelectEffectBG> ItemSelectEffectBG::Instance() {
    if (!instance()) instance() = Make("ItemSelectEffectBGPrefab")->Get<ItemSelectEffectBG>();
    return instance();
}

Ref<ItemSelectEffectBG2> ItemSelectEffectBG2::Instance() {
    if (!instance()) instance() = Make("ItemSelectEffectBGPrefab2")->Get<ItemSelectEffectBG2>();
    return instance();
}

void ItemSelectEffectBtn::OnStart() {
    TapEventOf(Object()).Add({this, &ItemSelectEffectBtn::Click});
}

void ItemSelectEffectBtn::Click() {
    ItemSelectEffectBG::Instance()->Show(ShowOnParent ? Object()->Parent() : Object());
}

}  // namespace shop
