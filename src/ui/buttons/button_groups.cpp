/*
 * Turns a tap on a grouped button into a broadcast from which the listening buttons set their
 * displays. `Click` fills the one shared record and sends a copy; each `GroupBtn` then compares
 * the sent object with its own, so the tapped button too learns of its selection through the
 * event.
 */
#include "ui/buttons/button_groups.h"

#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr const char* kClickItem = "ClickItem";

struct ButtonRegistry {
    std::map<std::string, Refs<SceneObject>> byGroup;
};

}  // namespace

void GroupBtnEvent::Click(const std::string& groupId, Ref<SceneObject> clickGO) {
    e().groupId = groupId;
    e().clickGO = clickGO;
    Trigger(kClickItem);
}

void GroupBtnEvent::Trigger(const std::string& EventName) {
    e().EventName = EventName;
    // A copy, since a listener may send another event before the rest have heard this one.
    EventBus<GroupBtnEvent>::Send(GroupBtnEvent{e()});
}

void GroupBtn::OnStart() {
    // A default button takes the same path as a tap, so it also plays the sound and sends the
    // event.
    if (defSelected) Click();
    Object()->Get<Button>()->onClick.Add({this, &GroupBtn::Click});
}

void GroupBtn::Click() {
    MyPlaySound::PlayDef(SoundName::Btn, 0);
    GroupBtnEvent::Click(groupId, Object());
}

void GroupBtn::OnEvent(const GroupBtnEvent& event) {
    // All groups share one bus, and `Trigger` can resend the record under another name; neither
    // may change this button's look.
    if (event.EventName != kClickItem || event.groupId != groupId) return;
    const bool selected = event.clickGO == Object();
    MyUGUI::FadeImmediate(selectedDisplay, selected);
    MyUGUI::FadeImmediate(unselectedDisplay, !selected);
}

std::map<std::string, Refs<SceneObject>>& ButtonGroupLock::BtnDic() {
    return RunState<ButtonRegistry>().byGroup;
}

void ButtonGroupLock::OnCreate() {
    if (!groupName.empty()) BtnDic()[groupName].push_back(Object());
}

}  // namespace shop
