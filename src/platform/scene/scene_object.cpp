/*
 * Keeps the tree of scene objects, in which a parent owns its children and components, and the
 * scene owns the roots. New and copied objects enter through `Place`, which links them before any
 * of their hooks run. `active_` caches whether an object and all above it are switched on, so a
 * change of flag or parent must be followed by `RefreshActivity`. Destruction runs the ending
 * hooks, retires the subtree and hands it to `Scene::Bury`, so that a method still running on it
 * keeps valid memory. Loops that run hooks walk snapshots of references, since a hook may change
 * the lists.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"

namespace shop {
namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& list, const T* item) {
    return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

// The item must be in the list, as the place found is used unchecked. Ownership moves out first,
// so the erase removes just an empty pointer.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto place = PlaceOf(list, item);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

template <class T>
Refs<T> Snapshot(const std::vector<std::unique_ptr<T>>& list) {
    Refs<T> refs;
    refs.reserve(list.size());
    for (const auto& item : list) refs.push_back(item.get());
    return refs;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    return Place(std::move(object), parent);
}

// Copies the subtree but leaves out the parent, `active_` and `kept_`, which belong to the
// source's place in the scene. Components are attached without `CatchUp`, so no hook runs until
// `Place` refreshes the finished copy.
SceneObject::SceneObject(const SceneObject& source)
    : Entity(source),
      name(source.name),
      layer(source.layer),
      rect(source.rect),
      activeSelf_(source.activeSelf_),
      anchoredPosition_(source.anchoredPosition_),
      localAngles_(source.localAngles_),
      localRotation_(source.localRotation_),
      localScale_(source.localScale_) {
    for (const auto& component : source.components_) Attach(component->Clone());
    for (const auto& child : source.children_) {
        children_.emplace_back(new SceneObject(*child))->parent_ = this;
    }
}

Ref<SceneObject> SceneObject::Copy(Ref<SceneObject> parent) const {
    std::unique_ptr<SceneObject> copy;
    {
        // The whole subtree is reserved before the first object is copied. The scope closes before
        // `Place`, so the copy's hooks run outside it.
        CopyScope scope;
        ReserveCopies(scope);
        copy.reset(new SceneObject(*this));
    }
    copy->name += "(Clone)";
    return Place(std::move(copy), parent);
}

void SceneObject::ReserveCopies(CopyScope& scope) const {
    scope.Reserve(*this);
    for (const auto& component : components_) scope.Reserve(*component);
    for (const auto& child : children_) child->ReserveCopies(scope);
}

Ref<SceneObject> SceneObject::Place(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent) {
    SceneObject& placed = *object;
    placed.parent_ = parent ? &*parent : nullptr;
    placed.Siblings().push_back(std::move(object));
    // Comes after the linking, because activity depends on the parent and a hook may ask for the
    // object's place.
    placed.RefreshActivity();
    return &placed;
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        // When the delay is over this goes through `Destroy` again, so the removal still waits for
        // the end of a frame.
        Scheduler::AddTimed(this, delay, 0, {this, [this] { Destroy(); }});
    } else {
        Scene::DestroyAtFrameEnd({this, &SceneObject::DestroyNow});
    }
}

void SceneObject::DestroyNow() {
    RunEndingHooks();
    // An ending hook may have destroyed this object or one above it; then it has already left its
    // list and must not be taken out twice.
    if (!IsAlive()) return;
    RetireSubtree();
    Scene::Bury(TakeFromSiblings());
    // Cleared last, because `TakeFromSiblings` finds the owning list through it.
    parent_ = nullptr;
}

void SceneObject::RunEndingHooks() {
    // Inactive objects are included, because a component that was created and later switched off
    // is still owed its `OnDestroy`.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include)) {
        if (component) component->RunEndingHooks();
    }
}

void SceneObject::RetireSubtree() {
    Retire();
    active_ = false;
    for (const auto& component : components_) {
        // The ending hooks have run by now. A component that one of them added is stopped here
        // too, without hooks of its own.
        component->life_->running = false;
        component->life_->ending = true;
        component->Retire();
    }
    for (const auto& child : children_) child->RetireSubtree();
}

void SceneObject::KeepAcrossScenes() {
    // The mark goes on the root, as a scene change looks at roots alone and keeps or destroys
    // whole trees.
    Root()->kept_ = true;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// The whole subtree is marked before any hook runs, so that a hook finds the others active.
void SceneObject::RefreshActivity() {
    Refs<Component> affected;
    MarkActivity(affected);
    for (const Ref<Component>& component : affected) {
        // `CatchUp` reads the state as it is now, so if an earlier hook has switched things back,
        // the remaining calls find nothing to do.
        if (component) component->CatchUp();
    }
}

void SceneObject::MarkActivity(Refs<Component>& affected) {
    // A root counts as inactive while a scene is being built; `Scene::Replace` marks it again
    // afterwards.
    const bool active = activeSelf_ && (parent_ ? parent_->active_ : !Scene::IsBeingBuilt());
    // An object below depends on its own flag and this result, so when the result is unchanged the
    // walk can stop here.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkActivity(affected);
}

Ref<SceneObject> SceneObject::Root() {
    return parent_ ? parent_->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == Parent()) return;
    // `IsWithin` also holds for the object itself. A cycle would leave the subtree owned by itself
    // and cut off from the roots.
    if (parent && parent->IsWithin(this)) throw std::logic_error(Path() + " cannot go below itself");
    // The world values are read before the move, since they depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Quat oldFrame = parent_ ? parent_->Rotation() : Quat{1, 0, 0, 0};

    std::unique_ptr<SceneObject> self = TakeFromSiblings();
    parent_ = parent ? &*parent : nullptr;
    // Being kept does not survive a move: below a parent the new root's mark decides, and an
    // object that becomes a root must be kept anew.
    kept_ = false;
    Siblings().push_back(std::move(self));

    if (keep == Keep::World) {
        SetPosition(position);
        // If the old and new parents have the same rotation, the local rotation already gives the
        // right world rotation and stays untouched.
        if (oldFrame != (parent_ ? parent_->Rotation() : Quat{1, 0, 0, 0})) SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3{1};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 below a parent scale of 4 gives a local 0.5. Where the parent's
            // scale is 0 no local value could restore it, so the old one stays.
            if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
        }
    }
    // Comes last, so that hooks find the object in its final place.
    RefreshActivity();
}

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
    return GetHandle() == ancestor.GetHandle() || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(Format("{} has no child {}", Path(), index));
    }
    return children_[index].get();
}

Refs<SceneObject> SceneObject::Children() const {
    return Snapshot(children_);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // For "arm/hand" the slash is at 3: a child "arm" is sought, then "hand" below it. Without
        // a slash the whole path is the name. If several children share the name, the next is
        // tried when the rest of the path fails. Inactive children count too.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

SceneObject::List& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::MutableRoots();
}

std::unique_ptr<SceneObject> SceneObject::TakeFromSiblings() {
    return Take(Siblings(), this);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(PlaceOf(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = TakeFromSiblings();
    List& siblings = Siblings();
    // The index applies to the list without this object: in A, B, C, moving A to 1 leaves B, C and
    // gives B, A, C. An index out of range goes to the nearer end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

Ref<Component> SceneObject::Add(const ComponentType& type) {
    if (!type.create) throw std::logic_error(type.name + " is abstract");
    Component& component = Attach(type.create());
    // Runs after attaching, so that `OnCreate` can already reach its object and the components
    // beside it.
    component.CatchUp();
    return &component;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->type_ = &component->MostDerivedType();
    return *components_.emplace_back(std::move(component));
}

void SceneObject::Detach(Component& component) {
    component.Retire();
    // Buried instead of freed, because the component may be destroying itself from one of its own
    // methods.
    Scene::Bury(Take(components_, &component));
}

Ref<Component> SceneObject::Get(const ComponentType& type) const {
    for (const auto& component : components_) {
        // A subclass matches too, and the component added first wins.
        if (component->Type().Is(type)) return component.get();
    }
    return {};
}

Ref<Component> SceneObject::GetInParents(const ComponentType& type) const {
    const Ref<Component> own = Get(type);
    // The search ends at the first match or at the root, where an empty result is passed back.
    return own || !parent_ ? own : parent_->GetInParents(type);
}

void SceneObject::Collect(const ComponentType& type, Inactive inactive,
                          std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (component->Type().Is(type)) found.push_back(component.get());
    }
    for (const auto& child : children_) {
        // A child that is switched off hides its whole subtree. The object the search starts from
        // is not tested, so its own components are found even when it is inactive.
        if (child->activeSelf_ || inactive == Inactive::Include) child->Collect(type, inactive, found);
    }
}

Refs<Component> SceneObject::Components() const {
    return Snapshot(components_);
}

void SceneObject::Send(const Message& message) {
    // Just the object's activity counts: a disabled component on an active object still receives
    // the call.
    if (!active_) return;
    for (const Ref<Component>& component : Components()) {
        if (component) component->Receive(message);
    }
}

}  // namespace shop
