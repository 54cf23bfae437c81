/*
 * Holds the fixed table of where things stand in the hall and looks places up in it by key.
 */
#include "content/scenes/hall/floor_plan.h"

#include <algorithm>
#include <stdexcept>

#include "game/day/my_const.h"

namespace shop::content::hall {
namespace {

// The last number leads the customer towards the middle of the hall: from -546 to -446 on the
// left, from 546 to 446 on the right. It is 0 for places in the middle.
constexpr Place kPlaces[]{
    {MyConst::tangGuoKey, {-546, kBackRow}, 100},        {MyConst::yinLiaoKey, {-368, kBackRow}, 100},
    {MyConst::TiaoLiaoKey, {-190, kBackRow}, 100},       {MyConst::RiYongPinKey, {190, kBackRow}, -100},
    {MyConst::XiaoShangPinKey, {368, kBackRow}, -100},   {MyConst::DianZiKey, {546, kBackRow}, -100},
    {MyConst::shuiGuoKey, {-516, kFrontRow}, 125},       {MyConst::ShuCaiKey, {-286, kFrontRow}, 135},
    {MyConst::chengZhongTaiKey, {-118, kFrontRow}, 105}, {MyConst::gouWuLanKey, {0, kFrontRow}, 0},
    {MyConst::BingGuiKey, {182, kFrontRow}, -140},       {MyConst::shouYinTaiKey, {410, kFrontRow}, -125},
    {MyConst::qingJieGongJuKey, {0, -170}, 0},
};

}  // namespace

// The reference points into the constant table, so it stays valid for good. An unknown key throws,
// so callers need no check for a missing place.
const Place& Place::Of(std::string_view key) {
    const Place* found = std::ranges::find(kPlaces, key, &Place::key);
    if (found == std::end(kPlaces)) throw std::invalid_argument("the hall has no place " + std::string(key));
    return *found;
}

}  // namespace shop::content::hall
