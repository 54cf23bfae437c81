#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/ui/button.h"

namespace shop {

/// As it is stored.
enum class MyAppLanguageType { Null = -1, English, Chinese };
/// As the buttons have it. The numbers are the other way round.
enum class MyLanguageType { Chinese, English };

/// The language that the game speaks.
class MyAppLanguage : public Singleton<MyAppLanguage> {
public:
    MyAppLanguageType myAppLanguageType = MyAppLanguageType::Null;  ///< The last one read or detected.

    /// The first call ever takes the machine's language, and stores it.
    MyAppLanguageType Get();
    void Set(MyAppLanguageType value);
    bool HasKey() const;
};

/// Tells the localised items that the language has changed.
struct MyLanguageEvent {
    static constexpr const char* kUpdateValue = "UpdateValue";

    std::string EventName;

    static MyLanguageEvent& e() { return RunState<MyLanguageEvent>(); }
    static void Trigger(const std::string& EventName);
    static void UpdateValue() { Trigger(kUpdateValue); }
};

/// The button that chooses a language.
class MyChangeLanguageButton : public Extends<MyChangeLanguageButton> {
public:
    MyLanguageType languageType = MyLanguageType::Chinese;

    void Play();

private:
    void OnStart() override;
};

/// The language panel and the buttons that open and close it.
class MyLanguageSelectPack : public Extends<MyLanguageSelectPack> {
public:
    Ref<SceneObject> view;
    Ref<SceneObject> blackBG;
    Ref<Button> showBtn;
    Ref<Button> closeBtn;

private:
    void OnCreate() override { view->SetActive(false); }
    void OnStart() override;
};

}  // namespace shop
