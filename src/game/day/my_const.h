#pragma once

#include <array>
#include <string_view>

namespace shop {

/// The mode in which a shelf or desk is opened.
enum class GameType {
    QingJie,  ///< Cleaning or repair.
    GouWu,    ///< Serving a customer.
    BuHuo,    ///< Restocking.
};

/// The keys of the shop's places, and what its upgrades cost.
struct MyConst {
    static constexpr std::string_view tangGuoKey = "tangGuo";            ///< Sweets.
    static constexpr std::string_view yinLiaoKey = "yinLiao";            ///< Drinks.
    static constexpr std::string_view shuiGuoKey = "ShuiGuo";            ///< Fruit.
    static constexpr std::string_view ShuCaiKey = "ShuCai";              ///< Vegetables.
    static constexpr std::string_view TiaoLiaoKey = "TiaoLiao";          ///< Seasonings.
    static constexpr std::string_view RiYongPinKey = "RiYongPin";        ///< Daily goods.
    static constexpr std::string_view BingGuiKey = "BingGui";            ///< Freezer.
    static constexpr std::string_view XiaoShangPinKey = "XiaoShangPin";  ///< Small goods.
    static constexpr std::string_view DianZiKey = "DianZi";              ///< Electronics.

    static constexpr std::string_view shouYinTaiKey = "shouYinTai";        ///< The cashier desk.
    static constexpr std::string_view chengZhongTaiKey = "chengZhongTai";  ///< The weighing station.
    static constexpr std::string_view qingJieGongJuKey = "qingJieGongJu";  ///< The cleaning tools.
    static constexpr std::string_view gouWuLanKey = "gouWuLan";            ///< The shopping baskets.
    static constexpr std::string_view startPosKey = "startPos";            ///< The door.

    static constexpr std::array allShangPinTypeNameArray{tangGuoKey, yinLiaoKey,      shuiGuoKey,
                                                         ShuCaiKey,  TiaoLiaoKey,     RiYongPinKey,
                                                         BingGuiKey, XiaoShangPinKey, DianZiKey};

    // Gold coins for the first and the second upgrade of each section.
    static constexpr int tangGuoLv2GC = 150;
    static constexpr int tangGuoLv3GC = 300;
    static constexpr int yinLiaoLv2GC = 200;
    static constexpr int yinLiaoLv3GC = 400;
    static constexpr int shuiGuoLv2GC = 100;
    static constexpr int shuiGuoLv3GC = 200;
    static constexpr int ShuCaiLv2GC = 100;
    static constexpr int ShuCaiLv3GC = 200;
    static constexpr int TiaoLiaoLv2GC = 150;
    static constexpr int TiaoLiaoLv3GC = 300;
    static constexpr int RiYongPinLv2GC = 150;
    static constexpr int RiYongPinLv3GC = 300;
    static constexpr int BingGuiLv2GC = 180;
    static constexpr int BingGuiLv3GC = 360;
    static constexpr int XiaoShangPinLv2GC = 100;
    static constexpr int XiaoShangPinLv3GC = 200;
    static constexpr int DianZiLv2GC = 300;
    static constexpr int DianZiLv3GC = 600;
};

}  // namespace shop
