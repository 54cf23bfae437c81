#pragma once

#include "platform/platform.h"

namespace shop {

/// The glow behind the chosen button of a list. A scene has one of each style, which moves with the choice.
class SelectionHighlight : public Extends<SelectionHighlight> {
public:
    void Show(Ref<SceneObject> parent);
    void Show(Ref<SceneObject> parent, Vec3 position);
    void ShowParticle();

protected:
    /// A copy of a highlight's resource, at the scene's root.
    static Ref<SceneObject> Make(std::string_view path);
};

/// The highlight of a chosen item.
class ItemSelectEffectBG : public Extends<ItemSelectEffectBG, SelectionHighlight> {
public:
    static Ref<ItemSelectEffectBG>& instance() { return Registered<ItemSelectEffectBG>(); }
    /// Makes one when there is none.
    static Ref<ItemSelectEffectBG> Instance();

private:
    void OnCreate() override { instance() = this; }
};

/// The highlight of a chosen category.
class ItemSelectEffectBG2 : public Extends<ItemSelectEffectBG2, SelectionHighlight> {
public:
    static Ref<ItemSelectEffectBG2>& instance() { return Registered<ItemSelectEffectBG2>(); }
    /// Makes one when there is none.
    static Ref<ItemSelectEffectBG2> Instance();

private:
    void OnCreate() override { instance() = this; }
};

/// Calls the highlight over when its object is tapped.
class ItemSelectEffectBtn : public Extends<ItemSelectEffectBtn> {
public:
    bool ShowOnParent = true;

    void Click();

private:
    void OnStart() override;
};

}  // namespace shop
