/*
 * Defines the two constant tables that tie each section and each morning task to its fields in
 * SupermarketGameManager. The rows hold pointers to members, so code can loop over the sections or
 * tasks and read or set the right field of the manager without a switch. The lookups return
 * pointers into these tables, and the position of a row is the section's index.
 */
#include "game/day/sections.h"

#include <algorithm>

#include "platform/core/text_tools.h"

namespace shop {
namespace {

using Day = SupermarketGameManager;
using Name = ShoppingItemInfo::ShoppingItemName;

// clang-format off
constexpr std::array<Section, Section::kCount> kSections{{
    {MyConst::tangGuoKey, "糖果架", "LvTangGuo", {MyConst::tangGuoLv2GC, MyConst::tangGuoLv3GC},
     &Day::LvTangGuo, &Day::isBuHuoTangGuo, nullptr, Name::糖果1, Name::糖果9},
    {MyConst::yinLiaoKey, "饮料冰箱", "LvYinLiao", {MyConst::yinLiaoLv2GC, MyConst::yinLiaoLv3GC},
     &Day::LvYinLiao, &Day::isBuHuoYinLiao, &Day::isDaSaoYinLiao, Name::yinliao1, Name::yinliao12},
    {MyConst::shuiGuoKey, "水果", "LvShuiGuo", {MyConst::shuiGuoLv2GC, MyConst::shuiGuoLv3GC},
     &Day::LvShuiGuo, &Day::isBuHuoShuiGuo, &Day::isDaSaoShuiGuo, Name::香蕉, Name::草莓},
    {MyConst::ShuCaiKey, "蔬菜", "LvShuCai", {MyConst::ShuCaiLv2GC, MyConst::ShuCaiLv3GC},
     &Day::LvShuCai, &Day::isBuHuoShuCai, &Day::isDaSaoShuCai, Name::黄瓜, Name::大蒜},
    {MyConst::TiaoLiaoKey, "调料", "LvTiaoLiao", {MyConst::TiaoLiaoLv2GC, MyConst::TiaoLiaoLv3GC},
     &Day::LvTiaoLiao, &Day::isBuHuoTiaoLiao, &Day::isDaSaoTiaoLiao, Name::辣椒粉, Name::盘子},
    {MyConst::RiYongPinKey, "日用品", "LvRiYongPin", {MyConst::RiYongPinLv2GC, MyConst::RiYongPinLv3GC},
     &Day::LvRiYongPin, &Day::isBuHuoRiYong, &Day::isDaSaoRiYong, Name::洗面奶, Name::沐浴球},
    {MyConst::BingGuiKey, "冰柜", "LvBingGui", {MyConst::BingGuiLv2GC, MyConst::BingGuiLv3GC},
     &Day::LvBingGui, &Day::isBuHuoBingGui, &Day::isDaSaoBingGui, Name::披萨, Name::鸡},
    {MyConst::XiaoShangPinKey, "小商品", "LvXiaoShangPin", {MyConst::XiaoShangPinLv2GC, MyConst::XiaoShangPinLv3GC},
     &Day::LvXiaoShangPin, &Day::isBuHuoXiaoShangPin, nullptr, Name::纸巾小, Name::挂饰},
    {MyConst::DianZiKey, "电子产品", "LvDianZi", {MyConst::DianZiLv2GC, MyConst::DianZiLv3GC},
     &Day::LvDianZi, &Day::isBuHuoDianZi, nullptr, Name::耳机小, Name::充电宝},
}};
// clang-format on

constexpr std::array<CleaningTask, CleaningTask::kCount> kCleaningTasks{{
    {MyConst::shouYinTaiKey, &Day::isDaSaoShouYinTai},
    {MyConst::yinLiaoKey, &Day::isDaSaoYinLiao},
    {MyConst::shuiGuoKey, &Day::isDaSaoShuiGuo},
    {MyConst::ShuCaiKey, &Day::isDaSaoShuCai},
    {MyConst::chengZhongTaiKey, &Day::isDaSaoChengZhong},
    {MyConst::TiaoLiaoKey, &Day::isDaSaoTiaoLiao},
    {MyConst::RiYongPinKey, &Day::isDaSaoRiYong},
    {MyConst::BingGuiKey, &Day::isDaSaoBingGui},
    {MyConst::qingJieGongJuKey, &Day::isDaSaoQingJieGongJu},
    {MyConst::gouWuLanKey, &Day::isDaSaoGouWuLan},
}};

}  // namespace

// Hands out the table itself. Index() subtracts its address from that of the section, so it works
// only on rows of this table and not on a copied Section.
const std::array<Section, Section::kCount>& Section::All() {
    return kSections;
}

const Section* Section::WithKey(std::string_view key) {
    // The match is exact, including case; the result points into the constant table and stays
    // valid for the whole run.
    const auto* const found = std::ranges::find(kSections, key, &Section::key);
    return found == kSections.end() ? nullptr : found;
}

const Section* Section::WithKeyInAnyCase(std::string_view key) {
    // Both sides are lowered, because the keys in the table do not all share one style of
    // capitals.
    const auto* const found = std::ranges::find(kSections, ToLower(key),
                                                [](const Section& section) { return ToLower(section.key); });
    return found == kSections.end() ? nullptr : found;
}

std::span<const std::string_view> Section::Goods() const {
    const auto first = static_cast<std::size_t>(firstGoods);
    // Both ends belong to the range, hence the + 1: the sweets from 糖果1 to 糖果9 give 9 names. This
    // relies on the goods of a section standing together in the goods table, with firstGoods
    // before lastGoods.
    return ShoppingItemInfo::AllNames().subspan(first, static_cast<std::size_t>(lastGoods) - first + 1);
}

// Six of these tasks use the same flag as needsCleaning of their section, so a change through
// either table is seen through the other.
const std::array<CleaningTask, CleaningTask::kCount>& CleaningTask::All() {
    return kCleaningTasks;
}

std::string_view SceneOfPlace(std::string_view key) {
    // The scale and the checkout are desks without a row among the sections, so they are answered
    // before the lookup.
    if (key == MyConst::chengZhongTaiKey) return "称重";
    if (key == MyConst::shouYinTaiKey) return "收银台";
    const Section* section = Section::WithKey(key);
    return section ? section->scene : "";
}

}  // namespace shop
