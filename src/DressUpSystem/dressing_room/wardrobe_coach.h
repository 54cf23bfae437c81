#pragma once

#include "platform/platform.h"

namespace shop {

class DressUpSystemCreate2;
class ScrollRectTable;

/// Shows a child who has stopped what could be done next in the dressing room.
class WardrobeCoach : public Extends<WardrobeCoach> {
public:
    Ref<DressUpSystemCreate2> wardrobe;
    Ref<ScrollRectTable> categories;
    Ref<SceneObject> brush;
    Ref<SceneObject> wayOut;  ///< Appears once the wardrobe has finished.

    CALLABLE_BY_NAME(OpenFirstCategory)

    /// Of the page in view, so that the shelves always match it and are never bare.
    void OpenFirstCategory();

private:
    void OnStart() override { quietSince_ = Time::Now(); }
    void OnFrame() override;

    void Hint();
    Ref<SceneObject> PaintingToDo() const;
    Refs<SceneObject> ThingsToTry() const;

    double quietSince_ = 0;
    std::size_t hintsGiven_ = 0;
};

}  // namespace shop
