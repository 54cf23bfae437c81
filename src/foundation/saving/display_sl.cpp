#include "foundation/saving/display_sl.h"

#include <algorithm>

#include "platform/core/text_tools.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

constexpr float kShownAlpha = 0.9f;

bool IsShown(Ref<SceneObject> item) {
    const Ref<AlphaGroup> group = item->Get<AlphaGroup>();
    return item->IsActiveSelf() && (!group || group->alpha >= kShownAlpha);
}

}  // namespace

void DisplaySL::Init() {
    displayItems.clear();
    for (const Ref<SceneObject>& parent : displayParents) {
        std::ranges::copy(parent->Children(), std::back_inserter(displayItems));
    }
}

void DisplaySL::Load() {
    const std::string text = GetSaveList();
    if (text.empty()) return;
    const std::vector<std::string> entries = Split(text, "|");
    for (std::size_t i = 0; i < displayItems.size(); ++i) {
        if (displayItems[i]) displayItems[i]->SetActive(std::ranges::count(entries, EntryOf(i)) > 0);
    }
}

void DisplaySL::Save() {
    std::string text;
    for (std::size_t i = 0; i < displayItems.size(); ++i) {
        if (displayItems[i] && IsShown(displayItems[i])) text += EntryOf(i) + "|";
    }
    SetSaveList(text);
}

void DisplaySL::SetSaveList(const std::string& text) {
    Prefs::SetText(keyName, text);
}

std::string DisplaySL::GetSaveList() const {
    return Prefs::GetText(keyName);
}

void DisplaySL::LoadIfAutomatic() {
    if (AutoLoad) Load();
}

std::string DisplaySL::EntryOf(std::size_t index) const {
    return saveWithIndex ? std::to_string(index) : displayItems[index]->name;
}

}  // namespace shop
