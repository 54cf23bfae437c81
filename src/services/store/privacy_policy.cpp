#include "services/store/privacy_policy.h"

#include <array>

#include "platform/app.h"
#include "platform/storage/files.h"
#include "services/adverts/my_ad_manager.h"

namespace shop {
namespace {

std::string LinkToPage(const std::string& page) {
    return Files::LinkTo(Devices::Current().assetFolder / "privacy" / (page + ".html"));
}

void OpenPublisherPage() {
    static constexpr std::array kPages{"tarnwick", "orvelmoor", "brindlefox"};
    const auto account = static_cast<std::size_t>(MyADManager::Company());
    Devices::Current().openLink(account < kPages.size() ? LinkToPage(kPages[account]) : "");
}

}  // namespace

void PrivacyPolicyView::OnCreate() {
    if (isUsePrivacyPolicy) SetGateShut(true);
}

void PrivacyPolicyView::OnStart() {
    comitBtn->onClick.Add({this, &PrivacyPolicyView::Accept});
    cancelBtn->onClick.Add({this, [] { App::Quit(); }});
    linkBtn->onClick.Add({this, [] { Devices::Current().openLink(LinkToPage("policy")); }});
    if (Prefs::HasInt(PrivacyConsentKey) || !isUsePrivacyPolicy) Next();
}

void PrivacyPolicyView::Accept() {
    Prefs::SetInt(PrivacyConsentKey, 1);
    Next();
}

void PrivacyPolicyView::Next() {
    SetGateShut(false);
    if (const Ref<MyADManager> bridge = MyADManager::Instance()) {
        bridge->ShowSplashView();
        bridge->ShowBanner();
    }
}

void PrivacyPolicyView::SetGateShut(bool shut) {
    privacyPolicyGO->SetActive(shut);
    for (const Ref<SceneObject>& object : StartGOArray) {
        // On a second visit to the title, a copy of something kept from the first has removed itself.
        if (object) object->SetActive(!shut);
    }
}

void PrivacyPolicyBtn::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, [] { OpenPublisherPage(); }});
}

}  // namespace shop
