/*
 * Holds the chosen language as a number in Prefs and spreads a change of it. A button press, or
 * the panel's start when no language is stored, ends in SwitchTo, which updates Localization,
 * stores the choice and then sends MyLanguageEvent. The event carries no language; listeners read
 * it back through MyAppLanguage.
 */
#include "foundation/language/my_app_language.h"

#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/devices.h"
#include "platform/storage/localization.h"
#include "platform/storage/prefs.h"

namespace shop {
namespace {

constexpr std::string_view kLanguageKey = "MyAppLanguage";

std::string_view NameOf(MyAppLanguageType language) {
    return language == MyAppLanguageType::Chinese ? Localization::kChinese : Localization::kEnglish;
}

void SwitchTo(MyAppLanguageType language) {
    // A language that Localization lacks changes nothing: no store, no event.
    if (!Localization::HasLanguage(NameOf(language))) return;
    Localization::SetCurrentLanguage(NameOf(language));
    // Stored before the event goes out, or listeners calling Get would still see the old language.
    MyAppLanguage::Instance()->Set(language);
    MyLanguageEvent::UpdateValue();
}

}  // namespace

MyAppLanguageType MyAppLanguage::Get() {
    if (!HasKey()) {
        Log::Info("MyLanguage system langu" + Devices::Current().systemLanguage);
        const bool chinese = Localization::SystemLanguage() == Localization::kChinese;
        Set(chinese ? MyAppLanguageType::Chinese : MyAppLanguageType::English);
    }
    myAppLanguageType = static_cast<MyAppLanguageType>(Prefs::GetInt(kLanguageKey));
    return myAppLanguageType;
}

void MyAppLanguage::Set(MyAppLanguageType value) {
    Prefs::SetInt(kLanguageKey, static_cast<int>(value));
}

bool MyAppLanguage::HasKey() const {
    return Prefs::HasInt(kLanguageKey);
}

void MyLanguageEvent::Trigger(const std::string& EventName) {
    e().EventName = EventName;
    // A copy, in case a listener triggers another.
    EventBus<MyLanguageEvent>::Send(MyLanguageEvent(e()));
}

void MyChangeLanguageButton::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, &MyChangeLanguageButton::Play});
}

void MyChangeLanguageButton::Play() {
    // Mapped by name because the numbers differ: Chinese is 0 in MyLanguageType but 1 in
    // MyAppLanguageType, so a cast would swap the two.
    SwitchTo(languageType == MyLanguageType::Chinese ? MyAppLanguageType::Chinese
                                                     : MyAppLanguageType::English);
}

void MyLanguageSelectPack::OnStart() {
    showBtn->onClick.Add({this, [this] { view->SetActive(true); }});
    closeBtn->onClick.Add({this, [this] { view->SetActive(false); }});
    Log::Info("MyLanguage start");
    // Asked before Get, which stores a key itself and would make this true on every start.
    if (MyAppLanguage::Instance()->HasKey()) return;

    const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
    Log::Info(Format("MyLanguage {}", NameOf(language)));
    Log::Info(Format("MyLanguage set {}", NameOf(language)));
    SwitchTo(language);
}

}  // namespace shop
