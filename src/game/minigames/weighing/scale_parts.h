#pragma once

#include "interaction/drag/drop_animation.h"

namespace shop {

/// The pan of the scale: catches the goods, lets them sink, and keeps them.
class ChengZhongChuCtrl : public Extends<ChengZhongChuCtrl, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;           ///< The moving part that holds the goods.
    Event<> chengZhongStandbyEvent;  ///< The goods have settled.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void ChengZhongEnd() {}
    void Finish() { finEvent.Raise(); }
    void Play() {}

private:
    void Catch(Ref<SceneObject> goods);
    void Sink(Ref<SceneObject> goods);
    void Settle(Ref<SceneObject> goods);
};

/// The scale's printer, out of which a barcode label slides.
class TiaoXingMaCreater : public Extends<TiaoXingMaCreater> {
public:
    static constexpr float kPrintTime = 0.5f;

    Ref<SceneObject> displayItem;  ///< The label while it is being printed.
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    Event<> finEvent;

    void Play();
    void HideItem();
    void Finish() { finEvent.Raise(); }
};

}  // namespace shop
