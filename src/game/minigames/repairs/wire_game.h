#pragma once

#include <vector>

#include "interaction/drag/drop_animation.h"
#include "interaction/gestures/draw_line_manager.h"

namespace shop {

/// Three loose cables to be plugged in, one after another. Its object has a `ViewItemDisplay`.
class DianXianGame : public Extends<DianXianGame> {
public:
    static constexpr int kCables = 3;

    Refs<DragItem> dragItems;               ///< The plugs, each named like its post.
    Refs<SceneObject> jieXianZhuArray;      ///< The posts.
    std::vector<Color> colors;              ///< Of the cable behind each plug.
    Refs<SceneObject> beforeDianXianArray;  ///< Each cable's picture, loose and plugged in.
    Refs<SceneObject> afterDianXianArray;
    Ref<DrawLineManager> drawLineManager;
    Ref<SceneObject> guidePos1;  ///< Where the first cable begins and ends.
    Ref<SceneObject> guidePos2;
    int score = 0;  ///< The cables plugged in.
    Event<> finEvent;

    void Init();
    void Play();
    void ShowLine(Ref<DragItem> plug, int index);
    void DragStartAction() { SoundStart(); }
    void DragEndAction() { SoundEnd(); }
    void SoundStart();
    void SoundEnd();
    void DragItemEnd();
    void GuideStart() {}
    void GuideEnd() {}
    void Finish();

private:
    void OnStart() override { Init(); }

    Ref<SceneObject> PostOf(Ref<DragItem> plug) const;
};

/// A post, which takes the plug of its own name and refuses any other.
class JieXianZhuAnim : public Extends<JieXianZhuAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> beforeXian;  ///< Its cable, loose and plugged in.
    Ref<SceneObject> afterXian;
    bool isFinish = true;
    Ref<DrawLineManager> dragLine;

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play() {}

private:
    void OnStart() override;
};

}  // namespace shop
