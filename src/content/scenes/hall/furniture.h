#pragma once

#include "content/kit/node.h"
#include "game/day/sections.h"

// The nine sections, stocked. Each stands with the middle of its foot on its parent's origin.

namespace shop::content::hall {

/// With all its levels. Returns what the hall fades to show one of them.
Refs<SceneObject> AddSection(Node parent, const Section& section);
/// As it looks at one level.
Node AddSectionAtLevel(Node parent, const Section& section, int level);

/// The picture of the goods that stand for a section.
std::string EmblemOf(const Section& section);

/// A picture that stands on its parent's origin.
Node AddStanding(Node parent, std::string name, std::string_view picture);

}  // namespace shop::content::hall
