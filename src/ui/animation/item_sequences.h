#pragma once

#include <memory>

#include "platform/platform.h"
#include "ui/panels/ui_animation.h"

namespace shop {

/// Shows a list of objects one at a time, like the numbers of a countdown. A component holds it as a field.
class ItemDisplayInOrder {
public:
    Ref<SceneObject> displayTranParent;  ///< Its children are the items when none are listed.
    Refs<SceneObject> displayArray;
    DisplayAnimType displayAnimType = DisplayAnimType::Fade;  ///< `Fade`, `FadeFast` or `Scale`.
    int currentIndex = 0;
    bool autoDisplayFirstItem = false;
    bool displayLastItem = true;  ///< The last item stays, and showing it is the finish.
    Event<> finishEvent;

    virtual ~ItemDisplayInOrder() = default;

    int count() const { return static_cast<int>(displayArray.size()); }

    virtual void Init();
    virtual void Play();
    /// A step forward, and a step back. At the end each raises `finishEvent` and gives false.
    virtual bool ShowNext();
    virtual bool ShowFinal();

private:
    void HideAll();
    void Display(int index, bool shown);
    bool GoOnIf(bool more);
};

/// The same, stepping through the list by itself.
class ItemDisplayInOrderAuto : public ItemDisplayInOrder {
public:
    bool AutoShowFirstItem = true;
    float duration = 0;  ///< Of the whole list.

    void Init() override;
    void Play() override;
    bool ShowNext() override;

private:
    /// No `Ref` can point at a record, so its deferred calls watch this to know that it is still there.
    NotCopied<std::shared_ptr<ItemDisplayInOrderAuto*>> self_;
};

/// Flips through pictures for as long as its object is active.
class LoopDisplayItem : public Extends<LoopDisplayItem> {
public:
    Refs<SceneObject> tranArray;  ///< By default the object's children.
    int currentIndex = 0;
    float time = 0.1f;

    void ShowNext();

    CALLABLE_BY_NAME(ShowNext)

private:
    void OnStart() override;
};

}  // namespace shop
