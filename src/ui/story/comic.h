#pragma once

#include "foundation/my_message.h"

namespace shop {

/// A comic page with a few words, which a tap closes.
class ComicShow : public Extends<ComicShow> {
public:
    MyMessage finMsg;
    Ref<SceneObject> wenZiView;          ///< The words.
    Ref<SceneObject> wenZiViewCloseBtn;  ///< The area that takes the tap.
    double lastClickTime = 0;

    void Play();
    void CloseBtnClick();
    /// Adds the panels and the tap area, while the scene is being built.
    void EditorInit();

    CALLABLE_BY_NAME(CloseBtnClick)

private:
    void OnStart() override;
};

/// The parts of one comic picture.
class SingleComic : public Extends<SingleComic> {
public:
    Ref<SceneObject> image;
    Ref<SceneObject> text;
    Ref<SceneObject> blackBG;
    Ref<SceneObject> closeBtn;
    Ref<SceneObject> group;
};

}  // namespace shop
