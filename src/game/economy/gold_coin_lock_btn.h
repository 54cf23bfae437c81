#pragma once

#include "platform/platform.h"

namespace shop {

/// A price tag over a wardrobe item, which keeps it locked until the child pays.
class GoldCoinLockBtn : public Extends<GoldCoinLockBtn> {
public:
    int coinSpend = 1;
    bool isUnlock = false;
    std::string key;  ///< Under which the purchase is remembered; made from the object's path when empty.
    Ref<SceneObject> btnPrefab;
    Ref<SceneObject> btnEntity;  ///< The overlay, while locked.

    void Load();
    void Create();
    void Clear();
    void LockBtnClick();
    void Save();
    void BtnDisable() { SetItemUsable(false); }

private:
    void OnCreate() override;
    void OnStart() override;

    void SetItemUsable(bool usable);
};

}  // namespace shop
