/*
 * Finds the picture list of a section and turns the keyed updates into calls of ShowSection.
 */
#include "game/day/section_looks.h"

namespace shop {

Refs<SceneObject>& SectionLooks::LooksOf(const Section& section) {
    // Follows the order of the section table, since Index() picks the entry: 0 is tangGuoArray, 8
    // is dianZiArray.
    const std::array all{&tangGuoArray,   &yinLiaoArray, &shuiGuoArray,      &shuCaiArray, &TiaoLiaoArray,
                         &RiYongPinArray, &bingGuiArray, &xiaoShangPinArray, &dianZiArray};
    return *all[section.Index()];
}

void SectionLooks::Update(std::string_view key, int index, bool withEffect) {
    ShowSection(*Section::WithKey(key), index, withEffect);
}

}  // namespace shop
