#pragma once

#include "platform/platform.h"

namespace shop {

/// A small game that a scene starts with `Play`, and that says when it is over.
class UniversalGame : public Extends<UniversalGame> {
public:
    Event<> finEvent;

    /// What an owner listens to. A game that keeps its finish elsewhere overrides both accessors.
    virtual Event<>& GetFinEvent() { return finEvent; }
    virtual void SetFinEvent(const Event<>& value) { Replace(finEvent, value); }
    virtual void Play() {}
    /// Hides whichever panels its object has.
    virtual void Hide();

    CALLABLE_BY_NAME(Hide)

protected:
    /// Makes `event` a copy of `value`, which like any copy has only the listeners that the scene bound.
    static void Replace(Event<>& event, const Event<>& value);
};

/// Marks where a switch-and-drag picker is to be built.
class UISwitchAndDragBtnCreate : public Extends<UISwitchAndDragBtnCreate> {};

/// The same for the second kind of picker.
class UISwitchAndDragBtn2Create : public Extends<UISwitchAndDragBtn2Create> {};

}  // namespace shop
