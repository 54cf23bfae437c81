#include "platform/draw/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "platform/time/clock.h"

namespace shop {
namespace {

constexpr int kMostParticles = 1000;

float Pick(Spread spread) {
    return Random::Cosmetic().Float(spread.min, spread.max);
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
    run_->emitting = false;
    run_->particles.clear();
}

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
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : run_->particles) {
        particle.age += seconds;
        particle.velocity.y -= style.gravity * particle.unit * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(run_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (run_->emitting) AdvanceRound(seconds);
}

void ParticleSystem::AdvanceRound(float seconds) {
    run_->waited += seconds;
    if (run_->waited < style.delay) return;
    run_->owed += style.rate * seconds;
    const int steady = static_cast<int>(run_->owed);
    run_->owed -= static_cast<float>(steady);
    Emit(steady + (std::exchange(run_->burstDue, false) ? style.burst : 0));

    run_->time += seconds;
    if (run_->time < style.duration) return;
    run_->time = 0;
    run_->emitting = run_->burstDue = style.loop;
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, kMostParticles - ParticleCount());
    if (count <= 0) return;
    Random& random = Random::Cosmetic();
    const Mat4 world = Object()->WorldMatrix();
    const float unit = glm::length(Vec3{world[1]});
    for (int made = 0; made < count; ++made) {
        const Vec2 birthplace = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * style.area;
        const float direction = glm::radians(Pick(style.direction));
        const Vec2 velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(style.speed);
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

void ParticleSystem::Draw(Painter&) const {}

}  // namespace shop
