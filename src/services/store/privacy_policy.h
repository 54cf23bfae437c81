#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// Keeps the title hidden until a parent has accepted the privacy policy. It must come before the objects
/// that it hides in the hierarchy, or they are created before it can stop them.
class PrivacyPolicyView : public Extends<PrivacyPolicyView> {
public:
    Ref<Button> comitBtn;  ///< Accepts.
    Ref<Button> cancelBtn;
    Ref<Button> linkBtn;
    bool isUsePrivacyPolicy = true;
    static constexpr char kConsentKey[] = "Privacy consent";
    std::string PrivacyConsentKey = kConsentKey;
    Ref<SceneObject> privacyPolicyGO;
    Refs<SceneObject> StartGOArray;  ///< Switched off until consent is given.

    void Next();
    void Show() {}
    void Hide() {}
    /// Deletes every preference, not only the consent.
    void ClearSave() { Prefs::RemoveAll(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void Accept();
    void SetGateShut(bool shut);
};

/// The button that opens the publisher's privacy page.
class PrivacyPolicyBtn : public Extends<PrivacyPolicyBtn> {
private:
    void OnStart() override;
};

}  // namespace shop
