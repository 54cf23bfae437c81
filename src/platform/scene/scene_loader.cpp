/*
 * Takes a scene change through its stages, one `Advance` at a time. `Load` checks the name, makes
 * a transparent curtain and enters `Leaving`; the scenes themselves are opened from `Advance`,
 * first the loading scene and then the target, both while the curtain is opaque. The curtain is
 * kept across scenes, so it outlives both changes. Until the stage is `Idle` again, further loads
 * are refused.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/draw/image.h"
#include "platform/scene/catalog.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

constexpr int kCurtainOrder = 10000;
/// The loading scene appears and goes this quickly, within its minimum time.
constexpr float kLoadingFadeTime = 0.15f;

enum class Stage { Idle, Leaving, Waiting, Arriving };

struct LoadState {
    Stage stage = Stage::Idle;
    float elapsed = 0;
    std::string target;
    Ref<Image> curtain;

    void Enter(Stage next) {
        stage = next;
        // Time by which a slow frame overshot the last stage is dropped, not carried over.
        elapsed = 0;
    }
};

const SceneRecipe* RecipeOrError(std::string_view name) {
    const SceneRecipe* recipe = Catalog::Current().FindScene(name);
    if (!recipe) Log::Error(Format("no scene \"{}\"", name));
    return recipe;
}

Ref<Image> MakeCurtain() {
    const Ref<SceneObject> object = SceneObject::Create("SceneTransition");
    object->KeepAcrossScenes();
    object->Add<Canvas>()->sortingOrder = kCurtainOrder;
    const Ref<Image> curtain = object->Add<Image>();
    curtain->color = Catalog::Current().transition.fadeColor.WithAlpha(0);
    return curtain;
}

float Progress(float elapsed, float duration) {
    // A duration of 0 counts as complete at once, which also avoids dividing by it.
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1;
}

}  // namespace

void SceneLoader::Load(std::string_view name) {
    if (IsLoading() || !RecipeOrError(name)) return;
    auto& load = RunState<LoadState>();
    // Copied, because a restart passes the open scene's own name, which changes when the loading
    // scene opens.
    load.target = name;
    load.curtain = MakeCurtain();
    load.Enter(Stage::Leaving);
}

void SceneLoader::Load(int buildIndex) {
    const auto& scenes = Catalog::Current().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        Log::Error(Format("no scene number {}", buildIndex));
        return;
    }
    Load(scenes[buildIndex].name);
}

void SceneLoader::ReStart() {
    Load(Scene::Name());
}

bool SceneLoader::IsLoading() {
    return RunState<LoadState>().stage != Stage::Idle;
}

void SceneLoader::Open(std::string_view name) {
    const SceneRecipe* recipe = RecipeOrError(name);
    if (!recipe) return;
    Log::Info(Format("scene \"{}\"", name));
    // The time scale outlives a scene, so a change made in the last one would otherwise slow or
    // stop the new one.
    Time::SetScale(1);
    Scene::Replace(recipe->name, recipe->build);
}

void SceneLoader::Advance() {
    auto& load = RunState<LoadState>();
    if (load.stage == Stage::Idle) return;
    const SceneTransition& transition = Catalog::Current().transition;
    load.elapsed += Time::RealDelta();
    float& cover = load.curtain->color.a;

    if (load.stage == Stage::Leaving) {
        cover = Progress(load.elapsed, transition.fadeTime);
        if (cover < 1) return;
        Open(transition.loadingScene);
        load.Enter(Stage::Waiting);
    } else if (load.stage == Stage::Waiting) {
        const float left = transition.minimumLoadingTime - load.elapsed;
        // The smaller of the time gone and the time left makes the curtain open at the start and
        // close at the end. With a minimum of 1 second, `cover` is 0.5 at 0.075, 0 at 0.5, and 0.5
        // again at 0.925. Once no time is left it is 1, so the target opens unseen.
        cover = 1 - Progress(std::min(load.elapsed, left), kLoadingFadeTime);
        if (left > 0) return;
        Open(load.target);
        load.Enter(Stage::Arriving);
    } else {
        cover = 1 - Progress(load.elapsed, transition.fadeTime);
        if (cover > 0) return;
        // The curtain is kept across scenes, so it has to be removed by hand.
        load.curtain->Object()->DestroyNow();
        load.Enter(Stage::Idle);
    }
}

}  // namespace shop
