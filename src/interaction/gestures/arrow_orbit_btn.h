#pragma once

#include <string>

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// A path of arrows to slide a finger along, from the blinking first one to the last. They light up as the
/// finger passes, and go out again if it lets go early.
class ArrowOrbitBtn : public Extends<ArrowOrbitBtn> {
public:
    Ref<SceneObject> btnParent;
    Refs<SceneObject> btns;  ///< The lit arrows in order; the children of `btnParent` unless set.
    MyMessage finishMessage;
    Event<> finishEvent;  ///< Listeners added by code hear of one trace only.
    std::string soundName = "箭头音效";
    bool destoryWhenFinish = true;  ///< Otherwise it can be played again.
    bool autoHide = true;           ///< Hidden until `Play`.
    int currentIndex = -1;          ///< The arrow to be reached next; -1 until a finger is down.
    bool isFlicker = true;

    /// A straight path and a round one, at a world position.
    static Ref<ArrowOrbitBtn> Create(Vec3 position, Ref<SceneObject> parent);
    static Ref<ArrowOrbitBtn> CreateRound(Vec3 position, Ref<SceneObject> parent);

    void Init();
    void Play();
    void Cancel();
    void ActiveNext();
    void Restart() { ActiveNext(); }
    /// The finger has reached an arrow.
    void DisplaySelf();
    void SetEnable(int index, bool value);
    void FlickerStart() { isFlicker = true; }
    void FlickerEnd() { isFlicker = false; }
    void Finish();

    CALLABLE_BY_NAME(Cancel, Restart, Finish)

private:
    void OnStart() override;
    void OnFrame() override;
    void AfterFadeOut();
    int Count() const { return static_cast<int>(btns.size()); }

    NotCopied<bool> wired_;
    Tween fadeOut_;
};

}  // namespace shop
