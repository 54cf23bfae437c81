/*
 * Defines the particle effects and makes them known to the catalog and to the `ParticleManager`.
 * Small functions make or alter a `ParticleStyle`, and each effect passes several of these to
 * `Emit`, which adds an emitter for each. The table `kEffects` ties an effect's name to its
 * builder and to the list it belongs in. `AddEffectTemplates` and `ListEffects` both read that
 * table and take the path from `PathOf`, so a listed path has its template once both have run.
 */
#include "content/kit/effect_templates.h"

#include "content/kit/emitters.h"

namespace shop::content {
namespace {

using namespace palette;

// An effect is a stack of emitters, the last in front.

void Emit(Node effect, ParticleStyle style, Vec2 offset = Vec2{0}) {
    const Ref<ParticleSystem> emitter = effect.Child("Emitter").At(offset).Add<ParticleSystem>();
    emitter->style = std::move(style);
    // All emitters get the same order, so the sequence of the `Emit` calls decides what lies in
    // front.
    emitter->sortingOrder = kEffectOrder;
}

/// The same, with `count` times the particles thrown `reach` times as fast.
ParticleStyle Grown(ParticleStyle style, float count, float reach) {
    // The count is cut to a whole number: a burst of 1 grown by 1.6 stays 1. `rate` is not
    // changed.
    style.burst = static_cast<int>(static_cast<float>(style.burst) * count);
    style.speed = {style.speed.min * reach, style.speed.max * reach};
    return style;
}

ParticleStyle Delayed(ParticleStyle style, float delay) {
    style.delay = delay;
    return style;
}

/// Flies as stars do.
ParticleStyle Scatter(std::initializer_list<std::string_view> pictures,
                      std::vector<Color> colors = {kWhite}) {
    // Only the pictures and colours are replaced; burst, speed and the rest stay those of the
    // stars.
    ParticleStyle style = StyleOf(Particles::Stars);
    style.pictures = EffectPictures(pictures);
    style.colors = std::move(colors);
    return style;
}

// clang-format off
ParticleStyle Ripple(Color color, float width) {
    // A ring for a width of 220 starts at 44 and grows fivefold. With no speed it stays in place.
    return {.pictures = EffectPictures({"ring"}), .colors = {color}, .burst = 1,
            .life = {0.4f}, .speed = {0}, .size = {width / 5}, .endSize = 5, .fadeShare = 0.7f};
}

ParticleStyle Sunburst(float width, float life) {
    // Starts at half of `width` and doubles while it turns.
    return {.pictures = {Picture::Named("ui/rays")}, .colors = {kButter}, .burst = 1,
            .life = {life}, .speed = {0}, .size = {width / 2}, .spin = {-45}, .endSize = 2, .fadeShare = 0.6f};
}

/// Glitter that lingers where the burst has been.
ParticleStyle Twinkles(float width) {
    ParticleStyle style = StyleOf(Particles::Sparkle);
    style.burst = 3;
    // The rate grows with the width but the area with its square, so wide glitter is thinner. At
    // 170 wide, about 9 follow the first 3.
    style.rate = width / 9;
    style.duration = 0.5f;
    style.area = Vec2{width};
    return style;
}

/// Falls over the whole of the widest screen, from just above the tallest.
ParticleStyle Shower(ParticleStyle style, float rate) {
    // Replaces any burst of the given style with a steady fall: a rate of 70 for 1.2 seconds gives
    // about 84 pieces.
    style.burst = 0;
    style.rate = rate;
    style.duration = 1.2f;
    style.area = {1700, 60};
    style.life = {2, 2.8f};
    // Centred on 270 degrees, which is straight down.
    style.direction = {240, 300};
    style.speed = {250, 520};
    style.gravity = 300;
    style.drag = 1;
    return style;
}
// clang-format on

constexpr Vec2 kOverhead{0, 500};

void Pop(Node effect, Color ripple, ParticleStyle pieces) {
    Emit(effect, Ripple(ripple, 220));
    Emit(effect, Twinkles(170));
    Emit(effect, std::move(pieces));
}

void Cheer(Node effect, ParticleStyle behind, ParticleStyle pieces) {
    // These lines override the lives of both styles and the size of `pieces`, so a caller's own
    // values there are lost. Its growth is kept and multiplied: flowers grown by 1.3 in `Blossom`
    // end at about 2.1 times the burst.
    behind.life = pieces.life = {1.1f, 1.6f};
    pieces.size = {46, 78};
    Emit(effect, Sunburst(560, 1.1f));
    Emit(effect, Ripple(kButter, 380));
    Emit(effect, Twinkles(340));
    Emit(effect, std::move(behind));
    Emit(effect, Grown(std::move(pieces), 1.6f, 1.4f));
}

void SmallStars(Node effect) {
    Pop(effect, kButter, StyleOf(Particles::Stars));
}

void SmallRainbow(Node effect) {
    Pop(effect, kSky, Grown(Scatter({"star"}, PartyColors()), 1.5f, 1));
}

void SmallHearts(Node effect) {
    ParticleStyle hearts = Scatter({"heart_pink"});
    // Negative gravity makes the hearts float upwards.
    hearts.gravity = -160;
    hearts.spin = {-50, 50};
    Pop(effect, kPink, std::move(hearts));
}

/// For a plug that goes into its socket.
void PowerOn(Node effect) {
    Pop(effect, kButter, Grown(StyleOf(Particles::Sparks), 1.2f, 1.3f));
    // A second, smaller burst follows 0.2 seconds after the first.
    Emit(effect, Delayed(StyleOf(Particles::Sparks), 0.2f));
}

void StarsAndConfetti(Node effect) {
    Cheer(effect, Grown(StyleOf(Particles::Confetti), 1.6f, 1.4f), StyleOf(Particles::Stars));
}

void Blossom(Node effect) {
    const ParticleStyle flowers = Scatter({"flower"}, {kWhite, kPink, kButter, kOrange});
    Cheer(effect, Grown(Scatter({"leaf"}), 1, 1.3f), Grown(flowers, 1.3f, 1));
}

void Song(Node effect) {
    Cheer(effect, Grown(Scatter({"music_note"}, PartyColors()), 1.5f, 1.9f),
          Scatter({"heart_pink", "star_gold"}));
}

/// Scenes leave a second after a big success, so each one fills the screen at once.
void Fanfare(Node effect) {
    ParticleStyle stars = Grown(StyleOf(Particles::Stars), 2.4f, 2.5f);
    stars.size = {56, 104};
    stars.life = {1.1f, 1.6f};
    Emit(effect, Sunburst(1100, 1.3f));
    Emit(effect, Ripple(kButter, 700));
    Emit(effect, std::move(stars));
}

void ConfettiCannons(Node effect) {
    Fanfare(effect);
    for (const float side : {-1.0f, 1.0f}) {
        ParticleStyle shot = StyleOf(Particles::Confetti);
        shot.burst = 80;
        // Both cannons fire inwards and up: the left one, at x = -620, between 78 and 32 degrees,
        // the right one between 102 and 148.
        shot.direction = {90 + side * 12, 90 + side * 58};
        shot.speed = {900, 3100};
        shot.size = {22, 40};
        shot.life = {1.8f, 2.6f};
        Emit(effect, std::move(shot), {side * 620, -360});
    }
    Emit(effect, Shower(StyleOf(Particles::Confetti), 70), kOverhead);
}

// Twelve balloons start at once and about 11 more follow within 0.8 seconds. They start low, and
// the negative gravity speeds their rise.
void Balloons(Node effect) {
    Fanfare(effect);
    // clang-format off
    Emit(effect, {.pictures = EffectPictures({"balloon"}), .colors = PartyColors(), .burst = 12, .rate = 14,
                  .duration = 0.8f, .area = {1300, 120},
                  .life = {2.6f}, .direction = {80, 100}, .speed = {380, 760}, .size = {150, 220},
                  .angle = {-10, 10}, .spin = {-8, 8}, .gravity = -160, .drag = 0.7f, .fadeShare = 0.15f},
         {0, -480});
    // clang-format on
    Emit(effect, Shower(StyleOf(Particles::Confetti), 90), kOverhead);
}

void Fireworks(Node effect) {
    struct Rocket {
        Vec2 place;
        Color color;
    };
    const Rocket rockets[] = {{{-390, 160}, kTomato},
                              {{400, 180}, kSky},
                              {{-300, -150}, kGrape},
                              {{330, -130}, kOrange},
                              {{20, 220}, kLeaf}};
    Fanfare(effect);
    float delay = 0;
    for (const auto& [place, color] : rockets) {
        // The rocket's own colour is listed twice to outweigh the butter yellow.
        const ParticleStyle sparks = Scatter({"star", "sparkle"}, {color, color, kButter});
        Emit(effect, Delayed(Ripple(color, 320), delay), place);
        Emit(effect, Delayed(Grown(sparks, 3.2f, 1.2f), delay), place);
        // The fifth rocket bursts at 4 * 0.14 = 0.56 seconds, before the scene leaves.
        delay += 0.14f;
    }
}

struct Effect {
    const char* name;
    void (*build)(Node);
    // A pointer to a member, so the constant table can name a list before there is a manager.
    std::vector<std::string> ParticleManager::*list;
};

// An effect in two lists has two rows. The catalog then stores its template twice under one path,
// where the later row wins, so rows with the same name must share a builder. Within a list, paths
// are added in the order of the rows.
constexpr Effect kEffects[] = {
    {"Star", SmallStars, &ParticleManager::particlePathArray},
    {"SmallSuccess", SmallRainbow, &ParticleManager::particlePathArray},
    {"Success", StarsAndConfetti, &ParticleManager::particlePathArray},
    {"小成功6", PowerOn, &ParticleManager::particlePathArray},
    {"Star", SmallStars, &ParticleManager::SmallSuccessPathArray},
    {"SmallSuccess", SmallRainbow, &ParticleManager::SmallSuccessPathArray},
    {"Hearts", SmallHearts, &ParticleManager::SmallSuccessPathArray},
    {"Success", StarsAndConfetti, &ParticleManager::SuccessPathArray},
    {"Blossom", Blossom, &ParticleManager::SuccessPathArray},
    {"Song", Song, &ParticleManager::SuccessPathArray},
    {"ConfettiCannons", ConfettiCannons, &ParticleManager::BigSuccessPathArray},
    {"Balloons", Balloons, &ParticleManager::BigSuccessPathArray},
    {"Fireworks", Fireworks, &ParticleManager::BigSuccessPathArray},
};

std::string PathOf(const Effect& effect) {
    return std::string("Particle/") + effect.name;
}

}  // namespace

void AddEffectTemplates(Catalog& catalog) {
    for (const Effect& effect : kEffects) {
        // Copies the function pointer, so the template doesn't depend on the loop's variable.
        catalog.templates[PathOf(effect)] = [build = effect.build](Node root) {
            // It sends out nothing itself, but playing it plays those below.
            root.Add<ParticleSystem>();
            build(root);
        };
    }
}

void ListEffects(ParticleManager& spawner) {
    // Appends without clearing, so a second call on the same manager would list each path twice.
    for (const Effect& effect : kEffects) (spawner.*effect.list).push_back(PathOf(effect));
}

}  // namespace shop::content
