#pragma once

#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/scene/listening.h"

namespace shop {

/// Tells the buttons of a group which of them was tapped.
struct GroupBtnEvent {
    GroupBtnEvent() = default;
    explicit GroupBtnEvent(std::string name) : EventName(std::move(name)) {}

    std::string EventName;
    std::string groupId;
    Ref<SceneObject> clickGO;

    /// The record that was sent last.
    static GroupBtnEvent& e() { return RunState<GroupBtnEvent>(); }
    static void Click(const std::string& groupId, Ref<SceneObject> clickGO);
    /// Sends the last group and object again, under another name.
    static void Trigger(const std::string& EventName);
};

/// One of a group of buttons, of which the one tapped last looks selected.
class GroupBtn : public Extends<GroupBtn, Listening<GroupBtnEvent>> {
public:
    std::string groupId = "Group1";
    Ref<SceneObject> selectedDisplay;
    Ref<SceneObject> unselectedDisplay;
    bool defSelected = false;

    void Click();
    void OnEvent(const GroupBtnEvent& event) override;

private:
    void OnStart() override;
};

/// Lists its button under a group's name, for the whole run.
class ButtonGroupLock : public Extends<ButtonGroupLock> {
public:
    std::string groupName;

    static std::map<std::string, Refs<SceneObject>>& BtnDic();

private:
    void OnCreate() override;
};

}  // namespace shop
