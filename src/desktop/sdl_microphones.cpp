/*
 * Lists the capture devices and records from one into a SoundClip. Each use holds SDL's audio for
 * as long as it lasts, and a recording runs from its construction until it is destroyed. SDL calls
 * back with samples, which go straight to the clip.
 */
#include "desktop/sdl_microphones.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace shop::desktop {
namespace {

constexpr int kBufferSamples = 1024;

/// Keeps SDL's audio running, whether or not a speaker does too.
class AudioSystem {
public:
    AudioSystem() = default;
    // SDL counts starts and quits, so a copy would quit once too often.
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() {
        if (isUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const bool isUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
};

class SdlRecording : public Recording {
public:
    SdlRecording(const std::string& name, std::shared_ptr<SoundClip> clip) : clip_(std::move(clip)) {
        SDL_AudioSpec format{};
        format.freq = clip_->SampleRate();
        format.format = AUDIO_F32SYS;
        format.channels = 1;
        format.samples = kBufferSamples;
        format.userdata = clip_.get();
        format.callback = [](void* into, Uint8* bytes, int length) {
            static_cast<SoundClip*>(into)->Append({reinterpret_cast<float*>(bytes), length / sizeof(float)});
        };
        // With no changes to the format allowed, SDL converts what the device gives to mono
        // floats, so 4096 bytes in the callback are 1024 samples.
        if (audio_.isUp) device_ = SDL_OpenAudioDevice(name.c_str(), SDL_TRUE, &format, nullptr, 0);
        if (IsOpen()) SDL_PauseAudioDevice(device_, SDL_FALSE);
    }

    ~SdlRecording() override {
        // Closing ends the callbacks before the clip they write to is let go.
        if (IsOpen()) SDL_CloseAudioDevice(device_);
    }

    bool IsOpen() const { return device_ != 0; }

private:
    AudioSystem audio_;
    std::shared_ptr<SoundClip> clip_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::vector<std::string> SdlMicrophones::Names() {
    const AudioSystem audio;
    std::vector<std::string> names;
    // SDL answers with a negative count when it cannot tell, and the list then stays empty.
    const int count = audio.isUp ? SDL_GetNumAudioDevices(SDL_TRUE) : 0;
    for (int index = 0; index < count; ++index) {
        if (const char* name = SDL_GetAudioDeviceName(index, SDL_TRUE)) names.emplace_back(name);
    }
    return names;
}

std::unique_ptr<Recording> SdlMicrophones::Record(const std::string& name, std::shared_ptr<SoundClip> clip) {
    auto recording = std::make_unique<SdlRecording>(name, std::move(clip));
    if (recording->IsOpen()) return recording;
    Log::Warning(Format("cannot record from {}: {}", name, SDL_GetError()));
    return nullptr;
}

}  // namespace shop::desktop
