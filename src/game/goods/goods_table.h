#pragma once

// Every kind of goods: its name, its selling price and its purchase price. The enumeration, the price
// constants and the look-ups are all made from this one list.
// clang-format off
#define SHOP_ALL_GOODS(GOODS) \
    /* Fruit */ \
    GOODS(香蕉, 3, 1) \
    GOODS(菠萝, 6, 3) \
    GOODS(葡萄, 3, 1) \
    GOODS(苹果, 3, 1) \
    GOODS(榴莲, 10, 5) \
    GOODS(西瓜, 8, 4) \
    GOODS(桃, 3, 1) \
    GOODS(梨, 3, 1) \
    GOODS(草莓, 6, 3) \
    /* Sweets */ \
    GOODS(糖果1, 6, 3) \
    GOODS(糖果2, 6, 3) \
    GOODS(糖果3, 6, 3) \
    GOODS(糖果4, 8, 4) \
    GOODS(糖果5, 8, 4) \
    GOODS(糖果6, 8, 4) \
    GOODS(糖果7, 10, 5) \
    GOODS(糖果8, 10, 5) \
    GOODS(糖果9, 10, 5) \
    /* Drinks */ \
    GOODS(yinliao1, 3, 1) \
    GOODS(yinliao2, 3, 1) \
    GOODS(yinliao3, 3, 1) \
    GOODS(yinliao4, 8, 4) \
    GOODS(yinliao5, 5, 2) \
    GOODS(yinliao6, 5, 2) \
    GOODS(yinliao7, 8, 4) \
    GOODS(yinliao8, 10, 5) \
    GOODS(yinliao9, 3, 1) \
    GOODS(yinliao10, 8, 4) \
    GOODS(yinliao11, 10, 5) \
    GOODS(yinliao12, 15, 8) \
    /* Vegetables */ \
    GOODS(黄瓜, 3, 1) \
    GOODS(青菜, 3, 1) \
    GOODS(辣椒, 3, 1) \
    GOODS(菜花, 5, 2) \
    GOODS(菠菜, 5, 2) \
    GOODS(白菜, 5, 2) \
    GOODS(西兰花, 10, 5) \
    GOODS(胡萝卜, 8, 4) \
    GOODS(大蒜, 3, 1) \
    /* Small goods */ \
    GOODS(纸巾小, 3, 1) \
    GOODS(电池, 3, 1) \
    GOODS(笔, 3, 1) \
    GOODS(创可贴, 3, 1) \
    GOODS(湿巾小, 5, 2) \
    GOODS(纸巾大, 8, 4) \
    GOODS(湿巾, 10, 5) \
    GOODS(指甲钳, 8, 4) \
    GOODS(挂饰, 10, 5) \
    /* Seasonings and kitchen goods */ \
    GOODS(辣椒粉, 3, 1) \
    GOODS(碗, 6, 3) \
    GOODS(勺子, 3, 1) \
    GOODS(叉子, 3, 1) \
    GOODS(盐, 3, 1) \
    GOODS(胡椒, 3, 1) \
    GOODS(平底锅, 15, 8) \
    GOODS(蕃茄酱, 6, 3) \
    GOODS(糖, 3, 1) \
    GOODS(芥末酱, 6, 3) \
    GOODS(菜刀, 10, 5) \
    GOODS(盘子, 5, 2) \
    /* Daily goods */ \
    GOODS(洗面奶, 10, 5) \
    GOODS(牙刷, 6, 3) \
    GOODS(毛巾, 8, 4) \
    GOODS(刷子, 8, 4) \
    GOODS(卷纸, 15, 8) \
    GOODS(杯子, 8, 4) \
    GOODS(沐浴液, 18, 10) \
    GOODS(洗发露, 18, 10) \
    GOODS(盆, 10, 5) \
    GOODS(牙膏, 8, 4) \
    GOODS(护肤霜, 18, 10) \
    GOODS(沐浴球, 3, 1) \
    /* Electronics */ \
    GOODS(耳机小, 15, 8) \
    GOODS(手机膜, 10, 5) \
    GOODS(U盘, 18, 4) \
    GOODS(鼠标, 15, 8) \
    GOODS(手机壳, 5, 2) \
    GOODS(数据线, 8, 4) \
    GOODS(充电线, 8, 4) \
    GOODS(耳机, 15, 8) \
    GOODS(充电宝, 20, 12) \
    /* Frozen food */ \
    GOODS(披萨, 10, 5) \
    GOODS(薯条, 6, 3) \
    GOODS(冰淇凌, 3, 1) \
    GOODS(牛排, 10, 5) \
    GOODS(盒装牛排, 15, 8) \
    GOODS(鸡米花, 8, 4) \
    GOODS(鱼肉, 18, 10) \
    GOODS(鸡腿, 8, 4) \
    GOODS(蓝冰糕, 5, 2) \
    GOODS(黄冰糕, 8, 4) \
    GOODS(鸡, 20, 12)
// clang-format on
