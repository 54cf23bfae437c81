/*
 * Plays a dialogue as a chain of timed calls and taps. Play brings in the characters, then
 * ShowNextText and ShowItem swap one bubble for the next, and running out of bubbles leads through
 * Stop to Finish, which tells the listeners. Between taps, index is the next bubble to show, so
 * the one on screen is at index - 1. EditorInit fills the lists that all of this relies on.
 */
#include "ui/story/dialogue.h"

#include <algorithm>

#include "foundation/helpers/transform_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "platform/core/text_tools.h"
#include "ui/my_ugui.h"
#include "ui/story/presenter_parts.h"

namespace shop {
namespace {

using story::PanelOf;

constexpr float kTapInterval = 1;
constexpr float kCharacterMoveTime = 1;
constexpr float kBubbleGap = 1;
constexpr float kLeaveTime = 0.5f;

void GiveSilentPanels(const Refs<SceneObject>& objects, DisplayAnimType preset) {
    for (const Ref<SceneObject>& object : objects) {
        PanelOf(object)->displayAnimType = preset;
        PanelOf(object)->SoundDelayTime = -1;
    }
}

}  // namespace

void PlotDialogueDisplayCreater::OnCreate() {
    for (const Ref<SceneObject>& bg : bgs) {
        const Ref<ViewItemDisplay> panel = PanelOf(bg);
        if (bgDisplay) {
            // A child's panel is created after this, and would hide itself again.
            panel->HideAtStart = false;
            panel->ShowImmediately();
        } else {
            panel->HideImmediately();
        }
    }
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    nextBtn->onClick.Add({this, &PlotDialogueDisplayCreater::ShowNextText});
}

void PlotDialogueDisplayCreater::Play() {
    MyUGUI::DisplayTran(Object(), true);
    index = 0;
    // With bgDisplay set, OnCreate has already shown the backgrounds.
    if (!bgDisplay) {
        for (const Ref<SceneObject>& bg : bgs) PanelOf(bg)->Show();
    }
    for (const Ref<SceneObject>& character : characters) PanelOf(character)->Show();
    // Without bubbles the dialogue waits for one tap, which finds nothing to show in ShowItem and
    // so ends it.
    if (texts.empty()) {
        PanelOf(nextBtn->Object())->Show(true);
        return;
    }
    MyPlaySound::Play("daojuchuxian", 0);
    // The first bubble needs no tap. It waits a second for the characters to move in, or comes at
    // once if there are none.
    CallLater(characters.empty() ? 0 : kCharacterMoveTime, &PlotDialogueDisplayCreater::ShowNextText);
}

void PlotDialogueDisplayCreater::ShowNextText() {
    if (Time::Now() - lastClickTime < kTapInterval) return;
    MyPlaySound::Play("dianji", 0);
    lastClickTime = Time::Now();
    // First, so that the button does not come back when this tap ends the dialogue.
    PanelOf(nextBtn->Object())->Show(true);
    // After the last bubble index equals the size, so index - 1 is still valid and that bubble is
    // hidden like the others before ShowItem ends the dialogue.
    if (index > 0 && index <= std::ssize(texts) && PanelOf(texts[index - 1])->isShowing()) {
        PanelOf(texts[index - 1])->Hide();
        // Counts the tap limit from when the next bubble appears. After a tap at 10 seconds the
        // bubble comes at 11, and the next tap is accepted from 12.
        lastClickTime += kBubbleGap;
        CallLater(kBubbleGap, &PlotDialogueDisplayCreater::ShowItem);
    } else {
        ShowItem();
    }
}

void PlotDialogueDisplayCreater::ShowItem() {
    if (index >= std::ssize(texts)) {
        Stop();
        return;
    }
    PanelOf(texts.at(index))->Show();
    MyPlaySound::Play("chuxian", 0);
    ++index;
}

void PlotDialogueDisplayCreater::Stop() {
    PanelOf(nextBtn->Object())->Hide();
    for (const Ref<SceneObject>& bubble : texts) PanelOf(bubble)->Hide(true);
    // Adds up the stages that apply. With bubbles, leaving characters and backgrounds, HideChar
    // runs at 0.5 seconds and Finish at 0.5 + 1 + 0.5 = 2. Without any of them Finish is due after
    // 0.
    float wait = texts.empty() ? 0 : kLeaveTime;
    if (!peopleStay && !characters.empty()) {
        CallLater(wait, &PlotDialogueDisplayCreater::HideChar);
        wait += kCharacterMoveTime;
    }
    // The backgrounds start to leave at once, not after the characters; only Finish waits for the
    // sum.
    for (const Ref<SceneObject>& bg : bgs) PanelOf(bg)->Hide();
    if (!bgs.empty()) wait += kLeaveTime;
    CallLater(wait, &PlotDialogueDisplayCreater::Finish);
}

void PlotDialogueDisplayCreater::HideChar() {
    for (const Ref<SceneObject>& character : characters) PanelOf(character)->Hide();
    if (!characters.empty()) MyPlaySound::Play("daojuchuxian", 0);
}

void PlotDialogueDisplayCreater::Finish() {
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    finMsg.SendMessage();
    finEvent.Raise();
}

void PlotDialogueDisplayCreater::EditorInit() {
    Object()->GetOrAdd<AlphaGroup>();
    MyUGUI::ToFullScreen(Object());
    if (!nextBtn) nextBtn = story::MakeTapArea(MethodExtensionForTransform::AddChild(Object(), "nextBtn"));
    nextBtn->Object()->SetAsLastSibling();

    // Emptied first, so that running the setup again does not list a child twice.
    characters.clear();
    texts.clear();
    bgs.clear();
    for (const Ref<SceneObject>& child : Object()->Children()) {
        // The one-letter keys already cover the longer ones, so any child whose name begins with C
        // or T, in either case, is taken. The tap area's name, "nextBtn", matches no key. Bubbles
        // play in the order of the children.
        if (StartWith(child->name, {"C", "Char"})) {
            characters.push_back(child);
        } else if (StartWith(child->name, {"T", "Txt", "Text"})) {
            texts.push_back(child);
        } else if (StartWith(child->name, {"BG"})) {
            bgs.push_back(child);
        }
    }
    GiveSilentPanels(characters, DisplayAnimType::Move);
    GiveSilentPanels(texts, DisplayAnimType::Scale);
    GiveSilentPanels(bgs, DisplayAnimType::Fade);
    GiveSilentPanels({nextBtn->Object()}, DisplayAnimType::FadeFast);
}

// Only the key is lowered, not the name: for "BG", both "BG1" and "bg1" match, but "Bg1" does not.
bool PlotDialogueDisplayCreater::StartWith(const std::string& name, const std::vector<std::string>& keys) {
    return std::ranges::any_of(keys, [&](const std::string& key) {
        return name.starts_with(key) || name.starts_with(ToLower(key));
    });
}

}  // namespace shop
