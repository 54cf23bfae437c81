#pragma once

#include "foundation/my_message.h"
#include "foundation/singleton.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Lets a message or a button show and hide its object's `ViewDisplay`.
class ViewController : public Extends<ViewController> {
public:
    void Play();
    void End();

    CALLABLE_BY_NAME(End)
};

/// The same, with a message a second before the panel comes and another a second after it goes.
class MyScreenShowCtrl : public Extends<MyScreenShowCtrl> {
public:
    MyMessage BeforeShowMsg;
    MyMessage AfterHideMsg;
    bool isShowing = false;

    void Play();
    void PlayInvoke();
    void End();
    void AfterHideMsgInvoke() { AfterHideMsg.SendMessage(); }

    CALLABLE_BY_NAME(End)
};

/// A button that closes a pop-up at once.
class CloseBtn : public Extends<CloseBtn> {
public:
    Ref<SceneObject> targetGO;
    Event<> finEvent;

    void Click();
    void Finish() { finEvent.Raise(); }
    void Play() {}

    CALLABLE_BY_NAME(Click, Finish)

private:
    void OnStart() override;
};

/// Panels that take each other's place, one at each `Play`, until the last is showing.
class UIButtonChange : public Extends<UIButtonChange> {
public:
    Refs<ViewItemDisplay> viewItems;
    int index = 0;

    void Play() { ShowNext(); }
    void ShowNext();
    void ShowItem();

    CALLABLE_BY_NAME(ShowNext)
};

/// A tap anywhere. Listeners that code adds hear only the next one.
class FullScreenNextBtn : public Singleton<FullScreenNextBtn> {
public:
    Event<> clickEvent;

    void Play() {}

private:
    void OnFrame() override;
};

}  // namespace shop
