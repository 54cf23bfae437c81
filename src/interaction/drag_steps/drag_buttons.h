#pragma once

#include <string>

#include "interaction/probes/trigger_activation.h"
#include "platform/platform.h"

namespace shop {

/// Gives `prefab` the picture and size of a list's item.
void DressLike(Ref<SceneObject> item, Ref<SceneObject> prefab);

/// Destroys the dragged copies of one group, and drops them and any dead ones from the list.
template <class Copy>
void DestroyGroup(Refs<Copy>& copies, const std::string& groupId) {
    std::erase_if(copies, [&](Ref<Copy> copy) {
        if (copy && copy->groupId != groupId) return false;
        if (copy) copy->Object()->Destroy();
        return true;
    });
}

/// A list's item that puts a copy of itself under the finger when it is pulled across the list.
class DragOutSource : public Extends<DragOutSource> {
public:
    Ref<SceneObject> prafeb;  ///< What is copied; by default its first child.
    bool isVerticalListener = true;
    bool isHorizontalListener = false;

    CALLABLE_BY_NAME(HandleOmbrelAction)

    /// Makes the copy.
    void HandleOmbrelAction();
    /// Gives it a template that looks like itself, unless it has one.
    void EditorInit();
    /// Its template, which is a child named "prefab" when none was set.
    Ref<SceneObject> EnsureTemplate();

protected:
    void Listen(bool vertically, bool horizontally);

private:
    void OnStart() override;

    virtual void ChooseDirections() = 0;
    virtual void Launch(Ref<SceneObject> copy) = 0;
};

/// An item whose copy is a `DragBtn`.
class DragBtnCreater : public Extends<DragBtnCreater, DragOutSource> {
private:
    void ChooseDirections() override { Listen(!isHorizontalListener, !isVerticalListener); }
    void Launch(Ref<SceneObject> copy) override;
};

/// A copy on its way out of a list. It sets off the first area that it reaches, or glides back when let go.
class DragBtn : public Extends<DragBtn> {
public:
    bool isActive = false;  ///< Follows the finger.
    Vec3 defPos{0};
    Vec3 lastPos{0};  ///< Of the latest probe.
    int id = 0;
    MyTriggerCheck myTriggerCheck;
    std::string groupId;

    static Refs<DragBtn>& ActiveDragBtns();
    static void ClearGroup(const std::string& targetGroupId) {
        DestroyGroup(ActiveDragBtns(), targetGroupId);
    }

    CALLABLE_BY_NAME(SetActive, Cancel, DestorySelf)

    /// Aims its probe at these areas, or without any at every area on `layers`.
    void LookFor(Refs<SceneObject> areas, LayerMask layers = 0);
    void SetActive() { isActive = true; }
    void Cancel();
    void DestorySelf();
    void InTrigger(Vec3 position, Ref<SceneObject> area);

private:
    void OnStart() override;
    void OnFrame() override;

    void FadeAway();

    NotCopied<bool> returning_;
};

}  // namespace shop
