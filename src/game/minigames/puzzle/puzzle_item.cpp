#include "game/minigames/puzzle/puzzle_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/puzzle/puzzle_ctrl.h"
#include "interaction/effects/particle_manager.h"
#include "platform/storage/json.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kLooseAlpha = 0.4f;
constexpr float kVanishTime = 1;
constexpr float kKeyScaleStep = 0.1f;
constexpr float kKeyTurnStep = 10;
/// A finger puts every part down on the screen, and no window shows this many canvas widths from the
/// building's middle. A stored place past it is damage, and would draw the part across the screen.
constexpr float kReach = 50 * Screen::kReferenceSize.x;
/// What a size loses on its way through the store.
constexpr float kSizeSlack = 1e-4f;

/// False when the object was in the list already.
bool AddContact(Refs<SceneObject>& contacts, Ref<Collider> other) {
    if (!other || std::ranges::count(contacts, other->Object()) > 0) return false;
    contacts.push_back(other->Object());
    return true;
}

/// A contact that ends by destruction comes without its collider, so whatever is gone is dropped as well.
void RemoveContact(Refs<SceneObject>& contacts, Ref<Collider> other) {
    std::erase_if(contacts, [other](Ref<SceneObject> object) {
        return !object || !object->Get<Collider>() || (other && object == other->Object());
    });
}

/// 1, -1 or 0.
float KeyDirection(Key more, Key less) {
    return (Input::KeyWentDown(more) ? 1.0f : 0.0f) - (Input::KeyWentDown(less) ? 1.0f : 0.0f);
}

/// Play sizes a part within its limits on x and y, or leaves it at 1 as it came from the palette, with z 1.
bool PlayCouldPut(const PuzzleItemData& data, const PuzzleItem& kind) {
    const float least = std::min(kind.scaleMin, 1.0f) - kSizeSlack;
    const float most = std::max(kind.scaleMax, 1.0f) + kSizeSlack;
    const auto within = [](float value, float low, float high) { return value >= low && value <= high; };
    return glm::all(glm::lessThanEqual(glm::abs(data.position), Vec3{kReach})) &&
           within(data.scale.x, least, most) && within(data.scale.y, least, most) &&
           within(data.scale.z, 1 - kSizeSlack, 1 + kSizeSlack);
}

}  // namespace

std::string PuzzleItemData::ToJson() const {
    return JsonText({{"key", key},
                     {"position", JsonFromVector(position)},
                     {"angle", JsonFromVector(angle)},
                     {"scale", JsonFromVector(scale)}});
}

std::optional<PuzzleItemData> PuzzleItemData::FromJson(std::string_view json) {
    const Json record = ParseJson(json);
    const Vec3 missing{std::numeric_limits<float>::quiet_NaN()};
    const PuzzleItemData data{TextField(record, "key"), VectorField(record, "position", missing),
                              VectorField(record, "angle", missing), VectorField(record, "scale", missing)};
    for (const Vec3& vector : {data.position, data.angle, data.scale}) {
        if (!std::isfinite(glm::length(vector))) return std::nullopt;
    }
    return data;
}

void PuzzleItem::OnCreate() {
    collisionGOs.clear();  // A copy finds its own contacts.
    ScaleChange(scaleValue);
}

void PuzzleItem::OnFrame() {
    if (!isActive) return;
    if (const float grow = KeyDirection(Key::W, Key::S); grow != 0) {
        SetSize(glm::clamp(Object()->LocalScale().x + grow * kKeyScaleStep, scaleMin, scaleMax));
    }
    if (const float turn = KeyDirection(Key::A, Key::D); turn != 0) {
        Object()->SetLocalAngles(Object()->LocalAngles() + Vec3{0, 0, turn * kKeyTurnStep});
    }
}

void PuzzleItem::OnPress(const PointerEvent&) {
    if (!isActive) PuzzleCtrl::Instance()->OperateStart(this);
}

void PuzzleItem::OnContactBegin(Ref<Collider> other) {
    if (AddContact(collisionGOs, other)) isFirm = true;
}

void PuzzleItem::OnContactEnd(Ref<Collider> other) {
    RemoveContact(collisionGOs, other);
    if (collisionGOs.empty()) isFirm = false;
}

void PuzzleItem::ChangeDisplay(bool firm) {
    isFirm = firm;
    MyUGUI::FadeImmediate(Object(), firm ? 1 : kLooseAlpha);
}

void PuzzleItem::ScaleChange(float value) {
    scaleValue = value;
    SetSize(glm::mix(scaleMin, scaleMax, glm::clamp(value, 0.0f, 1.0f)));
}

std::string PuzzleItem::Save() const {
    const Ref<SceneObject> part = Object();
    const PuzzleItemData data{key, part->LocalPosition(), part->LocalAngles(), part->LocalScale()};
    std::string json = data.ToJson();
    Log::Info(json);
    return json;
}

Ref<PuzzleItem> PuzzleItem::Load(std::string_view json, Ref<SceneObject> parent) {
    const std::optional<PuzzleItemData> data = PuzzleItemData::FromJson(json);
    const Ref<PuzzleItem> kind = data && Resources::Exists(kTemplateFolder + data->key)
                                     ? Resources::Load(kTemplateFolder + data->key)->Get<PuzzleItem>()
                                     : nullptr;
    if (!kind || !PlayCouldPut(*data, *kind)) {
        Log::Info(Format("skipped a stored puzzle part: {}", json));
        return nullptr;
    }
    const auto part = GameObjectTools::CreateEntity(kind->Object(), parent);
    part->SetLocalPosition(data->position);
    part->SetLocalAngles(data->angle);
    part->SetLocalScale(data->scale);
    return part->Get<PuzzleItem>();
}

void PuzzleItem::DeleteSelf() {
    if (IsDeleted()) return;
    const Ref<SceneObject> part = Object();
    MyUGUI::FadeImmediate(part, 1);
    viewItemDisplay = part->Add<ViewItemDisplay>();
    viewItemDisplay->ShowImmediately();
    viewItemDisplay->Hide();
    // Only now, since showing a panel switches its colliders on.
    if (const auto outline = part->Get<PolygonCollider>()) outline->SetEnabled(false);
    part->Destroy(kVanishTime);
    ParticleManager::Instance()->Show(part->Position(), "Star", part->Parent());
    MyPlaySound::Play("daojuchuxian", 0);
}

void PuzzleItem::CheckAllItem() {
    PuzzleCtrl::Instance()->CheckAllItem();
}

void PuzzleStartArea::OnContactBegin(Ref<Collider> other) {
    AddContact(collisionGOs, other);
}

void PuzzleStartArea::OnContactEnd(Ref<Collider> other) {
    RemoveContact(collisionGOs, other);
}

void TrashCan::OnContactBegin(Ref<Collider> other) {
    if (!other || !other->Object()->Get<PuzzleItem>()) return;
    AddContact(collisionGOs, other);
    OpenOrClose();
}

void TrashCan::OnContactEnd(Ref<Collider> other) {
    // A contact without a collider is a part that is being destroyed, and leaves the count too.
    if (other && !other->Object()->Get<PuzzleItem>()) return;
    RemoveContact(collisionGOs, other);
    OpenOrClose();
}

void TrashCan::OpenOrClose() {
    isOpen = !collisionGOs.empty();
    Log::Info(isOpen ? "Open" : "Closed");
}

void TrashCan::OnFrame() {
    if (isOpen && Input::PointerWentUp()) DeleteItems();
}

void TrashCan::DeleteItems() {
    for (; !collisionGOs.empty(); collisionGOs.pop_back()) {
        if (const Ref<SceneObject> part = collisionGOs.back()) part->Get<PuzzleItem>()->DeleteSelf();
    }
    PuzzleCtrl::Instance()->DestoryPickUpItem();
}

}  // namespace shop
