/*
 * Covers a button with a copied lock and takes it away once a rewarded video has been earned.
 * OnCreate settles the key, checks it against the run's list and then makes the lock. A click goes
 * to MyADManager, which calls back FinishAction if the reward is earned, and then CloseAction.
 */
#include "services/adverts/reward_btn.h"

#include <algorithm>

#include "interaction/effects/particle_manager.h"
#include "services/adverts/my_ad_manager.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

struct Unlocked {
    std::vector<std::string> keys;
};

std::string KeyOf(Ref<SceneObject> object) {
    std::string ancestors;
    for (auto above = object->Parent(); above; above = above->Parent())
        ancestors.insert(0, above->name + "_");
    // A "Btn" in "Panel" under "Root" in the scene "Hall" gets "Hall_Root_Panel__Btn". Siblings of
    // the same name share a key, and so an unlock.
    return Format("{}_{}_{}", Scene::Name(), ancestors, object->name);
}

}  // namespace

std::vector<std::string>& RewardBtn::usedKeyList() {
    return RunState<Unlocked>().keys;
}

void RewardBtn::OnCreate() {
    if (key.empty()) key = KeyOf(Object());
    if (!SaveKey && IsRemembered()) isUsed = true;
    if (AutoCreate) Create();
}

bool RewardBtn::IsRemembered() const {
    return std::ranges::find(usedKeyList(), key) != usedKeyList().end();
}

void RewardBtn::Create() {
    // Takes the earlier lock away first, so that repeated calls do not pile up copies.
    Clear();
    if (isUsed || !IsActive()) return;
    if (!btnPrefab) btnPrefab = Resources::Load("RewardAdBtnPrefab");
    btnEntity = btnPrefab->Copy(Object());
    btnEntity->SetLocalPosition(Vec3{0});
    btnEntity->SetSize(Object()->Size());
    btnEntity->GetOrAdd<Button>()->onClick.Add({this, &RewardBtn::RewardBtnClick});
}

bool RewardBtn::IsActive() const {
    const Ref<MyADManager> bridge = MyADManager::Instance();
    // Without a bridge there is no lock, since no video could open it.
    return bridge && (bridge->aDType == ADType::Google ? isActiveWhenGoogle : isActiveWhenTencent);
}

void RewardBtn::Clear() {
    if (btnEntity) btnEntity->Destroy();
    if (const auto button = Object()->Get<Button>()) button->SetEnabled(true);
    if (const auto press = Object()->Get<PointerDown>()) press->SetEnabled(true);
}

void RewardBtn::RewardBtnClick() {
    MyADManager::Instance()->ShowRewardVideo({this, &RewardBtn::FinishAction},
                                             {this, &RewardBtn::CloseAction});
}

void RewardBtn::FinishAction() {
    if (!SaveKey && !IsRemembered()) usedKeyList().push_back(key);
    Clear();
    isFinish = true;
}

void RewardBtn::CloseAction() {
    // This runs whether or not the reward was earned, hence the check.
    if (isFinish) ParticleManager::SmallSuccess(Object()->Position());
}

}  // namespace shop
