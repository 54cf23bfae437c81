// The half of SceneObject that deals with position, rotation, scale and the rectangle.

#include <limits>

#include "platform/scene/scene_object.h"

namespace shop {
namespace {

constexpr Quat kUnturned{1, 0, 0, 0};

}  // namespace

// The offset from the parent's pivot to this object's anchor point, in the parent's units. With a
// parent of 200 by 100, its pivot at 0.5 and both anchors at 0, the share is -0.5 and the result
// (-100, -50).
Vec2 SceneObject::AnchorPoint() const {
    if (!parent_) return Vec2{0};
    const Vec2 share = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot) - parent_->rect.pivot;
    // A zero share skips `Size`, which may have to walk further up the hierarchy.
    return share == Vec2{0} ? share : share * parent_->Size();
}

Vec3 SceneObject::LocalPosition() const {
    return anchoredPosition_ + Vec3{AnchorPoint(), 0};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Only the offset from the anchor is stored, so the local position shifts when the anchors or
    // the parent's size change.
    anchoredPosition_ = position - Vec3{AnchorPoint(), 0};
}

Vec3 SceneObject::Position() const {
    return parent_ ? parent_->LocalToWorld(LocalPosition()) : LocalPosition();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
    localAngles_ = WrapAngles(degrees);
    localRotation_ = RotationFromAngles(localAngles_);
}

Vec3 SceneObject::Angles() const {
    // Under an unturned parent the stored angles are the world angles. Deriving them from the
    // quaternion could give another triple for the same turn.
    return !parent_ || parent_->Rotation() == kUnturned ? localAngles_ : AnglesFromRotation(Rotation());
}

void SceneObject::SetAngles(Vec3 degrees) {
    if (!parent_ || parent_->Rotation() == kUnturned) {
        SetLocalAngles(degrees);
    } else {
        SetRotation(RotationFromAngles(degrees));
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    localAngles_ = AnglesFromRotation(localRotation_);
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the inverse has to stand on the left;
    // quaternion products do not commute.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

Mat4 SceneObject::LocalMatrix() const {
    Mat4 matrix = localRotation_ == kUnturned ? Mat4{1} : glm::mat4_cast(localRotation_);
    // Scaling the columns makes scale act before rotation, the order that `LocalToWorld` uses too.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale_[axis];
    matrix[3] = Vec4{LocalPosition(), 1};
    return matrix;
}

Mat4 SceneObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = LocalPosition() + localRotation_ * (point * localScale_);
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = parent_ ? parent_->WorldToLocal(point) : point;
    // Undoes `LocalToWorld` in reverse: move, turn, then scale. The conjugate is the inverse only
    // for a quaternion of unit length.
    Vec3 local = glm::conjugate(localRotation_) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) {
        // Along a flattened axis every point is the origin.
        local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    }
    return local;
}

Vec2 SceneObject::Size() const {
    const Vec2 span = rect.anchorMax - rect.anchorMin;
    // Anchors from 0 to 1 under a parent 300 wide, with an offset of -20, give 280. The walk up
    // ends at the first object whose anchors coincide.
    return parent_ && span != Vec2{0} ? rect.sizeOffset + span * parent_->Size() : rect.sizeOffset;
}

void SceneObject::SetSize(Vec2 size) {
    rect.sizeOffset = parent_ ? size - (rect.anchorMax - rect.anchorMin) * parent_->Size() : size;
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    return {-rect.pivot * size, (1.0f - rect.pivot) * size};
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner replaces both limits.
    Rect box{Vec2{kFar}, Vec2{-kFar}};
    // Rotation can make any of the four corners the outermost, so two opposite ones would not do.
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            const Vec2 corner = LocalToWorld({x, y, 0});
            box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        }
    }
    return box;
}

}  // namespace shop
