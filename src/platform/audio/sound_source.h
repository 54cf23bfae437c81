#pragma once

#include "platform/audio/microphone.h"
#include "platform/scene/component.h"

namespace shop {

/// Plays a recorded clip. It falls silent when its object is switched off or its scene is left.
class SoundSource : public Extends<SoundSource> {
public:
    std::shared_ptr<SoundClip> clip;

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    NotCopied<double> endTime_;
};

}  // namespace shop
