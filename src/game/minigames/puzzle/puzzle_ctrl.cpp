/*
 * Runs the block-building game from palette to store. A palette button clones its prefab into
 * factoryArea and either hands the clone to the operating arm or flies it to the middle. While the
 * arm works with a copy, the real part waits hidden; OperateEnd gives it the copy's pose, deletes
 * loose parts and checks whether the next button is due. CheckAllItem decides firmness by
 * following contacts outward from the start area. The next button saves the building through
 * Prefs, and OnStart can load it again.
 */
#include "game/minigames/puzzle/puzzle_ctrl.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/drag_steps/drag_direction_check.h"
#include "interaction/probes/trigger_activation.h"
#include "platform/core/text_tools.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr char kStoreKey[] = "Puzzle";
constexpr char kRecordEnd[] = "|";
constexpr float kFinishDelay = 1.2f;
constexpr float kFlightTime = 0.5f;
constexpr float kRefusalBounce = 0.2f;

Refs<PuzzleItem> PartsBelow(Ref<SceneObject> parent) {
    Refs<PuzzleItem> parts = parent->GetAllInChildren<PuzzleItem>();
    std::erase_if(parts, [](Ref<PuzzleItem> part) { return part->IsDeleted(); });
    return parts;
}

void MakeFixedPicture(Ref<SceneObject> part) {
    part->Get<PuzzleItem>()->DestroyNow();
    if (const auto collider = part->Get<Collider>()) collider->DestroyNow();
    if (const auto area = part->Get<TriggerActivation>()) area->DestroyNow();
}

}  // namespace

void PuzzleCtrl::OnCreate() {
    Instance() = this;
    if (!puzzleStartArea) puzzleStartArea = Object()->GetInChildren<PuzzleStartArea>();
    nextBtn->GetOrAdd<Button>()->onClick.Add({this, &PuzzleCtrl::NextBtnClick});
}

void PuzzleCtrl::OnStart() {
    if (AutoLoad) Load();
}

void PuzzleCtrl::Play() {
    classBtn->Get<ViewItemDisplay>()->Show();
}

void PuzzleCtrl::NextBtnClick() {
    nextBtn->Get<ViewItemDisplay>()->Hide();
    classBtn->Get<ViewItemDisplay>()->Hide();
    // Save puts down a held part first, so it is stored where the arm left it. nextBtnIsShow stays
    // true, so the FinishCheck on that path does not bring the hidden button back.
    Save();
    // The button can be tapped again as it leaves.
    CancelTimedCalls(&PuzzleCtrl::FinishEvent);
    CallLater(kFinishDelay, &PuzzleCtrl::FinishEvent);
}

void PuzzleCtrl::Save() {
    // The arm is emptied even when saveKey turns storing off. Loose parts deleted here are still
    // children of factoryArea in the loop below, and IsDeleted keeps them out of the text.
    OperateEnd();
    if (saveKey.empty()) return;
    std::string text;
    for (const Ref<SceneObject>& child : factoryArea->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Ref<PuzzleItem> part = child->Get<PuzzleItem>();
        if (!part) {
            Log::Info(Format("\"{}\" is not a puzzle part, and is not saved", child->name));
        } else if (!part->IsDeleted()) {
            Guarded("PuzzleCtrl", [&] { text += part->Save() + kRecordEnd; });
        }
    }
    Prefs::SetText(kStoreKey, text);
}

bool PuzzleCtrl::Load() {
    const std::string text = Prefs::GetText(kStoreKey);
    if (saveKey.empty() || text.empty()) return false;
    const std::vector<std::string> records = Split(text, kRecordEnd);
    int loaded = 0;
    auto record = records.begin();
    // Counts loaded parts rather than records, so a damaged record uses up no place: with 3
    // damaged among the first 203, 200 parts still come in. The iterator outlives the loop because
    // its final position tells how many records were left unread.
    for (; record != records.end() && loaded < kMostParts; ++record) {
        const Ref<PuzzleItem> part = PuzzleItem::Load(*record, factoryArea);
        if (!part) continue;
        ++loaded;
        if (!PuzzleItemEditor) MakeFixedPicture(part->Object());
    }
    if (record != records.end()) {
        Log::Warning(Format("left out {} stored puzzle parts after the first {}, which fill the building",
                            records.end() - record, kMostParts));
    }
    return true;
}

void PuzzleCtrl::OperateStart(Ref<PuzzleItem> item) {
    // Putting down the held part deletes loose parts, and the item asked for may be one of them,
    // hence the IsDeleted test after this call and not before it.
    PutDownHeldPart();
    if (item->IsDeleted()) return;
    item->Object()->SetParent(factoryArea);
    operatingArmCtrl->PickUp(item);
    pickUpGO = item->Object();
    // Hiding empties the part's contact list through OnDisable. It stays below factoryArea, so
    // IsFull still counts it.
    pickUpGO->SetActive(false);
}

void PuzzleCtrl::OperateEnd() {
    if (pickUpGO) pickUpGO->SetActive(true);
    // An idle arm still has its last copy, which has lost its contacts and would drag the real part down.
    const bool wasHolding = operatingArmCtrl->isActive;
    const Ref<SceneObject> copy = operatingArmCtrl->PickDown();
    if (!copy) {
        Log::Info("item is null");
    } else if (wasHolding) {
        Guarded("PuzzleCtrl", [&] { TakeOverFrom(copy); });
    }
    // Relies on TakeOverFrom having given the real part the copy's firmness: a part let go while
    // loose is deleted here, and FinishCheck then no longer counts it.
    DestoryItem();
    FinishCheck();
    MyPlaySound::SmallSuccess();
}

void PuzzleCtrl::PutDownHeldPart() {
    if (operatingArmCtrl->isActive) OperateEnd();
}

void PuzzleCtrl::TakeOverFrom(Ref<SceneObject> copy) {
    if (!pickUpGO) pickUpGO = copy;
    pickUpGO->SetPosition(copy->Position());
    pickUpGO->SetLocalScale(copy->LocalScale());
    pickUpGO->SetAngles(copy->Angles());
    const Ref<PuzzleItem> held = copy->Get<PuzzleItem>();
    const Ref<PuzzleItem> part = pickUpGO->Get<PuzzleItem>();
    part->ChangeDisplay(held->isFirm);
    // Set directly, since ScaleChange would work the size out anew and lose one made with the
    // keys, which alter the scale but not scaleValue.
    part->scaleValue = held->scaleValue;
}

bool PuzzleCtrl::IsFull() const {
    // The part on the arm is hidden, but counts.
    Refs<PuzzleItem> parts = factoryArea->GetAllInChildren<PuzzleItem>(Inactive::Include);
    return std::ranges::count_if(parts, [](Ref<PuzzleItem> part) { return !part->IsDeleted(); }) >=
           kMostParts;
}

Refs<PuzzleItem> PuzzleCtrl::CountedParts() const {
    Refs<PuzzleItem> parts;
    for (const Ref<SceneObject>& parent : {Object(), puzzleStartArea->Object(), factoryArea}) {
        std::ranges::copy(PartsBelow(parent), std::back_inserter(parts));
    }
    return parts;
}

void PuzzleCtrl::DestoryItem() {
    for (const Ref<PuzzleItem>& part : CountedParts()) {
        // CountedParts can list a part more than once; DeleteSelf returns at once for one already
        // deleted.
        if (!part->isFirm) part->DeleteSelf();
    }
}

void PuzzleCtrl::DestoryPickUpItem() {
    if (pickUpGO) pickUpGO->Destroy();
    operatingArmCtrl->ViewHide();
    DestoryItem();
}

void PuzzleCtrl::FinishCheck() {
    // With the default limit of 5, parts that lie below two of the three parents count double: two
    // of them give 4 and are too few, three give 6 and bring the button.
    if (nextBtnIsShow || std::ssize(CountedParts()) <= enoughtCount) return;
    nextBtn->Get<ViewItemDisplay>()->Show();
    nextBtnIsShow = true;
}

void PuzzleCtrl::CheckAllItem() {
    // Breadth first from the plate. Every frame, so a part is found by its object rather than by a search.
    const Refs<PuzzleItem> parts = PartsBelow(Object());
    std::unordered_map<Handle, Ref<PuzzleItem>> unreached;
    for (const Ref<PuzzleItem>& part : parts) unreached.emplace(part->Object().GetHandle(), part);
    Refs<PuzzleItem> reached;
    const auto reach = [&](const Refs<SceneObject>& touching) {
        for (const Ref<SceneObject>& object : touching) {
            // Taking a part out of the map at its first contact puts it in reached once, so rings
            // of touching parts come to an end. Objects that are not in the map, such as parts
            // being deleted, are ignored.
            if (auto found = unreached.extract(object.GetHandle())) reached.push_back(found.mapped());
        }
    };
    reach(puzzleStartArea->collisionGOs);
    // Goes by index because reach appends to the list being walked. If the plate touches A, A
    // touches B, and C and D touch just each other, the list grows to A, B and ends; C and D turn
    // loose in spite of their contact.
    for (std::size_t next = 0; next < reached.size() && !unreached.empty(); ++next) {
        reach(reached[next]->collisionGOs);
    }
    for (const Ref<PuzzleItem>& part : parts) {
        part->ChangeDisplay(!unreached.contains(part->Object().GetHandle()));
    }
}

void PuzzleCtrl::CheckCollisionList(const Refs<SceneObject>& list, Refs<PuzzleItem>& allItems,
                                    Refs<PuzzleItem>& saveItems) {
    for (const Ref<PuzzleItem>& part : GetSameItems(list, allItems)) {
        std::erase(allItems, part);
        saveItems.push_back(part);
    }
}

Refs<PuzzleItem> PuzzleCtrl::GetSameItems(const Refs<SceneObject>& list1, const Refs<PuzzleItem>& list2) {
    Refs<PuzzleItem> same;
    for (const Ref<SceneObject>& object : list1) {
        const Ref<PuzzleItem> part = object ? object->Get<PuzzleItem>() : nullptr;
        if (part && std::ranges::count(list2, part) > 0 && std::ranges::count(same, part) == 0) {
            same.push_back(part);
        }
    }
    return same;
}

void PuzzleItemCreater::OnStart() {
    const auto pull = Object()->GetOrAdd<DragDirectionCheckBtn>();
    pull->AddHorizontalListener({this, &PuzzleItemCreater::AwaitPull});
    pull->AddVerticalListener({this, &PuzzleItemCreater::AwaitPull});
    Object()->GetOrAdd<Button>()->onClick.Add({this, &PuzzleItemCreater::CreateEntityAtCenter});
}

void PuzzleItemCreater::AwaitPull() {
    pullAwaited_ = true;
}

void PuzzleItemCreater::PullBeyondATap() {
    const Vec2 pressed{Object()->Get<DragDirectionCheckBtn>()->mouseStartPos};
    if (!Input::PointerHeld()) {
        pullAwaited_ = false;
    } else if (glm::distance(Input::PointerPosition(), pressed) >=
               Pointer::kTapWobble * Screen::PixelsPerCanvasUnit()) {
        pullAwaited_ = false;
        CreateEntiry();
        // The part catches up with the finger, as though it had been taken at the press.
        PuzzleCtrl::Instance()->operatingArmCtrl->lastMousePos = CoordinateConversion::Screen2World(pressed);
    }
}

void PuzzleItemCreater::OnFrame() {
    if (pullAwaited_) PullBeyondATap();
    if (pausedList_ && !Input::PointerHeld()) std::exchange(pausedList_, nullptr)->SetEnabled(true);
}

bool PuzzleItemCreater::RefuseWhenFull() {
    if (!PuzzleCtrl::Instance()->IsFull()) return false;
    // Whatever she taps now, the way on is the next button.
    MyPlaySound::Play("错误音", 0);
    MyUGUI::Spring(Object(), kRefusalBounce);
    // IsFull counted the held part too. If that part is loose it is deleted here, which frees a
    // place for the next tap but not for this one.
    PuzzleCtrl::Instance()->PutDownHeldPart();
    PuzzleCtrl::Instance()->FinishCheck();
    return true;
}

Ref<PuzzleItem> PuzzleItemCreater::CreatePart(bool firm) {
    MyPlaySound::Play("click_btn", 0);
    // Must come before the new part exists: it deletes loose parts, and a pulled part starts out
    // loose.
    PuzzleCtrl::Instance()->PutDownHeldPart();
    const auto object = GameObjectTools::CreateEntity(prefab, PuzzleCtrl::Instance()->factoryArea);
    object->SetActive(true);
    // Replaces the size from PuzzleItem::OnCreate, which with default fields is 0.3 + 0.5 * 1.7 =
    // 1.15.
    object->SetLocalScale(1);
    object->SetPosition(Object()->Position());
    const Ref<PuzzleItem> part = object->Get<PuzzleItem>();
    part->ChangeDisplay(firm);
    return part;
}

void PuzzleItemCreater::CreateEntiry() {
    if (RefuseWhenFull()) return;
    PuzzleCtrl::Instance()->OperateStart(CreatePart(false));
    pausedList_ = Object()->GetInParents<ScrollView>();
    if (pausedList_) pausedList_->SetEnabled(false);
}

void PuzzleItemCreater::CreateEntityAtCenter() {
    if (RefuseWhenFull()) return;
    MyPlaySound::Play("小升级", 0);
    const Ref<SceneObject> part = CreatePart(true)->Object();
    // In flight the part takes no touches, so a press cannot hand it to the arm while the tween
    // still moves it.
    part->Get<AlphaGroup>()->blocksTouches = false;
    const auto land = [part] {
        PuzzleCtrl::Instance()->FinishCheck();
        part->Get<AlphaGroup>()->blocksTouches = true;
    };
    Tweens::LocalMove(part, Vec3{0}, kFlightTime).OnComplete({part, land});
}

}  // namespace shop
