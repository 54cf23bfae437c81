#pragma once

#include <string>
#include <vector>

#include "ui/lists/scroll_lists.h"

namespace shop {

/// Turns a flat set of items into a list from which they can be dragged out. It is for building scenes.
class SampleScrollViewCreater : public Extends<SampleScrollViewCreater> {
public:
    Ref<SceneObject> BG;
    Ref<SceneObject> itemsParent;
    Refs<SceneObject> items;  ///< When empty, the children of "ItemsParent", or else its own.
    float itemWidth = -1;
    float itemHeight = -1;
    Ref<SampleScrollView> sampleScrollView;
    LayerMask castLayerMask = 0;
    bool isVerticalListener = false;
    bool isHorizontalListener = true;
    std::vector<std::string> itemComponentNames;    ///< Classes that each item gains,
    std::vector<std::string> prefabComponentNames;  ///< and that each dragged copy gains.

    void EditorInit();

private:
    void GatherItems();
    void MakeDraggable(Ref<SceneObject> item) const;
    void FillList();
};

}  // namespace shop
