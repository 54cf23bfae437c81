#pragma once

#include "platform/scene/scene.h"

namespace shop {

/// The base of a scene's one manager of a kind: `class Foo : public Singleton<Foo>`.
template <class T, class Base = Component>
class Singleton : public Extends<T, Base> {
public:
    /// The one in use, else the first active one in the scene, else a new one.
    static Ref<T> Instance() {
        Ref<T>& instance = RunState<Chosen>().instance;
        if (!instance) instance = Scene::Find<T>();
        if (!instance) {
            const Ref<SceneObject> object = SceneObject::Create("(singleton) " + T::kType.name);
            // One made while a scene is closing only has to take the call; its hooks must not start anything.
            object->SetActive(!Scene::IsClosing());
            instance = object->Add<T>();
        }
        return instance;
    }

private:
    struct Chosen {
        Ref<T> instance;
    };
};

}  // namespace shop
