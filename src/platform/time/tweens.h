#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/time/tween.h"

namespace shop {

class AlphaGroup;
class Graphic;
class Image;
class SceneObject;
class Slider;

enum class Turn {
    Shortest,
    Full,  ///< From the present angles to the given ones as numbers, so 720 is two whole turns.
};

/// The tweens that the game uses. Each belongs to its first argument.
namespace Tweens {

Tween Move(Ref<SceneObject> object, Vec3 to, float duration);
Tween MoveX(Ref<SceneObject> object, float to, float duration);
Tween MoveY(Ref<SceneObject> object, float to, float duration);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration);
Tween LocalMoveX(Ref<SceneObject> object, float to, float duration);
Tween LocalMoveY(Ref<SceneObject> object, float to, float duration);
Tween AnchoredMove(Ref<SceneObject> object, Vec2 to, float duration);
Tween AnchoredMove3D(Ref<SceneObject> object, Vec3 to, float duration);

/// To a world position in `hops` arcs of `height` world units.
Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int hops, float duration);
Tween LocalJump(Ref<SceneObject> object, Vec3 to, float height, int hops, float duration);
/// From where it is through world points, along straight legs of even speed.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration);

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, float to, float duration);
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);

/// Swings out by `punch` and back to where it was, ever less, `vibrato` times a second. `elasticity`, up to
/// 1, is how far it swings to the other side.
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity);
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity);

Tween Fade(Ref<AlphaGroup> group, float to, float duration);
/// The alpha of a picture's, text's or sprite's own colour.
Tween FadeColor(Ref<Graphic> graphic, float to, float duration);
Tween Fill(Ref<Image> image, float to, float duration);
Tween Slide(Ref<Slider> slider, float to, float duration);

/// Any number. The tween belongs to the owner of `set`.
Tween Value(float from, float to, float duration, Handler<float> set);

}  // namespace Tweens
}  // namespace shop
