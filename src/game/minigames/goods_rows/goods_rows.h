#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// One kind of goods with a number beside it, which gives way to a tick when it runs out.
class GoodsRow : public Extends<GoodsRow> {
public:
    std::string key;
    int num = 0;
    Ref<SceneObject> imageSlot;
    Ref<Text> numTxt;
    Ref<SceneObject> mark;  ///< The tick.
    Event<> finEvent;

    void Init(const std::string& goodsKey, Ref<SceneObject> imageTran, int number);
    /// The picture's name is the key.
    void Init(Ref<SceneObject> imageTran, int number) { Init(imageTran->name, imageTran, number); }
    void UpdateNum(int n);
    /// Always by one.
    void NumReduce(int /*value*/) { UpdateNum(num - 1); }
    void ClearNum() { UpdateNum(0); }
    void ShowMark();
    void Play() {}
    void Finish() { finEvent.Raise(); }

protected:
    struct Look {
        const char* firstPrefix;  ///< Before the number that `Init` shows.
        const char* laterPrefix;
        bool outlined;
        bool copiesPicture;  ///< Otherwise the row takes the object itself.
    };

    static void PutInSlot(Ref<SceneObject> object, Ref<SceneObject> slot);

private:
    virtual Look GetLook() const = 0;
    void OnStart() override;
};

/// A row of the customer's wish list.
class RequirementDisplayItem : public Extends<RequirementDisplayItem, GoodsRow> {
public:
    bool isFinish() const { return num <= 0; }

private:
    Look GetLook() const override {
        return {.firstPrefix = "x", .laterPrefix = "x", .outlined = true, .copiesPicture = false};
    }
};

/// A price tag of the restocking table.
class ReplenishmentDisplayItems : public Extends<ReplenishmentDisplayItems, GoodsRow> {
    Look GetLook() const override {
        return {.firstPrefix = "$", .laterPrefix = "", .outlined = false, .copiesPicture = false};
    }
};

/// A row of the basket of fresh goods, with the pieces to be dragged out of it.
class RequirementDisplayItem2 : public Extends<RequirementDisplayItem2, GoodsRow> {
public:
    Ref<SceneObject> dragSlot;  ///< Holds the pieces; it goes in front of `imageSlot`.

    void AddDragItem(Ref<SceneObject> dragItem) { PutInSlot(dragItem, dragSlot); }
    void SetNum(int value) { UpdateNum(value); }
    int GetNum() const { return num; }

private:
    Look GetLook() const override {
        return {.firstPrefix = "X", .laterPrefix = "X", .outlined = false, .copiesPicture = true};
    }
};

}  // namespace shop
