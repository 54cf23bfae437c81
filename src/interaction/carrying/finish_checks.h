#pragma once

#include <string>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// A task for a hand that a start button sets going. Both have a `UIInteractiveManager`.
class HandTask : public Extends<HandTask> {
public:
    Ref<SceneObject> StartBtn;
    Ref<SceneObject> Hand;
    Ref<SceneObject> GoodsParent;
    Refs<SceneObject> GoodsArray;
    MyMessage finMsg;

    virtual void FinishCheck() = 0;

    CALLABLE_BY_NAME(FinishCheck)
};

/// The task of taking all the goods away.
class ItemDrag2Nothing : public Extends<ItemDrag2Nothing, HandTask> {
public:
    Ref<SceneObject> HandContent;
    std::string EnterInvSound;

    void FinishCheck() override;

protected:
    virtual void Announce() { finMsg.SendMessage(); }
};

/// The task of carrying them all into a container.
class ItemDrag2Inventory : public Extends<ItemDrag2Inventory, ItemDrag2Nothing> {
public:
    Ref<SceneObject> Inventory;  ///< Has an `ItemEntersInventory`.
    Event<> finEvent;

private:
    void OnStart() override;
    void Announce() override;
};

/// The task of touching each of the goods.
class ItemDrag2Trigger : public Extends<ItemDrag2Trigger, HandTask> {
public:
    float handAnimTime = 0.5f;
    bool sendTrigger2Hand = false;
    std::string triggerSound;
    bool IsShowProgressBar = true;
    float completion = 0;
    FloatChangeEvent CompletionChangeEvent;

    void FinishCheck() override;
    void Finish();

    CALLABLE_BY_NAME(Finish)
};

/// The task of filling counted containers from others.
class ItemDrag2InventoryType2 : public Extends<ItemDrag2InventoryType2> {
public:
    Refs<SceneObject> StartInvs;
    Refs<SceneObject> EndInvs;
    Ref<SceneObject> Hand;
    MyMessage finishMessage;
    Event<> finEvent;

    void Play();
    /// Does nothing until every target is full.
    void Finish();
    /// Gives the containers and the hand the components that they need.
    void EditorInit();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
};

}  // namespace shop
