#pragma once

#include "platform/scene/component.h"

namespace shop {

/// The menu's ways out of a scene. Both drop whatever the scene still had planned.
class SceneChangeCtrl : public Extends<SceneChangeCtrl> {
public:
    void ToMap();
    void ToStart();

    CALLABLE_BY_NAME(ToMap, ToStart)
};

/// The button that starts the scene over.
class ReloadScene : public Extends<ReloadScene> {
public:
    static void Reload();

private:
    void OnStart() override;
};

}  // namespace shop
