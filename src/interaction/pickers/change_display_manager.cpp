/*
 * Switches the visible look by name, for one manager and for those that follow it through
 * Association. A contact or a direct call supplies the name, ChangeChain collects the followers
 * and notifies each one, and ShowLook updates the children of content. The effect is played by the
 * first manager alone, at a limited rate.
 */
#include "interaction/pickers/change_display_manager.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/limit_exec.h"
#include "foundation/saving/game_object_sl.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/effects/scripted_particles.h"
#include "interaction/probes/trigger_activation.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kEffectInterval = 0.25f;

}  // namespace

void ChangeDisplayManager::OnStart() {
    if (!content) content = Object();
    if (const auto area = Object()->Get<TriggerActivation>()) {
        area->OnTrigger.Add({this, [this](Vec3, Ref<SceneObject> hitter) { ChangeDisplay(hitter); }});
    }
}

void ChangeDisplayManager::ChangeDisplay(Ref<SceneObject> chooser, bool ShowParticle) {
    const Ref<GameObjectInfo> info = chooser ? chooser->Get<GameObjectInfo>() : nullptr;
    // Without a chooser or its GameObjectInfo there is no name: changeDisplayEvent is still raised
    // along the chain, but the looks stay as they are.
    ChangeChain(info ? std::optional(info->valueName) : std::nullopt, Others::Fade, ShowParticle);
}

void ChangeDisplayManager::ChangeDisplayWithName(const std::string& goName, bool ShowParticle) {
    ChangeChain(goName, Others::SwitchOff, ShowParticle);
}

void ChangeDisplayManager::ChangeChain(std::optional<std::string> name, Others others, bool withEffect) {
    Refs<ChangeDisplayManager> chain;
    // Stops at a manager already collected, so a ring such as A to B to A ends as A, B instead of
    // looping forever.
    for (Ref<ChangeDisplayManager> next = this; next && std::ranges::count(chain, next) == 0;
         next = next->Association) {
        chain.push_back(next);
    }
    for (const Ref<ChangeDisplayManager>& manager : chain) {
        if (manager) manager->changeDisplayEvent.Raise();
        // Tested again because the listeners just called may have removed the manager.
        if (manager && name) manager->ShowLook(*name, others, withEffect && manager == chain.front());
    }
}

void ChangeDisplayManager::ShowLook(const std::string& name, Others others, bool withEffect) {
    for (const Ref<SceneObject>& look : Looks()) {
        const bool chosen = look->name == name;
        // The chosen look is activated in both modes, since an earlier change by name may have
        // switched it off. If no look has the name, all of them are hidden.
        if (chosen || others == Others::SwitchOff) look->SetActive(chosen);
        MyUGUI::FadeImmediate(look, chosen);
        if (chosen && withEffect) Particle(look);
    }
}

std::string ChangeDisplayManager::GetActiveName() const {
    // Goes by the active flag, not by transparency, so looks that were merely faded count too, and
    // the first in child order wins.
    for (const Ref<SceneObject>& look : Looks()) {
        if (look->IsActiveSelf()) return look->name;
    }
    return "";
}

void ChangeDisplayManager::Particle(Ref<SceneObject> target) {
    // Within the interval both the effect and its sound are skipped; the look has changed
    // regardless.
    if (!LimitExec::Instance()->IsUsable("ChangeDisplayManager_Particle", kEffectInterval, this)) return;
    if (dIYParticlePrefab) {
        PlaceEffect(dIYParticlePrefab, target)->Get<DIYParticle>()->Play(target);
        MyPlaySound::Play("变身音效", 0);
    } else if (particlePrefab) {
        PlaceEffect(particlePrefab, target)->Get<ParticleSystem>()->Play();
        MyPlaySound::Play("18换物品", 0);
    } else {
        ParticleManager::SmallSuccess(target);
        MyPlaySound::PlayDef(SoundName::ChangeItem, 0);
    }
}

Ref<SceneObject> ChangeDisplayManager::PlaceEffect(Ref<Component> prefab, Ref<SceneObject> target) const {
    // Created under the root, not under the look, and placed once, so it does not follow the
    // target.
    const Ref<SceneObject> effect = GameObjectTools::CreateEntity(prefab->Object(), Object()->Root());
    effect->SetPosition(target->Position());
    return effect;
}

}  // namespace shop
