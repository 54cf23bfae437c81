/*
 * Holds back the title's objects until consent is stored, and opens privacy pages from the asset
 * folder. The gate shuts in `OnCreate`; `Next` opens it, called from `OnStart` when consent is
 * stored or not required, and otherwise from `Accept`.
 */
#include "services/store/privacy_policy.h"

#include <array>

#include "platform/app.h"
#include "platform/storage/files.h"
#include "services/adverts/my_ad_manager.h"
#include "services/store/link_notice.h"

namespace shop {
namespace {

void OpenPage(const std::string& page) {
    const std::filesystem::path file = Devices::Current().assetFolder / "privacy" / (page + ".html");
    LinkNotice::Open(Files::LinkTo(file), file.string());
}

void OpenPublisherPage() {
    // Indexed by the company's number, so the order must follow `CompanyType`.
    static constexpr std::array kPages{"tarnwick", "orvelmoor", "brindlefox"};
    const auto account = static_cast<std::size_t>(MyADManager::Company());
    // A negative number would turn into a huge one in the unsigned cast, so this one test guards
    // both ends.
    if (account < kPages.size()) return OpenPage(kPages[account]);
    LinkNotice::Open("");
}

}  // namespace

void PrivacyPolicyView::OnCreate() {
    if (isUsePrivacyPolicy) SetGateShut(true);
}

void PrivacyPolicyView::OnStart() {
    comitBtn->onClick.Add({this, &PrivacyPolicyView::Accept});
    cancelBtn->onClick.Add({this, [] { App::Quit(); }});
    linkBtn->onClick.Add({this, [] { OpenPage("policy"); }});
    // Only the key's presence counts, not its value.
    if (Prefs::HasInt(PrivacyConsentKey) || !isUsePrivacyPolicy) Next();
}

void PrivacyPolicyView::Accept() {
    Prefs::SetInt(PrivacyConsentKey, 1);
    Next();
}

void PrivacyPolicyView::Next() {
    SetGateShut(false);
    // Without an ad manager the gate still opens, just with no adverts.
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
