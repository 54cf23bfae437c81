/*
 * Small scene components that mostly do one job when their object is created or started, with a
 * few static helpers beside them.
 */
#include "foundation/scene_helpers.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "platform/app.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFaintestTouchableAlpha = 0.1f;

struct KeptKeys {
    std::vector<std::string> names;
};

}  // namespace

std::vector<std::string>& DontDestoryGO::keyNameList() {
    return RunState<KeptKeys>().names;
}

void DontDestoryGO::OnCreate() {
    if (keyName.empty()) keyName = Object()->name;
    // The list lasts for the run and no key is taken off it here. When a scene is loaded again,
    // its new object finds the key already listed and is destroyed, while the first one lives on.
    if (std::ranges::count(keyNameList(), keyName) > 0) {
        Log::Info("重复的DontDestoryGO" + keyName);
        Object()->DestroyNow();
        return;
    }
    keyNameList().push_back(keyName);
    Object()->KeepAcrossScenes();
}

void MyGameStart::OnStart() {
    Scheduler::After(delayTime, {this, [this] { myMessage.SendMessage(); }});
}

void TransparentAreaClick::OnStart() {
    image = Object()->Get<Image>();
    image->touchAlphaThreshold = kFaintestTouchableAlpha;
}

Ref<SceneObject> TargetPos::CreateTargetPosGO() {
    return CreateNewTran("targetPos", nullptr);
}

Ref<SceneObject> TargetPos::CreateNewTran(const std::string& name, Ref<SceneObject> parent) {
    return SceneObject::Create(name, parent)->Add<TargetPos>()->Object();
}

void TargetPos::OnCreate() {
    if (Auto2Root && Object()->Parent()) Object()->SetParent(Object()->Root());
}

void DisplayInEditor::OnCreate() {
    // Hidden by opacity alone: the object stays active and in place.
    MyUGUI::FadeImmediate(Object(), 0);
}

void PositionZ20::Run() {
    MethodExtensionForOmbrel::walk(Object(), [](Ref<SceneObject> object) {
        // Only the local z is overwritten, so (3, 4, 7) becomes (3, 4, 0) relative to the parent.
        object->SetLocalPosition({Vec2(object->LocalPosition()), 0});
    });
}

void closedemo::CloseDemo() {
    App::Quit();
}

std::string AppInfo::PackName() {
    Log::Info(Format("Package name: {}", App::kIdentifier));
    return std::string(App::kIdentifier);
}

}  // namespace shop
