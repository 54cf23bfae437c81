#pragma once

#include <limits>
#include <string>
#include <vector>

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// Characters who talk in speech bubbles, one for each tap.
class PlotDialogueDisplayCreater : public Extends<PlotDialogueDisplayCreater> {
public:
    bool peopleStay = false;  ///< The characters stay when the dialogue ends.
    bool bgDisplay = true;    ///< The backgrounds are there before it begins.
    MyMessage finMsg;
    Event<> finEvent;
    Refs<SceneObject> characters;
    Refs<SceneObject> texts;  ///< The bubbles, in order.
    Refs<SceneObject> bgs;
    Ref<Button> nextBtn;
    int index = 0;  ///< Of the next bubble.
    double lastClickTime = std::numeric_limits<float>::lowest();

    void Play();
    void ShowNextText();
    void ShowItem();
    void Stop();
    void HideChar();
    void Finish();
    void ShowBG() {}

    /// Sets it up from its children's names, while the scene is being built: "C…" are characters, "T…"
    /// bubbles and "BG…" backgrounds.
    void EditorInit();
    /// Each key counts as it is and in lower case.
    static bool StartWith(const std::string& name, const std::vector<std::string>& keys);

    CALLABLE_BY_NAME(ShowNextText, ShowItem, Stop, HideChar, Finish)

private:
    void OnCreate() override;
};

}  // namespace shop
