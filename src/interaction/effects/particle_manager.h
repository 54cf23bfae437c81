#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

struct ParticleName {
    static constexpr char SmallSuccess[] = "SmallSuccess";
    static constexpr char Success[] = "Success";
};

/// Lets off the stars and confetti that cheer the child on. Each effect clears itself away.
class ParticleManager : public Singleton<ParticleManager> {
public:
    // The effects, by resource path. `CopyName` fills each list of paths from the templates beside it.
    Refs<SceneObject> particleArray;
    std::vector<std::string> particlePathArray;  ///< Those that can be asked for by name or index.
    Refs<SceneObject> SmallSuccessArray;
    std::vector<std::string> SmallSuccessPathArray;
    Refs<SceneObject> SuccessArray;
    std::vector<std::string> SuccessPathArray;
    Refs<SceneObject> BigSuccessArray;
    std::vector<std::string> BigSuccessPathArray;
    Ref<Canvas> canvas;  ///< The effects' parent; by default the nearest canvas above.

    // Each plays one effect of its list, chosen at random. With an empty list nothing shows.
    static void SmallSuccess(Vec3 position);
    static void SmallSuccess(Ref<SceneObject> target);
    /// Also fades the target in (`withDisplay`) or out.
    static void SmallSuccess(Ref<SceneObject> target, bool withSound, bool withDisplay);
    static void Success(Vec3 position);
    static void Success(Ref<SceneObject> target);
    static void Success();
    static void BigSuccess();

    /// Switches an emitter of the scene on, for good or for `duration` seconds.
    static void Play(Ref<ParticleSystem> particle);
    static void Play(Ref<ParticleSystem> particle, float duration);

    /// The effect with this name, or else the first whose name contains it, in any case of letters.
    /// `standardization` gives it a scale of 1 in place of its template's.
    void Show(Vec3 position, const std::string& name, Ref<SceneObject> parentTran = {},
              bool standardization = false);
    void Show(Vec3 position, int index = 0, Ref<SceneObject> parentTran = {});
    void ShowParticleWithPrefab(Vec3 position, Ref<SceneObject> prefab, Ref<SceneObject> parentTran = {},
                                bool standardization = false);
    Ref<SceneObject> GetPrefab(const std::string& path) const { return Resources::Load(path); }

    void Test() { Show(Vec3{0}); }
    void CopyName();

private:
    void OnCreate() override;

    void ShowOneOf(const std::vector<std::string>& paths, Vec3 position);
    Ref<SceneObject> FindByName(const std::string& name) const;
    Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 position, Ref<SceneObject> parent) const;
};

}  // namespace shop
