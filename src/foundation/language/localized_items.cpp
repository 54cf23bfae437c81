/*
 * Keeps scene objects in step with the stored language, on start and again on each kUpdateValue
 * event. Both enter through the UpdateValue without arguments: the object and picture items
 * override it and read the language themselves, while the text item overrides the overload that
 * the base version calls with the current language.
 */
#include "foundation/language/localized_items.h"

#include "platform/core/log.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"

namespace shop {

using enum MyAppLanguageType;

void MyLocalizationItemBase::OnEvent(const MyLanguageEvent& event) {
    if (event.EventName == MyLanguageEvent::kUpdateValue) UpdateValue();
    Log::Info(" Receive message: " + event.EventName);
}

void MyLocalizationItemBase::UpdateValue() {
    UpdateValue(MyAppLanguage::Instance()->Get());
}

void MyLocalizationGOItem::UpdateValue() {
    const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
    // Null would fail both comparisons below and hide both objects, so it leaves them as they are.
    if (language != English && language != Chinese) return;
    englishGO->SetActive(language == English);
    chineseGO->SetActive(language == Chinese);
}

void MyLocalizationImageItem::UpdateValue() {
    const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
    if (language == English) Object()->Get<Image>()->picture = englishImg;
    if (language == Chinese) Object()->Get<Image>()->picture = chineseImg;
}

void MyLocalizationTextItem::UpdateValue(MyAppLanguageType type) {
    if (type == English) Write(englishValue, englishFontSize);
    if (type == Chinese) Write(chineseValue, chineseFontSize);
}

void MyLocalizationTextItem::Write(const std::string& words, int fontSize) {
    const Ref<Text> label = Object()->Get<Text>();
    label->text = words;
    if (fontSize > 0) label->fontSize = fontSize;
}

}  // namespace shop
