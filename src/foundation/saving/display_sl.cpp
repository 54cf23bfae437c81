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
    std::unordered_map<std::string_view, std::vector<std::size_t>> itemsByEntry;
    for (std::size_t i = 0; i < displayItems.size(); ++i) {
        if (displayItems[i]) itemsByEntry[entries[i] = EntryOf(i)].push_back(i);
    }
    std::vector<bool> shown(displayItems.size());
    for (const auto part : std::views::split(text, '|')) {
        const auto items = itemsByEntry.find(std::string_view(part.begin(), part.end()));
        if (part.empty() || items == itemsByEntry.end()) continue;
        for (const std::size_t i : items->second) shown[i] = true;
    }
    for (std::size_t i = 0; i < displayItems.size(); ++i) {
        if (displayItems[i]) displayItems[i]->SetActive(shown[i]);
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
