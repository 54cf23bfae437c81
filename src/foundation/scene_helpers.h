#pragma once

#include <string>
#include <vector>

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// Removes its object a while after it appears.
class DestroyByTime : public Extends<DestroyByTime> {
public:
    float time = 1.5f;

private:
    void OnStart() override { Object()->Destroy(time); }
};

/// Removes its object three seconds after it appears.
class TimedDestroy : public Extends<TimedDestroy> {
private:
    void OnStart() override { Object()->Destroy(3); }
};

/// Keeps its object across scenes. Of those with the same key, the first of a run wins.
class DontDestoryGO : public Extends<DontDestoryGO> {
public:
    std::string keyName;  ///< When empty, the object's name.

    static std::vector<std::string>& keyNameList();

private:
    void OnCreate() override;
};

/// Sets a scene's first step going after a delay.
class MyGameStart : public Extends<MyGameStart> {
public:
    MyMessage myMessage;
    float delayTime = 0;

private:
    void OnStart() override;
};

/// Lets touches through the transparent parts of its picture.
class TransparentAreaClick : public Extends<TransparentAreaClick> {
public:
    Ref<Image> image;

    void Play() {}

private:
    void OnStart() override;
};

/// An invisible mark for a place in the scene.
class TargetPos : public Extends<TargetPos> {
public:
    bool Auto2Root = false;  ///< Moves under its root, so that it no longer moves with its parent.
    float radius = 0.2f;
    bool alwaysDisplay = false;

    static Ref<SceneObject> CreateTargetPosGO();
    static Ref<SceneObject> CreateNewTran(const std::string& name, Ref<SceneObject> parent);

private:
    void OnCreate() override;
};

/// A layout aid that the player never sees.
class DisplayInEditor : public Extends<DisplayInEditor> {
public:
    void Play() {}

private:
    void OnCreate() override;
};

/// Flattens its subtree to z = 0.
class PositionZ20 : public Extends<PositionZ20> {
public:
    void Run();

    CALLABLE_BY_NAME(Run)
};

/// Quits the game.
class closedemo : public Extends<closedemo> {
public:
    void CloseDemo();

    CALLABLE_BY_NAME(CloseDemo)
};

/// Tells the app's package identifier.
class AppInfo : public Extends<AppInfo> {
public:
    std::string appId;

    static std::string PackName();
};

/// Two numbers for a scene to hang on an object.
class DataInt : public Extends<DataInt> {
public:
    int TypeId = 0;
    int Index = 0;
};

/// Marks a place for whoever lays the scene out.
class EditorMarkPos : public Extends<EditorMarkPos> {};

/// Names an effect's template.
class EffectShow : public Extends<EffectShow> {
public:
    Ref<SceneObject> prefab;

    void Show() {}
};

/// A stand-in for a delayed step, with nothing to do.
class DelayFun {
public:
    void Start() {}
    void Update() {}
};

}  // namespace shop
