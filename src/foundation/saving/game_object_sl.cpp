/*
 * Stores the children of itemParent as one text under saveKey, a JSON record and linkChar for
 * each, and creates them again from prefabs. The name in a record links the two halves: Save
 * writes the valueName of GameObjectInfo, and Rebuild looks for a prefab with that name.
 */
#include "foundation/saving/game_object_sl.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "platform/core/text_tools.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"

namespace shop {

GameObjectInfoJson GameObjectInfoJson::FromGameObject(Ref<SceneObject> object) {
    return {object->name, object->LocalPosition(), object->LocalAngles(), object->LocalScale()};
}

std::optional<GameObjectInfoJson> GameObjectInfoJson::FromJson(const std::string& text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) return {};
    // Scale alone falls back to 1, since 0 would shrink the item to nothing.
    return GameObjectInfoJson{TextField(json, "name"), VectorField(json, "localPos"),
                              VectorField(json, "localAngle"), VectorField(json, "localScale", Vec3{1})};
}

std::string GameObjectInfoJson::ToJson() const {
    return JsonText({{"name", name},
                     {"localPos", JsonFromVector(localPos)},
                     {"localAngle", JsonFromVector(localAngle)},
                     {"localScale", JsonFromVector(localScale)}});
}

void GameObjectSL::Save() {
    std::string text;
    for (const Ref<SceneObject>& child : itemParent->Children()) {
        GameObjectInfoJson record = GameObjectInfoJson::FromGameObject(child);
        // Replaces the scene name, which need not match a prefab.
        record.name = child->Get<GameObjectInfo>()->valueName;
        text += record.ToJson() + linkChar;
    }
    Prefs::SetText(saveKey, text);
}

void GameObjectSL::Load() {
    // Must split at the same linkChar that Save wrote; after a change of it, older saves no longer
    // fall into records.
    for (const std::string& part : Split(Prefs::GetText(saveKey), linkChar)) {
        if (const auto record = GameObjectInfoJson::FromJson(part)) {
            Rebuild(*record);
        } else {
            Log::Warning("skipping a damaged record of " + saveKey);
        }
    }
}

void GameObjectSL::Rebuild(const GameObjectInfoJson& record) {
    // Empty slots are skipped, and of two prefabs with one name the first wins.
    const auto prefab = std::ranges::find_if(
        prefabs, [&](Ref<SceneObject> each) { return each && each->name == record.name; });
    if (prefab == prefabs.end()) {
        Log::Error("找不到预制件:" + record.name);
        // Only this record is dropped; Load goes on with the next.
        return;
    }
    const Ref<SceneObject> item = GameObjectTools::CreateEntity(*prefab, itemParent);
    item->SetLocalScale(record.localScale);
    item->SetLocalPosition(record.localPos);
    item->SetLocalAngles(record.localAngle);
}

}  // namespace shop
