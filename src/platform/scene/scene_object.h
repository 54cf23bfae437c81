#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace shop {

/// Whether an object that changes parent stays where it is on screen or keeps its local values.
enum class Keep { World, Local };

/// Whether a search below an object also visits those that are switched off.
enum class Inactive { Skip, Include };

/// Where an object's rectangle sits in its parent's. Anchors and pivot are shares, from the bottom left.
struct RectLayout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeOffset{100};  ///< Added to the distance between the anchors; with one anchor, the size.
};

/// A thing in a scene: a name, a place in the hierarchy and in space, a rectangle, and components.
class SceneObject final : public Entity {
public:
    /// A new, empty object at the origin of `parent`, or of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    /// Copies this subtree as the last child of `parent`, keeping its local values, under the name
    /// "…(Clone)". References into the subtree point into the copy.
    Ref<SceneObject> Copy(Ref<SceneObject> parent = {}) const;

    /// Destroys the subtree when the frame ends, or `delay` game seconds later.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes();

    std::string name;
    int layer = 0;  ///< For collider queries, 0 to 31.

    /// Names from the root down, joined by "/".
    std::string Path() const;

    // Activity

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, as are all its ancestors.
    bool IsActive() const { return active_; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent_; }
    Ref<SceneObject> Root();
    /// Becomes the last child of `parent`; nothing changes if that is its parent already.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsWithin(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, so the hierarchy may change during a loop over it.
    Refs<SceneObject> Children() const;
    /// A child by name, or a descendant by names joined with "/", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. The index is brought into range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    // Components

    template <ComponentClass T>
    Ref<T> Add() {
        static_assert(!std::is_abstract_v<T>);
        return Cast<T>(Add(T::kType));
    }
    template <ComponentClass T>
    Ref<T> Get() const {
        return Cast<T>(Get(T::kType));
    }
    template <ComponentClass T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// The nearest on this object or above it.
    template <ComponentClass T>
    Ref<T> GetInParents() const {
        return Cast<T>(GetInParents(T::kType));
    }
    /// The first on this object or below it, depth first. Objects below that are switched off are skipped
    /// with their subtrees unless asked for; this object always counts.
    template <ComponentClass T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        const Refs<T> all = GetAllInChildren<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
    template <ComponentClass T>
    Refs<T> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        Collect(T::kType, inactive, found);
        Refs<T> all;
        for (Component* component : found) all.push_back(static_cast<T*>(component));
        return all;
    }
    Ref<Component> Add(const ComponentType& type);
    Ref<Component> Get(const ComponentType& type) const;
    Refs<Component> Components() const;

    /// Calls the named method on every component that has it. Nothing happens while the object is inactive.
    void Send(const Message& message);

    // Space. World values are in world units, local ones in the parent's units.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    /// Degrees, read back in [0, 360).
    Vec3 LocalAngles() const { return localAngles_; }
    void SetLocalAngles(Vec3 degrees);
    Vec3 Angles() const;
    void SetAngles(Vec3 degrees);
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }

    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    void SetLocalScale(float scale) { localScale_ = Vec3{scale}; }
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    // Rectangle

    RectLayout rect;

    /// The pivot's offset from its anchor.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = {position, anchoredPosition_.z}; }
    Vec3 AnchoredPosition3D() const { return anchoredPosition_; }
    void SetAnchoredPosition3D(Vec3 position) { anchoredPosition_ = position; }
    Vec2 Size() const;
    /// Sets the size offset that gives this size under the present anchors.
    void SetSize(Vec2 size);
    /// In this object's own units, around its pivot.
    Rect LocalRect() const;
    /// The upright box around the rectangle, in world units.
    Rect WorldRect() const;
    /// From the lower anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - rect.sizeOffset * rect.pivot; }

    /// The platform's per-frame walks read these in place of snapshots. They must not change anything.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

private:
    friend class Component;
    friend class Scene;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject() = default;
    /// Copies the subtree; a `CopyScope` must be open.
    SceneObject(const SceneObject& source);

    template <class T>
    static Ref<T> Cast(Ref<Component> component) {
        return component ? static_cast<T*>(&*component) : nullptr;
    }
    static Ref<SceneObject> Place(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent);

    List& Siblings() const;
    std::unique_ptr<SceneObject> TakeFromSiblings();
    void ReserveCopies(CopyScope& scope) const;
    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    Ref<Component> GetInParents(const ComponentType& type) const;
    void Collect(const ComponentType& type, Inactive inactive, std::vector<Component*>& found) const;
    void MarkActivity(Refs<Component>& affected);
    void RefreshActivity();
    void RunEndingHooks();
    void RetireSubtree();
    Vec2 AnchorPoint() const;

    SceneObject* parent_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool kept_ = false;
    Vec3 anchoredPosition_{0};
    Vec3 localAngles_{0};  ///< Kept beside the rotation, so that angles read back about the axes given.
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
};

}  // namespace shop
