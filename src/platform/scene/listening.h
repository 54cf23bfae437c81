#pragma once

#include "platform/core/event_bus.h"
#include "platform/scene/component.h"

namespace shop {

/// The base of a component that hears the bus's `Record`s while it is running:
/// `class Sign : public Extends<Sign, Listening<GameEvent>>`.
template <class Record, class Base = Component>
class Listening : public Base {
public:
    virtual void OnEvent(const Record& record) = 0;

protected:
    void OnEnable() override { EventBus<Record>::Listen({this, &Listening::OnEvent}); }
    void OnDisable() override { EventBus<Record>::StopListening({this, &Listening::OnEvent}); }
};

}  // namespace shop
