#pragma once

#include "content/kit/node.h"

namespace shop::content {

/// What an emitter sends out.
enum class Particles { Stars, Confetti, Bubbles, Foam, Dust, Smoke, Sparks, WaterDrops, Sparkle };

// Each adds an emitter as a child of `parent`, at `offset`. Its `style` can be changed afterwards;
// `style.area` spreads it over a bigger thing.

/// Flows from `Play` until `Stop`, as for a tool that is being rubbed.
Ref<ParticleSystem> AddStream(Node parent, Particles kind, Vec2 offset = Vec2{0});
/// Flows whenever its object is active.
Ref<ParticleSystem> AddAmbientStream(Node parent, Particles kind, Vec2 offset = Vec2{0});
/// One puff at each `Play`.
Ref<ParticleSystem> AddPuff(Node parent, Particles kind, Vec2 offset = Vec2{0});

/// The look and motion of a kind, with the count of one puff as its `burst`.
ParticleStyle StyleOf(Particles kind);

/// Pictures of assets/art/effects.
std::vector<Picture> EffectPictures(std::initializer_list<std::string_view> names);
std::vector<Color> PartyColors();

}  // namespace shop::content
