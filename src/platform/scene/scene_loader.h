#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace shop {

/// How one scene gives way to the next. Times are real seconds.
struct SceneTransition {
    std::string loadingScene = "Loading";
    Color fadeColor = kBlack;
    float fadeTime = 1;
    float minimumLoadingTime = 1;
};

/// Changes scene: fades out, shows the loading scene, then fades the new scene in. No touch gets through
/// meanwhile, and a request made meanwhile is ignored. An unknown scene logs an error and changes nothing.
class SceneLoader {
public:
    static void Load(std::string_view name);
    static void Load(int buildIndex);
    /// Loads the open scene again.
    static void ReStart();
    static bool IsLoading();

    /// Opens a scene at once, with no fade: the first one of a run.
    static void Open(std::string_view name);

private:
    friend class App;
    static void Advance();
};

}  // namespace shop
