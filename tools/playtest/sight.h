#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/scene.h"
#include "playtest/finger.h"

namespace shop::playtest {

/// What the player can tell by looking. Only active objects are found, and a null object is simply not there.
class Sight {
public:
    /// By name, or by the end of a path such as "Panel/Close". The first in hierarchy order.
    static Ref<SceneObject> Find(std::string_view path);
    static Refs<SceneObject> FindAll(std::string_view path);
    template <ComponentClass T>
    static Ref<T> Find() {
        return Scene::Find<T>();
    }
    template <ComponentClass T>
    static Refs<T> FindAll() {
        return Scene::FindAll<T>();
    }
    static Refs<SceneObject> ActiveObjects();

    /// Something of it or below it is drawn on screen, at least half opaque. It may be behind something else.
    static bool Sees(Ref<SceneObject> object);
    static bool Sees(std::string_view path) { return Sees(Find(path)); }

    /// Where a press would reach it now: its middle, or else a part that nothing covers.
    static std::optional<Spot> Reach(Ref<SceneObject> object);
    /// Within reach, and not a button that is switched off. An invisible touch area counts.
    static bool CanTouch(Ref<SceneObject> object);
    /// The first of that name, or with that component, that can be touched.
    static Ref<SceneObject> Touchable(std::string_view path);
    template <ComponentClass T>
    static Ref<T> Touchable() {
        for (const Ref<T>& found : FindAll<T>()) {
            if (CanTouch(found->Object())) return found;
        }
        return nullptr;
    }

    /// Its alpha groups' alphas times that of its own picture or text.
    static float AlphaOf(Ref<SceneObject> object);
    /// In pixels from the bottom left.
    static Rect ScreenRect(const SceneObject& object);
    /// Whether both cover the same pixels, each corner less than a pixel apart.
    static bool InSamePlace(const SceneObject& one, const SceneObject& other);
    static bool IsOnScreen(Vec2 pixel);
};

}  // namespace shop::playtest
