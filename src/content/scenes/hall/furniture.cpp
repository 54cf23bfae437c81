/*
 * Draws the sections of the hall from one table, which gives each its picture, its emblem and the
 * lines its goods stand on. A covered section is a single case with the goods of all levels, the
 * later ones behind covers. A staged section has a separate look for each level. AddSection builds
 * what the hall needs to change levels, and AddSectionAtLevel a still of one level; both fill
 * their shelves through AddBay.
 */
#include "content/scenes/hall/furniture.h"

#include <array>

#include "game/hall/supermarket_display_ctrl.h"

namespace shop::content::hall {
namespace {

// Levels count from 0. The position lists below and the covers in AddCovered are written out for
// three, so they have to change along with this.
constexpr int kLevels = Section::kTopLevel + 1;

/// How the goods of one level, a bay, are set out.
enum class Bay { Board, Crates, Chest };

struct Furniture {
    std::string_view picture;  ///< A staged section has one for each level, with "_0" to "_2" after it.
    std::string_view emblem;   ///< Goods of the first level, which the shelf shows at every level.
    Bay bay;
    std::array<Vec2, kLevels> bays;  ///< The middle of the line that each level's goods stand on.
    float plaque = 0;                ///< The height of the round plaque for its emblem, if it has one.
    Color curtain = kWhite;
    std::string_view front = {};  ///< Glass before all of it, or a crate before each kind of goods.
};

// Each entry is the line for one level, so the order decides where the goods of the first level
// go: the top board here, the lowest in kBottomUp and kTiers, the left in kSideBySide.
constexpr std::array<Vec2, kLevels> kTopDown{{{0, 127}, {0, 75}, {0, 23}}};
constexpr std::array<Vec2, kLevels> kBottomUp{{{0, 23}, {0, 75}, {0, 127}}};
constexpr std::array<Vec2, kLevels> kTiers{{{0, 56}, {0, 94}, {0, 132}}};
constexpr std::array<Vec2, kLevels> kSideBySide{{{-67, 66}, {0, 66}, {67, 66}}};

// The rows are looked up by Section::Index(), so they must stay in that order.
constexpr std::array<Furniture, Section::kCount> kFurniture{{
    {"sweets", "糖果1", Bay::Board, kTopDown, 212, Color::Hex(0xffc4d4)},
    {"drinks", "yinliao1", Bay::Board, kTopDown, 212, Color::Hex(0xb5e3fa), "hall/drinks_front"},
    {"fruit", "葡萄", Bay::Crates, kTiers, 0, kWhite, "hall/crate"},
    {"vegetables", "黄瓜", Bay::Crates, kTiers, 0, kWhite, "hall/wicker"},
    {"seasonings", "辣椒粉", Bay::Board, kTopDown, 204, Color::Hex(0xffcb94)},
    {"daily_goods", "牙刷", Bay::Board, kTopDown, 212, Color::Hex(0xb9efd8)},
    {"freezer", "冰淇凌", Bay::Chest, kSideBySide},
    {"small_goods", "电池", Bay::Board, kTopDown, 212, Color::Hex(0xffe99e)},
    {"electronics", "耳机小", Bay::Board, kBottomUp},
}};

Node AddGoods(Node bay, std::string_view name, Vec2 foot, float size) {
    // Art is placed by its middle, so half the size lifts it onto the line. The 2 sinks it
    // slightly, so that it doesn't seem to float: at size 46 the middle is 21 above the foot.
    return bay.Art(std::string(name), Format("goods/{}", name))
        .Sized(size, size)
        .At(foot + Vec2{0, size / 2 - 2});
}

void AddBay(Node look, const Section& section, int level) {
    const Furniture& furniture = kFurniture[section.Index()];
    const auto all = section.Goods();
    // Rounded up, so that no goods are left over: seven goods give 3, 3 and 1 to the levels. The
    // last level takes what remains.
    const std::size_t each = (all.size() + kLevels - 1) / kLevels;
    const auto goods = all.subspan(level * each, std::min(each, all.size() - level * each));
    const auto count = static_cast<float>(goods.size());

    const Node bay = look.Child("Bay").At(furniture.bays[level]);
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // The index counted from the middle of the row: -1, 0 and 1 for three goods, or -0.5 and
        // 0.5 for two.
        const float along = static_cast<float>(i) - (count - 1) / 2;
        switch (furniture.bay) {
            // The board's 146 are shared out among the goods, so three stand about 48.7 apart.
            // More than three are drawn smaller to fit.
            case Bay::Board: AddGoods(bay, goods[i], {along * 146 / count, 0}, count > 3 ? 42 : 46); break;
            case Bay::Crates:
                // Two of each kind stand side by side, and the crate is added after them to hide
                // their lower part.
                for (const float side : {-13.0f, 13.0f}) AddGoods(bay, goods[i], {along * 66 + side, 6}, 42);
                bay.Art("Crate", furniture.front).At(along * 66, 8);
                break;
            // Two columns and two rows, the back row first so that the front one covers it. This
            // has room for four, as a fifth would land on the third.
            case Bay::Chest: AddGoods(bay, goods[i], {i % 2 == 0 ? -15 : 15, i < 2 ? 44 : 6}, 38); break;
        }
    }
}

Node AddCover(Node look, const Furniture& furniture, int level) {
    const bool isLid = furniture.bay == Bay::Chest;
    const Node cover = AddStanding(look, "Cover", isLid ? "hall/freezer_lid" : "hall/curtain");
    // AddStanding puts the pivot at the foot. Here it moves to the middle, and half the height is
    // added back, so the cover's lower edge lies 1 below the line of the goods.
    cover.Pivot(0.5f, 0.5f)
        .At(furniture.bays[level] + Vec2{0, cover->Size().y / 2 - 1})
        .Tinted(furniture.curtain);
    cover.Art("Lock", "ui/lock").Scaled(0.3f).At(0, 2);
    return cover;
}

/// Returns its covers by level; the first level has none.
Refs<SceneObject> AddCovered(Node look, const Section& section) {
    const Furniture& furniture = kFurniture[section.Index()];
    AddStanding(look, "Case", Format("hall/{}", furniture.picture));
    if (furniture.plaque > 0) look.Art("Emblem", EmblemOf(section)).Sized(40, 40).At(0, furniture.plaque);
    for (int level = 0; level < kLevels; ++level) AddBay(look, section, level);
    // The empty first node keeps the index equal to the level.
    Refs<SceneObject> covers{look.Child("NoCover"), AddCover(look, furniture, 1),
                             AddCover(look, furniture, 2)};
    if (!furniture.front.empty()) AddStanding(look, "Glass", furniture.front);
    return covers;
}

}  // namespace

// Returns one node for each level in both cases, but with opposite meanings: a cover hides its
// level, while a look shows it. At first only the look of level 0 is visible.
Refs<SceneObject> AddSection(Node parent, const Section& section) {
    if (!SupermarketDisplayCtrl::IsStaged(section)) return AddCovered(parent, section);
    Refs<SceneObject> looks;
    for (int level = 0; level < kLevels; ++level) {
        // An upgrade is celebrated at the look's origin, which is therefore in its middle.
        const Node look = parent.Child("Look").At(0, 110).Faded(level == 0 ? 1 : 0);
        AddSectionAtLevel(look, section, level).At(0, -110);
        looks.push_back(look);
    }
    return looks;
}

Node AddSectionAtLevel(Node parent, const Section& section, int level) {
    const Node look = parent.Child(Format("Level{}", level));
    if (SupermarketDisplayCtrl::IsStaged(section)) {
        AddStanding(look, "Case", Format("hall/{}_{}", kFurniture[section.Index()].picture, level));
        // From the highest bay down, so the goods of lower levels are drawn in front of those
        // above.
        for (int bay = level; bay >= 0; --bay) AddBay(look, section, bay);
    } else {
        const Refs<SceneObject> covers = AddCovered(look, section);
        // Opens the levels up to this one. At level 0 this only switches off the empty node, and
        // both real covers stay.
        for (int open = 0; open <= level; ++open) covers[open]->SetActive(false);
    }
    return look;
}

std::string EmblemOf(const Section& section) {
    return Format("goods/{}", kFurniture[section.Index()].emblem);
}

// The pivot at the middle of the bottom edge makes a position mean where the piece stands,
// whatever its height.
Node AddStanding(Node parent, std::string name, std::string_view picture) {
    return parent.Art(std::move(name), picture).Pivot(0.5f, 0);
}

}  // namespace shop::content::hall
