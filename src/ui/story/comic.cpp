/*
 * Brings in a page and then its words, and on a tap takes them away in the opposite order. The
 * words go at once, the page after 0.5 seconds, and finMsg is sent after 1.
 */
#include "ui/story/comic.h"

#include "foundation/helpers/transform_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"
#include "ui/story/presenter_parts.h"

namespace shop {
namespace {

using story::PanelOf;

constexpr float kTapInterval = 1;
/// The words come this long after the page, and go this long before it.
constexpr float kWordsLag = 0.5f;
constexpr float kCloseTime = 1;

}  // namespace

void ComicShow::OnStart() {
    const Ref<Button> button = wenZiViewCloseBtn ? wenZiViewCloseBtn->Get<Button>() : nullptr;
    if (button) button->onClick.Add({this, &ComicShow::CloseBtnClick});
}

void ComicShow::Play() {
    PanelOf(Object())->Show();
    MyPennock::Run(kWordsLag, {this, [this] { PanelOf(wenZiView)->Show(); }});
}

void ComicShow::CloseBtnClick() {
    // Drops taps within a second of the last accepted one. That spans the whole close, so a double
    // tap sends finMsg once.
    if (Time::Now() - lastClickTime < kTapInterval) return;
    lastClickTime = Time::Now();
    MyPlaySound::PlayDef(SoundName::Btn, 0);
    PanelOf(wenZiView)->Hide();
    MyPennock::Run(kWordsLag, {this, [this] { PanelOf(Object())->Hide(); }});
    MyPennock::Run(kCloseTime, {this, [this] { finMsg.SendMessage(); }});
}

void ComicShow::EditorInit() {
    PanelOf(Object())->displayAnimType = DisplayAnimType::Fade;
    MyUGUI::ToFullScreen(Object());
    if (!wenZiViewCloseBtn) wenZiViewCloseBtn = MethodExtensionForTransform::AddChild(Object(), "nextBtn");
    // An area that already has a button is left as it is, so a hand-made one keeps its look.
    if (!wenZiViewCloseBtn->Get<Button>()) story::MakeTapArea(wenZiViewCloseBtn);
    // Called for its side effect: it adds the panel if the words have none.
    if (wenZiView) PanelOf(wenZiView);
}

}  // namespace shop
