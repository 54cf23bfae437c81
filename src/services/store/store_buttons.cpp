/*
 * Decides when to ask for a rating, and wires the buttons that lead to the store. Until the player
 * agrees to rate, each start of `RateUsCtrl` adds a visit to a stored count, and the panel fades
 * in once that count passes the quiet visits, unless it was shown too recently. The buttons hand
 * over to the native plug-in or to `LinkNotice`.
 */
#include "services/store/store_buttons.h"

#include <algorithm>
#include <limits>

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "platform/ads/native_ad_plugin.h"
#include "services/adverts/my_ad_manager.h"
#include "services/store/link_notice.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr std::string_view kRatedKey = "RateUs1Time";
constexpr std::string_view kVisitsKey = "MapLoadTime";
constexpr int kQuietVisits = 3;
constexpr double kQuietTime = 120;
constexpr float kFadeTime = 0.5f;
constexpr float kHideDelay = 1;

std::string StoreName(CompanyType company) {
    switch (company) {
        case CompanyType::Brindlefox: return "Brindlefox";
        case CompanyType::Orvelmoor: return "Orvel Moor";
        default: return "Tarnwick";
    }
}

}  // namespace

void RateUsCtrl::OnStart() {
    MyUGUI::DisplayTran(Object(), false);
    // Once the mark is stored, the buttons get no actions and visits are no longer counted.
    if (Prefs::HasInt(kRatedKey)) return;
    OnClick(comitBtn, &RateUsCtrl::CommitClick);
    OnClick(cancelBtn1, &RateUsCtrl::Hide);
    OnClick(cancelBtn2, &RateUsCtrl::Hide);

    // The cap before the addition keeps the count from overflowing. A stored 3 becomes 4, which is
    // above `kQuietVisits` and asks.
    const int visits = std::min(Prefs::GetInt(kVisitsKey), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(kVisitsKey, visits);
    if (visits > kQuietVisits) Show();
}

void RateUsCtrl::OnClick(Ref<Button> button, void (RateUsCtrl::*action)()) {
    button->onClick.Add({this, [] { MyPlaySound::PlayDef(SoundName::Btn, 0); }});
    button->onClick.Add({this, action});
}

void RateUsCtrl::Show() {
    // The time of the last prompt lives on the ad manager; without one, no quiet time applies.
    if (const Ref<MyADManager> bridge = MyADManager::Instance()) {
        if (Time::Now() - bridge->lastRateUsTime < kQuietTime) {
            Log::Info(Format("lastTime:{}", bridge->lastRateUsTime));
            Log::Info(Format("targetTime:{}", Time::Now()));
            return;
        }
        bridge->lastRateUsTime = Time::Now();
    }
    // From 1, the next visits count 2, 3 and 4, so the third one asks again. A prompt held back
    // above does not get here, so the next visit tries again.
    Prefs::SetInt(kVisitsKey, 1);
    MyUGUI::FadeWithRay(Object(), 1, kFadeTime);
}

void RateUsCtrl::Hide() {
    MyUGUI::FadeWithRay(Object(), 0, kFadeTime);
}

void RateUsCtrl::CommitClick() {
    // Stored on the tap itself, whether or not a rating follows.
    Prefs::SetInt(kRatedKey, 1);
    LikeBtn::Click2();
    MyPennock::Run(kHideDelay, {this, &RateUsCtrl::Hide});
}

void RateUsCtrl::ClearSave() {
    Prefs::Remove(kRatedKey);
}

void LikeBtn::Click2() {
    NativeAdPlugin::Current().RateUs();
}

void LikeBtn::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, [] { Click2(); }});
}

void LikeBtn2::Click() {
    NativeAdPlugin::Current().ShowCommon();
}

void LikeBtn2::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, [] { Click(); }});
}

void MoreGameBtn::Click() {
    // `%3A` is an encoded colon: the store reads `pub:` as a search by publisher.
    const std::string link = "market://search?q=pub%3A" + StoreName(MyADManager::Company()) + "&c=apps";
    Log::Info(link);
    LinkNotice::Open(link);
}

void MoreGameBtn::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, &MoreGameBtn::Click});
}

}  // namespace shop
