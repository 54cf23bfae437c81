/*
 * Works out when a clip will end from its length and the real time at its start, without asking
 * the speaker.
 */
#include "platform/audio/sound_source.h"

#include "platform/devices.h"
#include "platform/time/clock.h"

namespace shop {

void SoundSource::Play() {
    if (!clip) return;
    const std::vector<float> samples = clip->Samples();
    Devices::Current().speaker->PlayClip(samples, clip->SampleRate());
    *endTime_ = Time::RealNow() + static_cast<double>(samples.size()) / clip->SampleRate();
}

void SoundSource::Stop() {
    // A source that has not played since its last stop leaves the speaker alone.
    if (std::exchange(*endTime_, 0) > 0) Devices::Current().speaker->StopClip();
}

bool SoundSource::IsPlaying() const {
    return Time::RealNow() < *endTime_;
}

}  // namespace shop
