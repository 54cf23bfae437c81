#pragma once

#include "platform/platform.h"

namespace shop {

/// An insect that crawls to and fro until it is picked up.
class ChongMove : public Extends<ChongMove> {
public:
    float OffsetY = 25;  ///< Half the way up and down; 0 for none.
    float startY = 0;    ///< The upper end.
    float endY = 0;
    float OffsetX = 0;  ///< Half the way across; 0 for none.
    float startX = 0;   ///< Where the "left" leg ends, which is `OffsetX` to the right.
    float endX = 0;
    float timeMin = 3;  ///< Of a leg.
    float timeMax = 5;
    bool StartTop = true;
    bool StartLeft = true;
    bool ChangeLookAtLeft = true;  ///< These two turn it round for each leg.
    bool ChangeLookAtTop = true;
    Ref<SceneObject> shadow;  ///< Optional.
    Tween tweener1;           ///< The leg up or down.
    Tween tweener2;           ///< The leg across.
    Vec3 rotateTop{0};        ///< Its local angles on each leg.
    Vec3 rotateDown{0};
    Vec3 rotateLeft{0};
    Vec3 rotateRight{0};
    bool isDead = false;

    /// Lays its way out around where it is, and sets off.
    void Play();
    void StartMove();
    void FlowTop() { CrawlToY(startY, rotateTop, &Self::FlowDown); }
    void FlowDown() { CrawlToY(endY, rotateDown, &Self::FlowTop); }
    void FlowLeft() { CrawlToX(startX, rotateLeft, &Self::FlowRight); }
    void FlowRight() { CrawlToX(endX, rotateRight, &Self::FlowLeft); }
    void Stop();

    void PickUp();
    void PickDown();
    void BeKilled();

    CALLABLE_BY_NAME(Stop, PickUp, PickDown, BeKilled)

private:
    using Leg = void (ChongMove::*)();

    void OnStart() override { Play(); }
    void CrawlToY(float y, Vec3 facing, Leg next);
    void CrawlToX(float x, Vec3 facing, Leg next);
    float LegTime() const { return Random::Game().Float(timeMin, timeMax); }
};

}  // namespace shop
