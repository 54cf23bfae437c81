#pragma once

#include "platform/platform.h"

namespace shop {

/// Rolling out dough: arrows point down and up in turn, and each trace rolls the pin across.
class GanMianCtrl : public Extends<GanMianCtrl> {
public:
    Ref<SceneObject> ganMianZhang;   ///< The rolling pin, with a `ViewItemDisplay`.
    Refs<SceneObject> displayArray;  ///< The lump, and then the dough after each roll.
    bool IsGanMianZhangHideWhenFinish = false;
    Ref<SceneObject> UpPos;  ///< The ends of the pin's travel.
    Ref<SceneObject> BottomPos;
    Ref<ParticleSystem> liZi;        ///< Optional: flour dust.
    Ref<SceneObject> ToUpBtnPrefab;  ///< Each with an `ArrowOrbitBtn`, and placed where its copies appear.
    Ref<SceneObject> ToBottomBtnPrefab;
    int index = 0;  ///< Rolls started.
    Event<> finEvent;

    void Play() { ShowNext(); }
    /// Offers the next roll, or finishes.
    void ShowNext();
    void Finish();

private:
    void OnStart() override;
    void Roll(int stage, Ref<SceneObject> goal);
    void ShowStageAfter(int stage);
};

}  // namespace shop
