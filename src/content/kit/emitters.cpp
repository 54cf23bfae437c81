/*
 * Builds particle emitters from a table of looks, one for each kind. `StyleOf` holds the numbers
 * of a single puff, `AddPuff` uses them unchanged, and `AddStream` spreads the same count over
 * time as a looping flow, which `AddAmbientStream` also starts. They all come down to
 * `AddIdleEmitter`, which returns an emitter that is active but not yet playing, so a caller can
 * still adjust its style before `Play`.
 */
#include "content/kit/emitters.h"

namespace shop::content {
namespace {

/// A stream sends out a puff's worth in this time.
constexpr float kStreamPuffTime = 0.8f;

Ref<ParticleSystem> AddIdleEmitter(Node parent, std::string name, ParticleStyle style, Vec2 offset) {
    // Switched off meanwhile, since in a live scene a new emitter would start at once.
    const Node node = parent.Child(std::move(name)).At(offset).Inactive();
    const Ref<ParticleSystem> emitter = node.Add<ParticleSystem>();
    emitter->style = std::move(style);
    // Has to be cleared before the object is switched on below, or enabling it would set the
    // emitter off.
    emitter->playWhenEnabled = false;
    node->SetActive(true);
    return emitter;
}

}  // namespace

Ref<ParticleSystem> AddStream(Node parent, Particles kind, Vec2 offset) {
    ParticleStyle style = StyleOf(kind);
    // Stars have a burst of 10, so they flow at 10 / 0.8 = 12.5 a second; confetti, with 32, flows
    // at 40.
    style.rate = static_cast<float>(style.burst) / kStreamPuffTime;
    // Cleared only now, since the rate above is worked out from it; the other order would give a
    // rate of 0.
    style.burst = 0;
    style.loop = true;
    return AddIdleEmitter(parent, "Stream", std::move(style), offset);
}

Ref<ParticleSystem> AddAmbientStream(Node parent, Particles kind, Vec2 offset) {
    const Ref<ParticleSystem> emitter = AddStream(parent, kind, offset);
    // The flag covers later activations. The object is already active by now, so the first run
    // needs its own `Play`.
    emitter->playWhenEnabled = true;
    emitter->Play();
    return emitter;
}

Ref<ParticleSystem> AddPuff(Node parent, Particles kind, Vec2 offset) {
    return AddIdleEmitter(parent, "Puff", StyleOf(kind), offset);
}

// Fields that a kind doesn't name keep the defaults of `ParticleStyle`, and designated
// initializers must stay in the order of its declaration. There is no `default` label, so a
// compiler can warn about a kind without a case; such a value would get the empty style at the
// end.
ParticleStyle StyleOf(Particles kind) {
    // clang-format off
    switch (kind) {
        case Particles::Stars:
            return {.pictures = EffectPictures({"star_gold"}), .burst = 10,
                    .life = {0.8f, 1.1f}, .speed = {320, 640}, .size = {36, 64}, .angle = {-30, 30},
                    .spin = {-220, 220}, .gravity = 320, .drag = 3.2f, .endSize = 0.5f};
        case Particles::Confetti:
            return {.pictures = EffectPictures({"confetti_strip", "confetti_disc", "confetti_curl"}),
                    .colors = PartyColors(), .burst = 32,
                    .life = {1.1f, 1.7f}, .direction = {35, 145}, .speed = {300, 760}, .size = {18, 34},
                    .angle = {0, 360}, .spin = {-420, 420}, .gravity = 620, .drag = 2.6f};
        case Particles::Bubbles:
            // `gravity` is negative here, as for smoke and sparkle, so these drift upwards. An
            // `endSize` above 1 lets a bubble of 46 grow to about 62.
            return {.pictures = EffectPictures({"bubble"}), .burst = 9, .area = {70, 40},
                    .life = {1, 1.8f}, .direction = {30, 150}, .speed = {50, 150}, .size = {18, 46},
                    .gravity = -110, .drag = 1, .endSize = 1.35f, .fadeShare = 0.12f};
        case Particles::Foam:
            // Foam is listed twice to weight the mix: it holds two of the three places, the bubble
            // one.
            return {.pictures = EffectPictures({"foam", "foam", "bubble"}), .burst = 11, .area = {90, 60},
                    .life = {0.7f, 1.2f}, .speed = {20, 90}, .size = {30, 62}, .angle = {-20, 20},
                    .spin = {-25, 25}, .gravity = 30, .drag = 2, .endSize = 1.3f, .fadeShare = 0.4f};
        case Particles::Dust:
            return {.pictures = EffectPictures({"dust_puff"}), .colors = {kWhite, Color::Hex(0xdccbb4)},
                    .burst = 8, .area = {70, 16},
                    .life = {0.6f, 0.9f}, .direction = {0, 180}, .speed = {140, 340}, .size = {40, 66},
                    .angle = {-20, 20}, .spin = {-50, 50}, .drag = 3, .endSize = 1.6f, .fadeShare = 0.6f};
        case Particles::Smoke:
            return {.pictures = EffectPictures({"smoke_puff"}),
                    .colors = {kWhite, Color::Hex(0xdcd8e6), Color::Hex(0xbdb8cc)}, .burst = 9,
                    .area = {50, 30},
                    .life = {1.2f, 1.8f}, .direction = {50, 130}, .speed = {40, 120}, .size = {40, 68},
                    .angle = {0, 360}, .spin = {-40, 40}, .gravity = -60, .drag = 1, .endSize = 1.9f,
                    .fadeShare = 0.55f};
        case Particles::Sparks:
            return {.pictures = EffectPictures({"spark"}), .burst = 9,
                    .life = {0.3f, 0.5f}, .speed = {260, 540}, .size = {44, 72}, .angle = {-50, 50},
                    .spin = {-200, 200}, .gravity = 300, .drag = 3, .endSize = 0.5f};
        case Particles::WaterDrops:
            return {.pictures = EffectPictures({"water_drop"}), .burst = 13, .area = {30, 10},
                    .life = {0.6f, 0.9f}, .direction = {40, 140}, .speed = {170, 360}, .size = {24, 40},
                    .angle = {-12, 12}, .gravity = 1000, .endSize = 0.7f};
        case Particles::Sparkle:
            return {.pictures = EffectPictures({"sparkle"}),
                    .colors = {kWhite, palette::kButter, Color::Hex(0xffc233)}, .burst = 9, .area = {110, 110},
                    .life = {0.5f, 0.9f}, .speed = {10, 45}, .size = {26, 54}, .spin = {-60, 60},
                    .gravity = -30, .endSize = 0.15f};
    }
    // clang-format on
    return {};
}

// The name "bubble" becomes "effects/bubble". Order and repeats are kept, which the foam's
// weighting relies on.
std::vector<Picture> EffectPictures(std::initializer_list<std::string_view> names) {
    std::vector<Picture> pictures;
    for (const std::string_view name : names)
        pictures.push_back(Picture::Named("effects/" + std::string(name)));
    return pictures;
}

std::vector<Color> PartyColors() {
    using namespace palette;
    return {kButter, kOrange, kTomato, kPink, kGrape, kSky, kLeaf};
}

}  // namespace shop::content
