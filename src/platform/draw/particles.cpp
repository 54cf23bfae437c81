/*
 * Sends out particles, moves them and draws them as textured quads. `Begin` starts a round; each
 * late frame then ages and moves the living particles, removes the dead and lets `AdvanceRound`
 * emit new ones, which are therefore first drawn where they were born. Everything that changes
 * while playing is in `run_`. `Emit` converts from the object's units to world units once, at
 * birth, so later movement of the object does not carry particles along, and `Draw` works in world
 * units.
 */
#include "platform/draw/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/random.h"
#include "platform/draw/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

// For each emitter, not for all together.
constexpr int kMostParticles = 1000;

float Pick(Spread spread) {
    return Random::Cosmetic().Float(spread.min, spread.max);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& emitter : Object()->GetAllInChildren<ParticleSystem>()) emitter->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& emitter : Object()->GetAllInChildren<ParticleSystem>()) {
        emitter->run_->emitting = false;
    }
}

bool ParticleSystem::IsPlaying() const {
    return run_->emitting || !run_->particles.empty();
}

void ParticleSystem::OnEnable() {
    if (playWhenEnabled) Begin();
}

void ParticleSystem::OnDisable() {
    // Unlike `Stop`, this drops the living particles as well, so `IsPlaying` is false at once.
    run_->emitting = false;
    run_->particles.clear();
}

// Starts the round and its delay over. Living particles stay, and so does the fraction in `owed`.
// An emitter that does not loop can be started again in mid-round, and gets its burst again.
void ParticleSystem::Begin() {
    // A looping emitter may be told to play on every frame of a gesture.
    if (!IsRunning() || (run_->emitting && style.loop)) return;
    run_->emitting = true;
    run_->burstDue = true;
    run_->time = 0;
    run_->waited = 0;
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    // Exponential, so the loss over a stretch of time does not depend on how many frames it is cut
    // into. A drag of 2 keeps about 0.37 of the speed after half a second.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : run_->particles) {
        particle.age += seconds;
        // Gravity is given in the emitter's units, so it is scaled by the unit stored at birth.
        particle.velocity.y -= style.gravity * particle.unit * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emitting, so that the dead make room under `kMostParticles`.
    std::erase_if(run_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (run_->emitting) AdvanceRound(seconds);
}

void ParticleSystem::AdvanceRound(float seconds) {
    // Reset only by `Begin`, so the delay comes once, not before each round of a loop.
    run_->waited += seconds;
    if (run_->waited < style.delay) return;
    run_->owed += style.rate * seconds;
    // Only whole particles can go out, and the rest is carried over. A rate of 30 at 60 frames a
    // second owes half a particle a frame, so one leaves every second frame.
    const int steady = static_cast<int>(run_->owed);
    run_->owed -= static_cast<float>(steady);
    // The exchange reads the flag and clears it, so the burst goes out once a round.
    Emit(steady + (std::exchange(run_->burstDue, false) ? style.burst : 0));

    run_->time += seconds;
    if (run_->time < style.duration) return;
    run_->time = 0;
    // A loop goes straight into the next round with a new burst. Otherwise emitting ends, and the
    // living particles carry on.
    run_->emitting = run_->burstDue = style.loop;
}

void ParticleSystem::Emit(int count) {
    // What exceeds the room left is dropped, not put off: with 990 alive, a burst of 25 yields 10.
    count = std::min(count, kMostParticles - ParticleCount());
    if (count <= 0) return;
    Random& random = Random::Cosmetic();
    const Mat4 world = Object()->WorldMatrix();
    // The world length of the object's up axis, which is one of its units.
    const float unit = glm::length(Vec3{world[1]});
    for (int made = 0; made < count; ++made) {
        const Vec2 birthplace = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * style.area;
        const Vec2 heading = Heading(Pick(style.direction));
        const Vec2 velocity = heading * Pick(style.speed);
        // The fourth component is 1 for the position, which takes the object's place along, and 0
        // for the velocity, which is only turned and scaled.
        run_->particles.push_back({
            .position = world * Vec4{birthplace, 0, 1},
            .velocity = world * Vec4{velocity, 0, 0},
            .unit = unit,
            .size = Pick(style.size) * unit,
            .angle = Pick(style.angle),
            .spin = Pick(style.spin),
            .life = Pick(style.life),
            .age = 0,
            .picture = style.pictures.empty() ? 0 : random.Index(style.pictures.size()),
            .color = style.colors.empty() ? kWhite : style.colors[random.Index(style.colors.size())],
        });
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    const std::vector<Particle>& particles = run_->particles;
    // When preparing, it goes on without particles so that the textures get made.
    if (particles.empty() && !painter.IsPreparing()) return;
    painter.UseWorldUnits();

    // One texture to a picture, at the largest size that a particle reaches. With no picture they are dots.
    const float unit = particles.empty() ? Screen::kWorldPerCanvasUnit : particles.back().unit;
    // An `endSize` below 1 counts as 1, because a shrinking particle is largest at birth.
    const float largest = std::max(style.size.min, style.size.max) * std::max(style.endSize, 1.0f) * unit;
    if (largest <= 0) return;
    std::vector<Stamp> stamps;
    for (const Picture& picture : style.pictures) {
        stamps.push_back(painter.StampAtWorldSize({.picture = picture}, largest));
    }
    if (stamps.empty()) stamps.push_back(painter.StampAtWorldSize({}, largest));
    if (std::ranges::any_of(stamps, [](const Stamp& stamp) { return !stamp.texture; })) return;

    for (const Particle& particle : particles) {
        // `style` can be changed while particles live; the remainder keeps an older index within
        // the present pictures.
        const Stamp& stamp = stamps[particle.picture % stamps.size()];
        const float lived = particle.life > 0 ? particle.age / particle.life : 1;
        const float size = particle.size * glm::mix(1.0f, style.endSize, lived);
        // The longer side without its margin becomes `size`, and the margin is added outside it. A
        // stamp of 100 by 50 with a margin of 2, at size 10, gives halves of 5.2 and 2.7.
        const Vec2 half = (stamp.size * 0.5f + stamp.margin) * size / std::max(stamp.size.x, stamp.size.y);
        const Vec2 heading = Heading(particle.angle);
        const Vec2 right = heading * half.x;
        const Vec2 up = Vec2{-heading.y, heading.x} * half.y;
        // With a share of 0.3, a particle is opaque until 0.7 of its life and at half strength at
        // 0.85.
        const float fade = style.fadeShare > 0 ? std::min((1 - lived) / style.fadeShare, 1.0f) : 1;
        const Color own = particle.color;
        const Vec2 at = particle.position;
        painter.Quad(stamp.texture,
                     {{{at - right - up, {0, 0}},
                       {at + right - up, {1, 0}},
                       {at + right + up, {1, 1}},
                       {at - right + up, {0, 1}}}},
                     {own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a * fade});
    }
}

}  // namespace shop
