#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// A container that counts its items and shows how full it is.
class ItemInventory : public Extends<ItemInventory> {
public:
    int itemCount = 0;
    int itemCountMax = 10;
    Refs<SceneObject> displayArray;  ///< They fade in one after another; by default its own object.
    Event<> fullEvent;

    bool HaveItem() const { return itemCount > 0; }
    bool HaveSpace() const { return itemCount < itemCountMax; }
    void AddItem();
    void RemoveItem();
    void UpdateDisplay(float time);
    void UpdateDisplayTest() { UpdateDisplay(0); }

    CALLABLE_BY_NAME(AddItem, RemoveItem, UpdateDisplayTest)

private:
    void OnStart() override;
};

/// A container's mouth: an item tumbles in, and the container leaves with it.
class ItemEntersInventory : public Extends<ItemEntersInventory> {
public:
    Ref<SceneObject> Entranc;
    Ref<SceneObject> Inner;
    Tween tweener1;  ///< To the entrance.
    Tween tweener2;  ///< From there inwards.
    Ref<SceneObject> lastGoods;
    std::string soundName;
    Event<> finishEvent;
    Ref<SceneObject> effectPrafab;
    Ref<SceneObject> effectDisplayPos;  ///< By default its own object.

    void Enter(Ref<SceneObject> item);

    CALLABLE_BY_NAME(Enter)

private:
    void SlideIn();
    void Close();
};

/// The base of goods that react to being picked up and put back.
class PickUpItemAnimBase : public Extends<PickUpItemAnimBase> {
public:
    virtual void PickUp() { Log::Info("PickUp"); }
    virtual void PickDown() { Log::Info("PickDown"); }
    virtual void Play() {}

    CALLABLE_BY_NAME(PickUp, PickDown)
};

}  // namespace shop
