/*
 * Loads scenes by name: the two fixed exits cancel all scheduled calls before they load, and a
 * reload passes the current scene's own name.
 */
#include "foundation/scene_change.h"

#include "platform/platform.h"

namespace shop {

void SceneChangeCtrl::ToMap() {
    Scheduler::CancelAll();
    SceneLoader::Load("Map");
}

void SceneChangeCtrl::ToStart() {
    Scheduler::CancelAll();
    SceneLoader::Load("Start");
}

void ReloadScene::Reload() {
    SceneLoader::Load(Scene::Name());
}

void ReloadScene::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, [] { Reload(); }});
}

}  // namespace shop
