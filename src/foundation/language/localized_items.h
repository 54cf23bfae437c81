#pragma once

#include <string>

#include "foundation/language/my_app_language.h"
#include "platform/draw/picture.h"
#include "platform/scene/listening.h"

namespace shop {

/// Something that looks different in each language, and follows a change while it is running.
class MyLocalizationItemBase : public Extends<MyLocalizationItemBase, Listening<MyLanguageEvent>> {
public:
    void OnEvent(const MyLanguageEvent& event) override;
    virtual void UpdateValue();
    virtual void UpdateValue(MyAppLanguageType) {}

private:
    void OnStart() override { UpdateValue(); }
};

/// Shows one of two objects.
class MyLocalizationGOItem : public Extends<MyLocalizationGOItem, MyLocalizationItemBase> {
public:
    Ref<SceneObject> englishGO;
    Ref<SceneObject> chineseGO;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue() override;
};

/// Shows one of two pictures in its object's image.
class MyLocalizationImageItem : public Extends<MyLocalizationImageItem, MyLocalizationItemBase> {
public:
    Picture englishImg;
    Picture chineseImg;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue() override;
};

/// Shows one of two wordings in its object's text. A font size counts only when it is above 0.
class MyLocalizationTextItem : public Extends<MyLocalizationTextItem, MyLocalizationItemBase> {
public:
    std::string englishValue;
    int englishFontSize = -1;
    std::string chineseValue;
    int chineseFontSize = -1;

    using MyLocalizationItemBase::UpdateValue;
    void UpdateValue(MyAppLanguageType type) override;

private:
    void Write(const std::string& words, int fontSize);
};

}  // namespace shop
