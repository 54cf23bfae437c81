/*
 * Gives each listed sound its number of voices, from one to three, in the catalog. Sounds are
 * grouped by their use, and within a group by that number.
 */
#include "content/sound_groups.h"

namespace shop::content {

void AddSoundGroups(Catalog& catalog) {
    // Indexing creates the entry if there is none yet, and only `voices` is set. If a name were
    // listed twice, the later number would hold, so keep each name in one list: "金币" gets 3 and
    // "收银1" gets 1.
    const auto add = [&](int voices, std::initializer_list<const char*> names) {
        for (const char* name : names) catalog.soundGroups[name].voices = voices;
    };

    // Buttons and small answers
    add(1, {"ok", "琴", "错误音", "失败"});
    add(2, {"dianji", "doudou"});
    add(3, {"click_btn", "箭头音效"});

    // Success
    add(1, {"成功通关", "hecai", "2欢呼音效"});
    add(2, {"小成功", "xiaochenggong", "good", "小升级", "呼啦圈成功"});

    // Coming, going and changing
    add(1, {"光魔法"});
    add(2, {"daojuchuxian", "chuxian", "物品入场", "物品离场", "换装小件", "huanyifu", "18换物品", "变身音效",
            "落下", "落地", "食物掉落", "扔进垃圾箱"});

    // The shop
    add(1, {"叮咚", "门", "收银1", "打印机", "3倒数", "开场", "放映机", "拍照"});
    add(2, {"扫描", "shouyin", "收银2", "钟表"});
    add(3, {"金币"});

    // Tools and chores
    add(1, {"转螺丝", "电流", "倒面粉", "倒牛奶"});
    add(2, {"shua", "咔", "搅拌", "剪子"});

    // Creatures
    add(1, {"苍蝇嗡", "5鬼魂", "虫子惨叫", "蚊子啊"});
    add(2, {"苍蝇拍", "打鬼"});

    // For any scene
    add(1, {"rub", "squeak", "water", "roll", "hello"});
    add(2, {"splash", "whoosh", "boing", "paper", "cut", "bell"});
    add(3, {"pop"});
}

}  // namespace shop::content
