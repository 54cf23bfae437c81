#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene_object.h"

namespace shop {

/// The name under which an object is saved or matched, whatever it is called in the scene.
class GameObjectInfo : public Extends<GameObjectInfo> {
public:
    std::string valueName;

    void EditorInitWithSelf() { valueName = Object()->name; }
};

/// An object's name and placement, as they are stored.
struct GameObjectInfoJson {
    std::string name;
    Vec3 localPos{0};
    Vec3 localAngle{0};
    Vec3 localScale{1};

    static GameObjectInfoJson FromGameObject(Ref<SceneObject> object);
    /// Nothing for a text that is no JSON object. Damaged fields keep their defaults.
    static std::optional<GameObjectInfoJson> FromJson(const std::string& text);
    static std::string ToJson(Ref<SceneObject> object) { return FromGameObject(object).ToJson(); }
    std::string ToJson() const;
};

/// Remembers the things that the player has placed, and puts them back.
class GameObjectSL : public Extends<GameObjectSL> {
public:
    Ref<SceneObject> itemParent;  ///< Each of its children has a `GameObjectInfo`.
    std::string saveKey = "GameObjectSLKey";
    Refs<SceneObject> prefabs;
    std::string linkChar = "|$|";  ///< Follows each record.

    void Save();
    void Load();
    void Play() {}

    CALLABLE_BY_NAME(Save, Load)

private:
    void Rebuild(const GameObjectInfoJson& record);
};

}  // namespace shop
