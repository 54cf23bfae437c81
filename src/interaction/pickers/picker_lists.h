#pragma once

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// Sends a message whenever its button is tapped.
class ButtonWithEvent : public Extends<ButtonWithEvent> {
public:
    MyMessage clickMsg;

private:
    void OnStart() override;
};

/// A list of choices, each of which can be tapped, or dragged out onto a target.
class PickerList : public Extends<PickerList> {
public:
    Ref<SceneObject> triggerGameObject;  ///< The target.
    MyMessage clickMsg;                  ///< Each item sends this with itself as the value.
    Ref<SceneObject> content;
    Refs<SceneObject> items;

    CALLABLE_BY_NAME(Hide)

    /// Makes a picture in the list into a choice. It is for building scenes.
    void InitItem(Ref<SceneObject> item);
    /// Makes `prefab` into what is dragged out of `item`.
    void InitPrefab(Ref<SceneObject> item, Ref<SceneObject> prefab);
    void Play();
    void Hide();

private:
    /// Lets the item be dragged out, and gives its template.
    virtual Ref<SceneObject> AddCreater(Ref<SceneObject> item) = 0;
    virtual void AddDragBehaviour(Ref<SceneObject> prefab) = 0;
};

/// A picker whose dragged copies vanish into the target.
class ScrollViewWithDragCreateBtn : public Extends<ScrollViewWithDragCreateBtn, PickerList> {
private:
    Ref<SceneObject> AddCreater(Ref<SceneObject> item) override;
    void AddDragBehaviour(Ref<SceneObject> prefab) override;
};

/// A picker whose dragged copies stay where they are let go.
class ScrollViewWithDragCreateBtn2 : public Extends<ScrollViewWithDragCreateBtn2, PickerList> {
public:
    MyMessage dragStartMsg;
    MyMessage dragEndMsg;

private:
    void OnStart() override;

    Ref<SceneObject> AddCreater(Ref<SceneObject> item) override;
    void AddDragBehaviour(Ref<SceneObject> prefab) override;
};

}  // namespace shop
