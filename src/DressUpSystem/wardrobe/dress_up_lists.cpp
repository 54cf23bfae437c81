/*
 * Runs the wardrobe's panels: categories, items, zoom, paint tools and closing. OnStart wires the
 * buttons and restores the outfit, and Play opens the category list and aims the tools.
 * ChangeClass1 is the centre: it sets currentTypeName, which decides the zoom, the items that are
 * active and whether a painting is picked. Finish and FinishImmediately both end in Close, which
 * tells the listeners and stops the touches.
 */
#include <algorithm>

#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/steps/follow_mouse.h"
#include "ui/lists/paged_table.h"
#include "ui/lists/scroll_lists.h"
#include "ui/lists/selection_highlight.h"
#include "ui/panels/view_item_display.h"
#include "ui/pointer_relays.h"
#include "ui/scale_controller.h"

namespace shop {
namespace {

constexpr float kNextFrame = 0.001f;
constexpr float kTimeBeforeParade = 0.8f;
constexpr double kTimeBetweenHidings = 1;
constexpr char kFinishSound[] = "变身音效";

Ref<ViewItemDisplay> ViewOf(Ref<SceneObject> object) {
    return object ? object->Get<ViewItemDisplay>() : nullptr;
}

}  // namespace

// "Class1_Hat" gives "Hat", and a name without '_' is its own type. The cut is at the first '_',
// so "Paint_Lip_2" gives "Lip_2".
std::string DressUpSystemCreate2::TypeOf(Ref<SceneObject> object) {
    const std::size_t mark = object->name.find('_');
    return mark == std::string::npos ? object->name : object->name.substr(mark + 1);
}

Ref<ScrollRectTable> DressUpSystemCreate2::CategoryTable() const {
    return Class1View ? Class1View->Object()->GetInChildren<ScrollRectTable>() : nullptr;
}

void DressUpSystemCreate2::OnStart() {
    // A display model takes no touches and gets no buttons wired, yet it can still load an outfit
    // below.
    if (isDisplayModel) {
        Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    } else {
        WireButtons();
        specialTypeNames.clear();
        std::ranges::transform(dragImageChangeTypes, std::back_inserter(specialTypeNames), TypeOf);
        // A painting that is restored now is blanked by its own start, and so has to be completed after that.
        CallLater(kNextFrame, &DressUpSystemCreate2::ShowDisplay);
    }
    if (autoLoad) LoadData();
    // With autoHideClass2, a new index in the category table puts the item list away, through a
    // message that names the method.
    if (const auto table = CategoryTable(); table && autoHideClass2)
        table->changeIndexMsg = MyMessage(Object(), "HideClass2");
}

// A button that is not set is logged and passed over, so the others still get their handlers.
void DressUpSystemCreate2::WireButtons() {
    if (classAllHideBtn) {
        classAllHideBtn->GetOrAdd<PointerDown>()->trigger.Add({this, &DressUpSystemCreate2::HideClassAll});
    } else {
        Log::Info("缺少classAllHideBtn");
    }
    if (class1ShowBtn) {
        class1ShowBtn->onClick.Add({this, [this] {
                                        ShowClass1();
                                        class1ShowBtnView->Hide();
                                    }});
    } else {
        Log::Info("缺少class1ShowBtn");
    }
    if (finishBtn) {
        finishBtn->GetOrAdd<Button>()->onClick.Add({this, &DressUpSystemCreate2::Finish});
    } else {
        Log::Info("FinishBtn is null");
    }
}

void DressUpSystemCreate2::Play() {
    if (classAllHideBtn) classAllHideBtn->GetOrAdd<ViewItemDisplay>()->Show();
    ShowClass1();
    if (const auto table = CategoryTable(); table && ShowAllClass1) {
        // The stand-by comes first, at 0.001 s, and the parade follows at 0.801 s.
        MyPennock::Run(kNextFrame, {table, &ScrollRectTable::ShowAllItemStandBy});
        MyPennock::Run(kNextFrame + kTimeBeforeParade, {table, &ScrollRectTable::ShowAllItem});
    }
    if (dragItemParent) AimTools();
}

void DressUpSystemCreate2::AimTools() {
    const Refs<SceneObject> tools = dragItemParent->Children();
    for (const Ref<SceneObject>& paintType : dragImageChangeTypes) {
        if (paintType->name.find('_') == std::string::npos) continue;
        const auto tool = std::ranges::find_if(
            tools, [&](Ref<SceneObject> candidate) { return candidate->name.starts_with(paintType->name); });
        if (tool == tools.end()) continue;
        const auto follow = (*tool)->GetInChildren<FollowMouse>(Inactive::Include);
        if (!follow) continue;

        // For "Paint_Lip_2", TypeOf leaves "Lip_2" and the cut at the next '_' leaves "Lip", the
        // type whose pictures the tool is to touch. Without a second '_' the whole rest is kept.
        const std::string type = TypeOf(paintType);
        // Old targets go first, so that a second Play does not pile up duplicates.
        follow->targetTriggers.clear();
        for (const auto& entity : EntitiesOf(type.substr(0, type.find('_'))))
            follow->targetTriggers.push_back(entity->Object());
    }
}

void DressUpSystemCreate2::ChangeClass1(Ref<DressUpDataItem> entry) {
    if (class2View) class2View->Show();
    ItemSelectEffectBG2::Instance()->Show(entry->Object());
    // The list and the highlight are shown before this test, so tapping the current category
    // brings back a hidden list without zooming again or losing the scroll position.
    if (currentTypeName == entry->typeName) return;

    currentTypeName = entry->typeName;
    ZoomFor(currentTypeName);
    // The items of the different types share one list, and a type is shown by switching the rest
    // off. This comes before UpdateItemHeight, so that the height and the arrows follow the new
    // selection.
    for (const auto& item : class2DataList) {
        if (item) item->Object()->SetActive(item->typeName == currentTypeName);
    }
    if (class2View) {
        class2View->ToTop();
        const bool allInView = class2View->UpdateItemHeight();
        if (class2ArrowPack) class2ArrowPack->SetActive(!allInView);
    }
    if (std::ranges::count(specialTypeNames, currentTypeName) > 0) PickFirstPainting();
}

void DressUpSystemCreate2::ZoomFor(const std::string& typeName) {
    // A type named in both lists takes the first zoom.
    if (std::ranges::count(scale1TypeNames, typeName) > 0) {
        scaleController1->ToZoom();
    } else if (std::ranges::count(scale2TypeNames, typeName) > 0) {
        scaleController2->ToZoom();
    } else if (scaleController1) {
        scaleController1->ToNormal();
    }
}

void DressUpSystemCreate2::PickFirstPainting() {
    const auto isPainting = [this](Ref<DressUpDataItem> item) {
        return item && item->typeName == currentTypeName && item->itemName != DressUpDataItem::kClear;
    };
    // A painting of this type that is already the current item is kept; otherwise opening the
    // category would replace the child's choice.
    if (isPainting(currentItemName)) return;
    const auto first = std::ranges::find_if(class2DataList, isPainting);
    if (first != class2DataList.end()) ChangeItem(*first, false);
}

void DressUpSystemCreate2::ShowClass1() {
    if (Class1View) Class1View->Show(true);
}

void DressUpSystemCreate2::HideClass2() {
    if (class2View) class2View->Hide();
}

void DressUpSystemCreate2::HideLists() {
    if (Class1View) Class1View->Hide(true);
    HideClass2();
}

void DressUpSystemCreate2::HideClassAll() {
    // An ignored press does not move lastClickTime, so steady tapping still gets through about
    // once a second.
    if (Time::Now() < lastClickTime + kTimeBetweenHidings) return;
    lastClickTime = Time::Now();
    HideLists();
    if (class1ShowBtnView) class1ShowBtnView->Show(true);
}

void DressUpSystemCreate2::ShowFinishBtn() {
    // The exchange sets the flag and tests its old value in one step, so repeated calls show the
    // button once while the flag stays set.
    if (!std::exchange(isfinishBtnShow, true)) finishBtn->Get<ViewItemDisplay>()->Show();
}

void DressUpSystemCreate2::PlayEnd() {
    HideLists();
    if (class1ShowBtnView) class1ShowBtnView->Hide(true);
    SaveData();
}

void DressUpSystemCreate2::Finish() {
    MyPlaySound::Play(kFinishSound, 0);
    // Saves the outfit before Close tells the listeners that the wardrobe is done.
    PlayEnd();
    for (const auto& view : {class1ShowBtnView, ViewOf(finishBtn)}) {
        if (view) view->Hide();
    }
    Close();
}

// Hides the views without their closing animation. Unlike Finish it does not go through PlayEnd,
// so SaveData is not called on this way out.
void DressUpSystemCreate2::FinishImmediately() {
    MyPlaySound::Play(kFinishSound, 0);
    const auto itemsView = class2View ? ViewOf(class2View->Object()) : nullptr;
    for (const auto& view : {Class1View, itemsView, ViewOf(finishBtn)}) {
        if (view) view->HideImmediately();
    }
    if (class1ShowBtnView && class1ShowBtnView->isShowing()) class1ShowBtnView->HideImmediately();
    Close();
}

void DressUpSystemCreate2::Close() {
    finMsg.SendMessage();
    finEvent.Raise();
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
}

}  // namespace shop
