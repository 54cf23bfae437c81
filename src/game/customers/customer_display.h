#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

/// The customer in the hall, who walks in, hops from place to place and walks out.
class CustomerDisplayCtrl : public Singleton<CustomerDisplayCtrl> {
public:
    // The places to stand: the door, the cashier desk, the scale and the nine shelves.
    Ref<SceneObject> startPos;
    Ref<SceneObject> shouYinTai;
    Ref<SceneObject> chengZhongTai;
    Ref<SceneObject> tangGuo;
    Ref<SceneObject> yinLiao;
    Ref<SceneObject> shuiGuo;
    Ref<SceneObject> ShuCai;
    Ref<SceneObject> TiaoLiao;
    Ref<SceneObject> RiYongPin;
    Ref<SceneObject> BingGui;
    Ref<SceneObject> XiaoShangPin;
    Ref<SceneObject> DianZi;

    Ref<SceneObject> displayParent;   ///< Its children are the four looks.
    Refs<SceneObject> normalArray;    ///< Shown while empty-handed.
    Refs<SceneObject> gouWuLanArray;  ///< Shown while carrying a basket.
    Refs<SceneObject> gouWuDaiArray;  ///< Shown while carrying a bag.
    Event<> finEvent;

    /// The field that holds the place with this key; null for any other key.
    Ref<SceneObject>* PlaceField(std::string_view posName);

    void UpdateDisplay();
    void ShowNormal() { Carry(normalArray); }
    void MoveIn();
    void MoveOut();
    void JumpTo(std::string_view posName, bool withAnim);
    void JumpTo(Ref<SceneObject> posTran, bool withAnim);
    void JumpToTest();
    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();
    void Finish() { finEvent.Raise(); }
    void Play() {}

private:
    void Carry(const Refs<SceneObject>& parts);
    void StepDown(float duration);
};

/// The customer at the cashier desk, who waits and then takes the bag.
class CustomerDisplayCtrl2 : public Extends<CustomerDisplayCtrl2> {
public:
    Ref<SceneObject> displayParent;  ///< Its children are the four looks.
    Refs<SceneObject> anim1Array;    ///< The parts of the first pose.
    Refs<SceneObject> anim2Array;
    Event<> finEvent;

    void UpdateDisplay();
    void ShowAnim2();
    void Finish() { finEvent.Raise(); }
    void Play() {}

private:
    void OnStart() override { UpdateDisplay(); }
};

}  // namespace shop
