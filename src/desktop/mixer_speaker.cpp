#include "desktop/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/limiter.h"
#include "platform/core/log.h"

namespace shop::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kTuneFadeInMs = 400;
/// Decoding locks the mixer, which needs its turn between files.
constexpr std::chrono::milliseconds kRestBetweenDecodes{3};

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// The device need not have given the mixer the rate and channels that it asked for.
std::vector<Uint8> InMixerFormat(std::span<const float> samples, int sampleRate) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, 1, sampleRate, format, static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size_bytes()));
    SDL_AudioStreamFlush(stream.get());
    std::vector<Uint8> bytes(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

void Limit(void* limiter, Uint8* mix, int bytes) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA prints a page of complaints, unless it is given somewhere to put
/// them.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreComplaint);
}

/// Tunes are streamed. Effects are decoded in the background from the start, so that neither the first
/// picture nor a frame in play waits for one.
class MixerSpeaker : public Speaker {
public:
    explicit MixerSpeaker(fs::path assetFolder) : assetFolder_(std::move(assetFolder)) {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &limiter_);
        decoder_ = std::jthread([this](const std::stop_token& stop) { DecodeAll(stop); });
    }

    ~MixerSpeaker() override {
        decoder_ = {};
        tune_.reset();
        clip_.reset();
        effects_.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(std::string_view group, float volume, int voices) override {
        Mix_Chunk* effect = Effect(group);
        if (!effect) return Log::Error(Format("cannot load {}", FileOf("sounds", group).string()));
        if (std::ssize(ChannelsPlaying(effect)) >= voices) return;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect, 0);
    }

    void StopEffect(std::string_view group) override {
        for (const int channel : ChannelsPlaying(Effect(group))) Mix_HaltChannel(channel);
    }

    void PlayTune(std::string_view tune) override {
        const fs::path file = FileOf("music", tune);
        tune_.reset(Mix_LoadMUS(file.c_str()));
        if (!tune_) return Log::Error(Format("cannot load {}", file.string()));
        Mix_FadeInMusic(tune_.get(), -1, kTuneFadeInMs);
    }

    void StopTune() override { tune_.reset(); }
    void PauseTune(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void SetTuneVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

    void PlayClip(std::span<const float> samples, int sampleRate) override {
        StopClip();
        clipBytes_ = InMixerFormat(samples, sampleRate);
        const int channel = Mix_GroupAvailable(-1);
        if (clipBytes_.empty() || channel < 0) return;
        clip_.reset(Mix_QuickLoad_RAW(clipBytes_.data(), static_cast<Uint32>(clipBytes_.size())));
        Mix_Volume(channel, MIX_MAX_VOLUME);
        Mix_PlayChannel(channel, clip_.get(), 0);
    }

    void StopClip() override { clip_.reset(); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    static std::vector<int> ChannelsPlaying(const Mix_Chunk* effect) {
        std::vector<int> channels;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) channels.push_back(channel);
        }
        return channels;
    }

    fs::path FileOf(const char* folder, std::string_view name) const {
        return assetFolder_ / folder / Format("{}.ogg", name);
    }

    /// Null when its file is missing or damaged. One that is wanted before its turn is decoded here and now.
    Mix_Chunk* Effect(std::string_view group) {
        std::unique_lock lock(effectsMutex_);
        if (const auto found = effects_.find(group); found != effects_.end()) return found->second.get();
        lock.unlock();
        Chunk decoded(Mix_LoadWAV(FileOf("sounds", group).c_str()), Mix_FreeChunk);
        lock.lock();
        return effects_.try_emplace(std::string(group), std::move(decoded)).first->second.get();
    }

    void DecodeAll(const std::stop_token& stop) {
        std::error_code error;
        for (fs::directory_iterator file(assetFolder_ / "sounds", error), end;
             file != end && !stop.stop_requested(); file.increment(error)) {
            Effect(file->path().stem().string());
            std::this_thread::sleep_for(kRestBetweenDecodes);
        }
    }

    fs::path assetFolder_;
    Limiter limiter_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> tune_{nullptr, Mix_FreeMusic};
    std::vector<Uint8> clipBytes_;
    Chunk clip_{nullptr, Mix_FreeChunk};
    std::mutex effectsMutex_;
    std::map<std::string, Chunk, std::less<>> effects_;
    std::jthread decoder_;
};

}  // namespace

std::shared_ptr<Speaker> OpenSpeaker(const fs::path& assetFolder) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_shared<SilentSpeaker>();
    // The decoder is set up here, before two threads can ask for it at once.
    Mix_Init(MIX_INIT_OGG);
    // Mixed as floats, a sum that is too loud reaches the limiter whole.
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) == 0) {
        return std::make_shared<MixerSpeaker>(assetFolder);
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<SilentSpeaker>();
}

}  // namespace shop::desktop
