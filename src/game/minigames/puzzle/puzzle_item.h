#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace shop {

class ViewItemDisplay;

/// What is stored of one part. Its measures are local to the building area.
struct PuzzleItemData {
    std::string key;
    Vec3 position{0};
    Vec3 angle{0};
    Vec3 scale{1};

    std::string ToJson() const;
    /// Nothing for a damaged record.
    static std::optional<PuzzleItemData> FromJson(std::string_view json);
};

/// A building block, which stands as long as it touches something.
class PuzzleItem : public Extends<PuzzleItem>, public PressHandler, public ContactHandler {
public:
    static constexpr char kTemplateFolder[] = "Lv3/";

    std::string key;  ///< Its template's name.
    float scaleMax = 2;
    float scaleMin = 0.3f;
    float scaleValue = 0.5f;  ///< Its size, from 0 for `scaleMin` to 1 for `scaleMax`.
    bool isActive = false;    ///< This is the arm's copy of a part.
    bool isFirm = false;
    Refs<SceneObject> collisionGOs;
    Ref<ViewItemDisplay> viewItemDisplay;  ///< Added when it is deleted.

    void ChangeDisplay(bool firm);
    void ScaleChange(float value);
    std::string Save() const;
    /// Logs a record that is damaged, names no template, or holds a place or size that play never gives, and
    /// gives nothing.
    static Ref<PuzzleItem> Load(std::string_view json, Ref<SceneObject> parent);
    void DeleteSelf();
    /// Still in the scene while it shrinks away, but no longer part of the building.
    bool IsDeleted() const { return bool{viewItemDisplay}; }
    void CheckAllItem();

    void OnPress(const PointerEvent&) override;
    void OnContactBegin(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

    CALLABLE_BY_NAME(DeleteSelf, CheckAllItem)

private:
    void OnCreate() override;
    void OnFrame() override;
    /// A hidden part is not told that its contacts end.
    void OnDisable() override { collisionGOs.clear(); }

    void SetSize(float size) { Object()->SetLocalScale({size, size, 1}); }
};

/// The plate from which the building grows.
class PuzzleStartArea : public Extends<PuzzleStartArea>, public ContactHandler {
public:
    Refs<SceneObject> collisionGOs;

    void OnContactBegin(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    void OnStart() override { Object()->Get<Collider>()->isTrigger = true; }
};

/// Swallows the parts that are let go over it.
class TrashCan : public Extends<TrashCan>, public ContactHandler {
public:
    Refs<SceneObject> collisionGOs;
    bool isOpen = false;

    void DeleteItems();

    void OnContactBegin(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    void OnFrame() override;
    void OpenOrClose();
};

}  // namespace shop
