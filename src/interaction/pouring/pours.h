#pragma once

#include <string>

#include "foundation/my_message.h"
#include "platform/platform.h"

// Each sits on the tool of an `ItemFlyInOut`, and tells it how long to stay.

namespace shop {

/// Pours solid pieces, such as sweets from a jar.
class DaoGuTi : public Extends<DaoGuTi> {
public:
    Ref<SceneObject> Export;        ///< Where the pieces come out.
    Ref<SceneObject> movePos;       ///< Where they land.
    Ref<SceneObject> prefsbParent;  ///< Its children are the kinds of piece.
    Refs<SceneObject> prefabs;
    float flyOffset = 0.1f;  ///< How far they scatter, in world units.
    float delay = 0.1f;      ///< Between pieces.
    int count = 10;
    std::string soundName;
    Ref<SceneObject> showItem;  ///< The heap that they make.
    MyMessage startMsg;
    Event<> startEvent;

    void Play();

private:
    void OnStart() override;
    float PourTime() const { return delay * static_cast<float>(count); }
};

/// Tips the pieces that lie in the tool into something else.
class DaoGuTi2 : public Extends<DaoGuTi2> {
public:
    Ref<SceneObject> moveItemParent;
    Ref<SceneObject> moveTargetParent;
    float flyOffset = 0.25f;  ///< How far they scatter, in world units.
    float PlayingTime = 0.5f;
    std::string soundName;
    Ref<SceneObject> showItem;
    MyMessage startMsg;

    void Play();

private:
    void OnStart() override;
};

/// Pours powder, such as flour.
class DaoLiZi : public Extends<DaoLiZi> {
public:
    Ref<SceneObject> InsideIdleImage;
    Ref<SceneObject> InsidePouringImage;
    float AlphaChange = 1;  ///< How much of the tool's content goes.
    Ref<ParticleSystem> OutsideParticle;
    float pourTotalTime = 2;
    std::string soundName = "倒面粉";
    Ref<SceneObject> showItem;
    Ref<SceneObject> hideItem;
    MyMessage startMsg;
    MyMessage finMsg;
    Event<> startEvent;
    Event<> finEvent;

    void Play();
    void Finish();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
    void Land();
};

/// Pours liquid, such as milk.
class DaoYeTi : public Extends<DaoYeTi> {
public:
    Ref<SceneObject> waterInsideIdleImage;
    Ref<SceneObject> waterInsidePouringImage;
    Ref<Image> waterOutsideImage;  ///< The falling stream.
    float waterAlphaChange = 1;    ///< How much of the tool's content goes.
    float pourTotalTime = 2;
    std::string soundName = "倒牛奶";
    MyMessage startMsg;
    Event<> startEvent;
    MyMessage finMsg;

    void Play();
    void Finish() { finMsg.SendMessage(); }
    /// Makes the stream empty, and ready to fill from its top.
    void EditorInit();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
    void Flow();
    void FillStream(float to, float delay, void (DaoYeTi::*then)());
};

}  // namespace shop
