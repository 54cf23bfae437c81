/*
 * Turns a request for an effect into a copy of a template that removes itself. The success calls
 * go through the singleton to `ShowOneOf`, which draws a path at random; `Show` finds its template
 * by name or index instead. Both routes end in `Spawn`, which sets parent, position and lifetime.
 * The two `Play` calls are separate: they run an emitter that already exists and copy nothing.
 */
#include "interaction/effects/particle_manager.h"

#include "foundation/my_pennock.h"
#include "foundation/scene_helpers.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kEffectLife = 10;
constexpr float kTargetFadeTime = 0.5f;

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        // Just the letters A to Z change. Other bytes, such as those of Chinese characters in
        // UTF-8, pass through untouched.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

void MoveNames(Refs<SceneObject>& templates, std::vector<std::string>& names) {
    // Names are rebuilt when there are fewer of them than templates: three templates and two names
    // give three new names, while three existing names are kept as they are. The templates are
    // dropped either way, so a second call finds none and leaves the names alone.
    if (names.size() < templates.size()) {
        names.clear();
        for (const Ref<SceneObject>& effect : templates) names.push_back(effect->name);
    }
    templates.clear();
}

}  // namespace

void ParticleManager::OnCreate() {
    if (!canvas) canvas = Object()->GetInParents<Canvas>();
}

void ParticleManager::SmallSuccess(Vec3 position) {
    Instance()->ShowOneOf(Instance()->SmallSuccessPathArray, position);
}

void ParticleManager::SmallSuccess(Ref<SceneObject> target) {
    SmallSuccess(target->Position());
}

void ParticleManager::SmallSuccess(Ref<SceneObject> target, bool withSound, bool withDisplay) {
    SmallSuccess(target);
    if (withSound) MyPlaySound::SmallSuccess();
    MyUGUI::Fade(target, withDisplay, kTargetFadeTime);
}

void ParticleManager::Success(Vec3 position) {
    Instance()->ShowOneOf(Instance()->SuccessPathArray, position);
}

void ParticleManager::Success(Ref<SceneObject> target) {
    Success(target->Position());
}

void ParticleManager::Success() {
    Success(Instance()->Object());
}

void ParticleManager::BigSuccess() {
    Instance()->ShowOneOf(Instance()->BigSuccessPathArray, Instance()->Object()->Position());
}

void ParticleManager::Play(Ref<ParticleSystem> particle) {
    if (!particle) {
        Log::Error("缺失粒子");
        return;
    }
    particle->Object()->SetActive(true);
    particle->Play();
}

void ParticleManager::Play(Ref<ParticleSystem> particle, float duration) {
    Play(particle);
    // The null check is repeated because the call above only logs a missing emitter and returns.
    if (particle) MyPennock::Run(duration, {particle, &ParticleSystem::Stop});
}

void ParticleManager::Show(Vec3 position, const std::string& name, Ref<SceneObject> parentTran,
                           bool standardization) {
    if (const Ref<SceneObject> prefab = FindByName(name)) {
        ShowParticleWithPrefab(position, prefab, parentTran, standardization);
    } else {
        Log::Info("don't have particle :" + name);
    }
}

void ParticleManager::Show(Vec3 position, int index, Ref<SceneObject> parentTran) {
    // `std::ssize` is signed, so the comparison with an `int` holds for negative values too. With
    // an empty list even the default index 0 is out of range.
    if (index < 0 || index >= std::ssize(particlePathArray)) {
        Log::Error("OutOfRange");
    } else if (const Ref<SceneObject> prefab = GetPrefab(particlePathArray[index])) {
        Spawn(prefab, position, parentTran);
    }
}

void ParticleManager::ShowParticleWithPrefab(Vec3 position, Ref<SceneObject> prefab,
                                             Ref<SceneObject> parentTran, bool standardization) {
    // A path that fails to load can arrive here as null, and then nothing shows.
    if (!prefab) return;
    const Ref<SceneObject> effect = Spawn(prefab, position, parentTran);
    if (standardization) effect->SetLocalScale(1);
    Play(effect->GetOrAdd<ParticleSystem>());
}

void ParticleManager::CopyName() {
    MoveNames(particleArray, particlePathArray);
    MoveNames(SmallSuccessArray, SmallSuccessPathArray);
    MoveNames(SuccessArray, SuccessPathArray);
    MoveNames(BigSuccessArray, BigSuccessPathArray);
}

void ParticleManager::ShowOneOf(const std::vector<std::string>& paths, Vec3 position) {
    if (paths.empty()) return;
    ShowParticleWithPrefab(position, GetPrefab(paths[Random::Cosmetic().Index(paths.size())]));
}

// Goes through the list twice, so a whole match wins even when a partial one stands before it.
// With "BigStar" and "Star" in that order, "star" finds "Star", but "sta" finds "BigStar". List
// order therefore matters for partial names. Paths that do not load are passed over.
Ref<SceneObject> ParticleManager::FindByName(const std::string& name) const {
    const auto first = [this](const std::string& wanted, bool whole) -> Ref<SceneObject> {
        for (const std::string& path : particlePathArray) {
            const Ref<SceneObject> prefab = GetPrefab(path);
            if (!prefab) continue;
            const std::string candidate = LowerCase(prefab->name);
            if (whole ? candidate == wanted : candidate.find(wanted) != std::string::npos) return prefab;
        }
        return {};
    };
    const std::string wanted = LowerCase(name);
    if (const Ref<SceneObject> exact = first(wanted, true)) return exact;
    if (const Ref<SceneObject> similar = first(wanted, false)) return similar;
    // A small success has a last resort, the first effect with "star" in its name. For other names
    // the result is null.
    return wanted == LowerCase(ParticleName::SmallSuccess) ? first("star", false) : nullptr;
}

Ref<SceneObject> ParticleManager::Spawn(Ref<SceneObject> prefab, Vec3 position,
                                        Ref<SceneObject> parent) const {
    // A parent given by the caller comes before the canvas.
    if (!parent && canvas) parent = canvas->Object();
    const Ref<SceneObject> effect = prefab->Copy(parent);
    effect->SetPosition(position);
    // A template that has its own `DestroyByTime` gets its time overwritten here, so every copy
    // lives equally long.
    effect->GetOrAdd<DestroyByTime>()->time = kEffectLife;
    return effect;
}

}  // namespace shop
