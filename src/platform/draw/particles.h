#pragma once

#include <vector>

#include "platform/draw/graphic.h"
#include "platform/draw/picture.h"

namespace shop {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// What an emitter sends out. Lengths are the object's own units, angles degrees from its right.
struct ParticleStyle {
    std::vector<Picture> pictures = {};    ///< Each particle takes one.
    std::vector<Color> colors = {kWhite};  ///< Likewise.
    int burst = 0;                         ///< At once, at the start of each round.
    float rate = 0;                        ///< A second, throughout the round.
    float duration = 1;                    ///< Of a round.
    bool loop = false;
    float delay = 0;
    Vec2 area{0};  ///< The box in which particles are born.
    Spread life{1};
    Spread direction{0, 360};
    Spread speed{100};
    Spread size{30};
    Spread angle{0};
    Spread spin{0};
    float gravity = 0;       ///< Downwards on screen.
    float drag = 0;          ///< The rate at which speed is lost, a second.
    float endSize = 1;       ///< As a share of the size at birth.
    float fadeShare = 0.3f;  ///< The last part of its life, over which a particle fades.
};

/// An emitter. Its particles stay where they were let go when it moves on.
class ParticleSystem : public Extends<ParticleSystem, Renderer> {
public:
    ParticleStyle style;
    bool playWhenEnabled = true;

    /// These two also reach the active emitters below this one. After `Stop` particles live out their time.
    void Play();
    void Stop();
    /// Still sending particles out, or some are still alive.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(run_->particles.size()); }

    void Draw(Painter& painter) const override;

private:
    /// In world units.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float unit;  ///< The length of one of the emitter's units when it was born.
        float size;
        float angle;
        float spin;
        float life;
        float age;
        std::size_t picture;
        Color color;
    };
    struct Run {
        bool emitting = false;
        bool burstDue = false;
        float waited = 0;  ///< Since it was told to play.
        float time = 0;    ///< Into the round.
        float owed = 0;    ///< The fraction of a particle that `rate` has not yet let go.
        std::vector<Particle> particles;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void AdvanceRound(float seconds);
    void Emit(int count);

    NotCopied<Run> run_;
};

}  // namespace shop
