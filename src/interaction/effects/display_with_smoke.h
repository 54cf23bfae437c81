#pragma once

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// Makes an object vanish or appear in a puff of smoke.
class DisplayWithSmoke : public Extends<DisplayWithSmoke> {
public:
    Ref<SceneObject> targetTran;
    MyMessage finMsg;
    Ref<ParticleSystem> smokeParticle;

    void SmokeHide() { Conjure(false); }
    void SmokeShow() { Conjure(true); }
    void ShowSmokeParticle();

    CALLABLE_BY_NAME(SmokeHide, SmokeShow, ShowSmokeParticle)

private:
    void Conjure(bool shown);
};

}  // namespace shop
