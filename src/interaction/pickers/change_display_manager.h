#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace shop {

class DIYParticle;

/// Wears whatever is picked from a list: of its looks, it shows the one that is named like the choice.
class ChangeDisplayManager : public Extends<ChangeDisplayManager> {
public:
    Ref<SceneObject> content;               ///< Its children are the looks; by default its own object.
    Ref<ChangeDisplayManager> Association;  ///< Follows every change, without the effect.
    Event<> changeDisplayEvent;             ///< Before the looks change.
    Ref<DIYParticle> dIYParticlePrefab;     ///< The effect, if set;
    Ref<ParticleSystem> particlePrefab;     ///< else this one; else a small sparkle.

    CALLABLE_BY_NAME(ChangeDisplay)

    /// The chooser's `GameObjectInfo` names the look. The others turn transparent, and stay active.
    void ChangeDisplay(Ref<SceneObject> chooser, bool ShowParticle = true);
    /// The others are also switched off.
    void ChangeDisplayWithName(const std::string& goName, bool ShowParticle);
    std::string GetActiveName() const;
    void Particle(Ref<SceneObject> target);
    void ShowTest() {}

private:
    enum class Others { Fade, SwitchOff };

    void OnStart() override;

    Refs<SceneObject> Looks() const { return (content ? content : Object())->Children(); }
    void ChangeChain(std::optional<std::string> name, Others others, bool withEffect);
    void ShowLook(const std::string& name, Others others, bool withEffect);
    Ref<SceneObject> PlaceEffect(Ref<Component> prefab, Ref<SceneObject> target) const;
};

}  // namespace shop
