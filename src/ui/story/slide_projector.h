#pragma once

#include <string>
#include <vector>

#include "foundation/my_message.h"
#include "platform/platform.h"
#include "platform/ui/typewriter.h"

namespace shop {

/// A slide show whose captions are typed out.
class SlideProjector : public Extends<SlideProjector> {
public:
    Ref<SceneObject> content;  ///< What slides along.
    Refs<SceneObject> items;
    std::vector<std::string> texts;  ///< A caption for each slide.
    std::vector<int> durationTimes;  ///< The seconds that each caption takes to type.
    float paddingTime = 1;           ///< The pause after it.
    Ref<Text> messageTxt;
    bool stayWhenFinish = false;
    Ref<Typewriter> typewriter;
    int currentIndex = 0;
    Vec3 origionPos{0};
    bool isShowing = false;
    MyMessage finMsg;

    /// Takes the content's children as the slides, and lines them up to the right of the screen.
    void Init();
    void EditorInit() {}
    void Show();
    void Play();
    void PlayInvoke();
    void PlayNext();
    void MoveTo();
    void Skip() { Finish(); }
    void Finish();

    CALLABLE_BY_NAME(Show, PlayInvoke, PlayNext, Skip, Finish)

private:
    void OnStart() override;
};

}  // namespace shop
