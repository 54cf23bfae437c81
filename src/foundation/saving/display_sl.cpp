#include "foundation/saving/display_sl.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <unordered_map>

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
    // Each part is looked up among the items, so that a list made long by a damaged or hand-made save is
    // read through once, not once for each item.
    std::vector<std::string> entries(displayItems.size());
    // By the entry of an item, whether the list holds it.
    std::unordered_map<std::string_view, bool> named;
    for (std::size_t i = 0; i < displayItems.size(); ++i) {
        if (displayItems[i]) named[entries[i] = EntryOf(i)] = false;
    }
    for (const auto part : std::views::split(text, '|')) {
        const auto entry = named.find(std::string_view(part.begin(), part.end()));
        if (!part.empty() && entry != named.end()) entry->second = true;
    }
    for (std::size_t i = 0; i < displayItems.size(); ++i) {
        if (displayItems[i]) displayItems[i]->SetActive(named[entries[i]]);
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
