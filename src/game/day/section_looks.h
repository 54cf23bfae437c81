/*
 * Holds one list of pictures for each section and leaves the way of showing them to the subclass.
 * The named update methods pass their fixed key to the private Update, which looks up the section
 * and calls the virtual ShowSection. LooksOf is the bridge from a Section to its list, for
 * subclasses that work over the whole table.
 */
#pragma once

#include "game/day/sections.h"

namespace shop {

/// Pictures of the nine sections, by level, for the hall and for the upgrade offer.
class SectionLooks {
public:
    // The position in a list is the level, so entry 1 is the look of a section at level 1.
    Refs<SceneObject> yinLiaoArray;
    Refs<SceneObject> shuiGuoArray;
    Refs<SceneObject> shuCaiArray;
    Refs<SceneObject> TiaoLiaoArray;
    Refs<SceneObject> RiYongPinArray;
    Refs<SceneObject> bingGuiArray;
    Refs<SceneObject> tangGuoArray;
    Refs<SceneObject> xiaoShangPinArray;
    Refs<SceneObject> dianZiArray;

    virtual ~SectionLooks() = default;

    // Returns the member itself and not a copy, so a change made through the reference changes
    // this object.
    Refs<SceneObject>& LooksOf(const Section& section);
    virtual void ShowSection(const Section& section, int index, bool withEffect) = 0;

    void YinLiaoUpdate(int index, bool withEffect) { Update(MyConst::yinLiaoKey, index, withEffect); }
    void ShuiGuoUpdate(int index, bool withEffect) { Update(MyConst::shuiGuoKey, index, withEffect); }
    void ShuCaiUpdate(int index, bool withEffect) { Update(MyConst::ShuCaiKey, index, withEffect); }
    void TiaoLiaoUpdate(int index, bool withEffect) { Update(MyConst::TiaoLiaoKey, index, withEffect); }
    void RiYongPinUpdate(int index, bool withEffect) { Update(MyConst::RiYongPinKey, index, withEffect); }
    void BingGuiUpdate(int index, bool withEffect) { Update(MyConst::BingGuiKey, index, withEffect); }
    void TangGuoUpdate(int index, bool withEffect) { Update(MyConst::tangGuoKey, index, withEffect); }
    void XiaoShangPinUpdate(int index, bool withEffect) {
        Update(MyConst::XiaoShangPinKey, index, withEffect);
    }
    void DianZiUpdate(int index, bool withEffect) { Update(MyConst::DianZiKey, index, withEffect); }

private:
    void Update(std::string_view key, int index, bool withEffect);
};

}  // namespace shop
