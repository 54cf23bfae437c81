/*
 * Moves a component through its life. `CatchUp` compares the enabled flag and the object's
 * activity with what `life_` records, and runs the hooks for the difference. Ending goes one way:
 * once `RunEndingHooks` has set `ending`, `CatchUp` does nothing more. Hooks go through `RunHook`,
 * which logs a standard exception, so that one failing hook does not stop the caller's loop.
 */
#include "platform/scene/component.h"

#include <map>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"

namespace shop {
namespace {

// A static inside a function, because the `kType` objects of other source files register
// themselves during static initialisation, whose order across files is not fixed.
auto& TypesByName() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

ComponentType::ComponentType(std::string typeName, const ComponentType* baseType, Factory factory)
    : name(std::move(typeName)), base(baseType), create(factory) {
    TypesByName().emplace(name, this);
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

const ComponentType Component::kType{"Component", nullptr, nullptr};

Ref<SceneObject> Component::Object() const {
    return object_;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    CatchUp();
}

void Component::Destroy() {
    Scene::DestroyAtFrameEnd({this, &Component::DestroyNow});
}

void Component::DestroyNow() {
    if (life_->ending) return;
    RunEndingHooks();
    // An ending hook may have destroyed the whole object, which retires this component too; then
    // nothing is left to detach.
    if (IsAlive()) object_->Detach(*this);
}

void Component::CallLater(float delay, Callback callback) {
    Scheduler::AddTimed(this, delay, 0, std::move(callback));
}

void Component::CallRepeating(float delay, float interval, Callback callback) {
    Scheduler::AddTimed(this, delay, interval, std::move(callback));
}

void Component::CancelTimedCalls(const Callback& callback) {
    Scheduler::CancelTimed(this, &callback);
}

void Component::CancelTimedCalls() {
    Scheduler::CancelTimed(this, nullptr);
}

void Component::StartRoutine(Routine routine) {
    Routine::Start(this, std::move(routine));
}

void Component::CatchUp() {
    if (life_->ending) return;
    if (!life_->created && object_->IsActive()) {
        // Set before the hook, so that a change of activity made inside `OnCreate` does not run it
        // again.
        life_->created = true;
        RunHook(&Component::OnCreate);
        // `OnCreate` may have destroyed this component.
        if (life_->ending) return;
    }
    const bool shouldRun = enabled_ && object_->IsActive();
    if (shouldRun == life_->running) return;
    life_->running = shouldRun;
    if (shouldRun) Scene::Enlist(*this);
    RunHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunEndingHooks() {
    if (std::exchange(life_->ending, true)) return;
    if (std::exchange(life_->running, false)) RunHook(&Component::OnDisable);
    if (life_->created) RunHook(&Component::OnDestroy);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Error(Format("{} on {}: {}", type_->name, object_->Path(), failure.what()));
    }
}

}  // namespace shop
