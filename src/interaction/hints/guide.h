#pragma once

#include <limits>
#include <string>

#include "platform/platform.h"

namespace shop {

/// The hint overlay: a hand that shows where to tap or drag, and arrows that show where to look.
class Guide : public Extends<Guide> {
public:
    /// The newest overlay. A scene that asks for hints must hold one.
    static Ref<Guide>& instance() { return Registered<Guide>(); }
    static Ref<Guide> Instance() { return instance(); }

    Ref<SceneObject> hand;
    Ref<SceneObject> finger;  ///< The child of the hand that rocks.
    Ref<SceneObject> circle;
    Ref<SceneObject> ClickPosition;  ///< A press inside its rectangle dismisses the hint.
    Ref<SceneObject> arrow;
    Ref<SceneObject> arrowLeft;
    Ref<SceneObject> particleCircle;
    bool isPointGuide = false;
    bool isLineGuide = false;
    Vec3 startRotate{0, 0, 30};
    Vec3 endRotate{0, 0, -30};
    float clickTime = 0.1f;  ///< Of the finger's quick leg; the slow one takes three times as long.

    // The hand taps a spot until the hint ends.
    void CreateAt(Vec3 position);
    void CreateAt(Ref<SceneObject> target);
    /// Only while the child is not touching the screen.
    void CreateAtPos(Vec3 position);

    // The hand slides once from one spot to another.
    void CreateAt(Vec3 start, Vec3 end);
    void CreateAt(Ref<SceneObject> start, Ref<SceneObject> end);
    void CreateAt2Pos(Vec3 start, Vec3 end);
    /// These two only while the child is not touching the screen.
    void CreateAt2PosLoop(Vec3 start, Vec3 end);
    void CreateAt2TranLoop(Ref<SceneObject> start, Ref<SceneObject> end);

    // The hint comes back every two seconds, until its key is cancelled or used again.
    void CreateAtLoop(Vec3 start, Vec3 end, const std::string& key);
    void CreateAtLoop(Ref<SceneObject> start, Ref<SceneObject> end, const std::string& key);
    void CreateAtLoop(Vec3 position, const std::string& key);
    void CreateAtLoop(Ref<SceneObject> target, const std::string& key);
    /// The hint on screen stays.
    void Cancel(const std::string& key);

    void CreateArrowAt(Vec3 position);
    void CreateArrowAt(Ref<SceneObject> target);
    void CreateLeftArrowAt(Vec3 position);
    void CreateParticleAt(Vec3 position);

    /// Takes the hand, ring and arrows away. Repeating hints come back.
    void End();
    /// Ends the hint if the pointer is on its spot.
    void FinishCheck();

    /// The slow and the quick leg of the finger's tapping.
    void HandeClick();
    void HandeClick2();
    /// Keeps the hand at its own pace while the game is slowed or sped up.
    float tweenTimeScale() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void PointWith(Ref<SceneObject> piece, Vec3 position);
    void FadeArrowOut();
};

/// Beside the overlay: turns its hand about where it would be cut off by the screen's right or bottom edge,
/// so that it points from the left or from above. It is decided as each hint begins, and kept while the hand
/// slides, unless the screen changes.
class GuideHandFacing : public Extends<GuideHandFacing> {
public:
    Vec2 reach{125, 135};  ///< How far the hand takes room beyond its fingertip, rightwards and downwards.

private:
    void OnLateFrame() override;

    bool wasShown_ = false;
    Vec3 spot_{0};
    float gap_ = 0;  ///< Between the hand and the spot.
    glm::ivec2 screen_{0};
};

enum class GuideType { Null, Shake, Click, Arrow, Drag };

/// The hint that a scene chooses for a step.
struct GuideInfo {
    GuideType guideType = GuideType::Null;
    Ref<SceneObject> shakeTran = {};
    Ref<SceneObject> clickTran = {};
    Ref<SceneObject> arrowTran = {};
    Ref<SceneObject> dragItemTran = {};
    Ref<SceneObject> dragTargetTran = {};

    bool isNull() const { return guideType == GuideType::Null; }
    void Play() const;
};

/// Rings that spread from a spot, like ripples.
class GuideParticleRound : public Extends<GuideParticleRound> {
public:
    Ref<SceneObject> ringPrefab;
    float interval = 0.5f;
    double lastTime = std::numeric_limits<float>::lowest();

    void Play() {}

private:
    void OnFrame() override;
};

/// Logs the pointer's arrival, for whoever is placing a hint.
class GuideClickPos : public Extends<GuideClickPos>, public HoverHandler {
public:
    void OnEnter(const PointerEvent&) override { Log::Info("Pointer enter"); }
};

}  // namespace shop
