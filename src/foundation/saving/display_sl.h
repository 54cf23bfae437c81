#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace shop {

/// Remembers which of its items are shown, such as the pieces of an outfit.
class DisplaySL : public Extends<DisplaySL> {
public:
    std::string keyName;
    Refs<SceneObject> displayParents;
    Refs<SceneObject> displayItems;
    bool AutoLoad = false;
    bool saveWithIndex = true;  ///< Items are stored by position ("0|2|5|"), or else by name.

    /// Takes the children of `displayParents` as the items.
    void Init();
    /// With nothing stored, the items stay as they are.
    void Load();
    void Save();
    void SetSaveList(const std::string& text);
    std::string GetSaveList() const;

    CALLABLE_BY_NAME(Load, Save)

private:
    void OnCreate() override { LoadIfAutomatic(); }
    void OnStart() override { LoadIfAutomatic(); }
    void LoadIfAutomatic();
    std::string EntryOf(std::size_t index) const;
};

}  // namespace shop
