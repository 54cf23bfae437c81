#pragma once

#include <array>

#include "interaction/drag/drop_animation.h"

namespace shop {

/// Four screws that take one drop: the screwdriver is swapped for the pack's own, which visits each in turn.
class LuoSiDaoTotalCtrl : public Extends<LuoSiDaoTotalCtrl, DragItemAnimLauncher> {
public:
    // The screws, in order. Each must raise its `finEvent` when it is done.
    Ref<DragItemAnimLauncher> anim1;
    Ref<DragItemAnimLauncher> anim2;
    Ref<DragItemAnimLauncher> anim3;
    Ref<DragItemAnimLauncher> anim4;
    Ref<SceneObject> go;            ///< The pack's own tool, with a `DragItem`.
    Ref<SceneObject> targetDefPos;  ///< Where the dropped screwdriver is put back.
    Vec3 defPos{0};                 ///< That place in the world.
    Ref<SceneObject> target;        ///< The dropped screwdriver.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    /// Keeps a single screw from cheering.
    static void InitItem(Ref<SceneObject> item);
    void Finish() { finEvent.Raise(); }
    void Play() {}

private:
    void OnStart() override;

    std::array<Ref<DragItemAnimLauncher>, 4> Screws() const { return {anim1, anim2, anim3, anim4}; }
    void Visit(std::size_t screw);
    void Leave(std::size_t screw);
    void SwapBack();
};

}  // namespace shop
