#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace shop {

/// A lock over a button, which a rewarded video opens for the rest of the run.
class RewardBtn : public Extends<RewardBtn> {
public:
    bool isActiveWhenGoogle = true;
    bool isActiveWhenTencent = true;
    Ref<SceneObject> btnPrefab;  ///< By default "RewardAdBtnPrefab".
    Ref<SceneObject> btnEntity;  ///< The lock that is showing.
    bool AutoCreate = true;
    std::string key;       ///< By default made from its place in the scene.
    bool SaveKey = false;  ///< When set, the unlock is not remembered.
    bool isUsed = false;   ///< It was unlocked earlier in the run.
    bool isFinish = false;

    static std::vector<std::string>& usedKeyList();

    void Create();
    /// Whether the advert network in use locks this button.
    bool IsActive() const;
    void Clear();
    void RewardBtnClick();
    void FinishAction();
    void CloseAction();
    void BtnDisable() {}

private:
    void OnCreate() override;
    bool IsRemembered() const;
};

}  // namespace shop
