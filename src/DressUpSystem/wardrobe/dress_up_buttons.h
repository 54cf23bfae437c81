#pragma once

#include "platform/platform.h"

namespace shop {

class DressUpSystemCreate2;

/// Opens a category of the wardrobe.
class DressUpClass1BtnClick : public Extends<DressUpClass1BtnClick> {
public:
    Ref<DressUpSystemCreate2> modelManager;

    void Click();
    /// Makes a drag across the list's direction count as a tap.
    void InitInvoke();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Puts a garment on.
class DressUpClass2BtnClick : public Extends<DressUpClass2BtnClick> {
public:
    Ref<DressUpSystemCreate2> modelManager;

    void Click();

private:
    void OnCreate() override;
};

}  // namespace shop
