#include "desktop/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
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

/// Tunes are streamed. An effect is decoded on another thread the first time it is played, and starts as soon
/// as it is ready, a few milliseconds late, so that no frame waits for it. The effects played last stay
/// decoded, up to a few seconds of sound in all.
class MixerSpeaker : public Speaker {
public:
    explicit MixerSpeaker(fs::path assetFolder) : assetFolder_(std::move(assetFolder)) {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &limiter_);
        decoder_ = std::jthread([this](const std::stop_token& stop) { Decode(stop); });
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
        const std::scoped_lock lock(mutex_);
        // Each request for a missing sound names it once, also the one that learns of it.
        const std::vector<std::string> failed = std::exchange(unreported_, {});
        for (const std::string& name : failed) {
            Log::Error(Format("cannot load {}", FileOf("sounds", name).string()));
        }
        if (undecodable_.contains(group)) {
            if (std::ranges::find(failed, group) == failed.end()) {
                Log::Error(Format("cannot load {}", FileOf("sounds", group).string()));
            }
            return;
        }
        const auto kept = effects_.find(group);
        if (kept == effects_.end()) {
            wishes_.push_back({std::string(group), volume, voices});
            return wake_.notify_one();
        }
        kept->second.lastPlayed = ++plays_;
        Play(kept->second.chunk.get(), volume, voices);
    }

    void StopEffect(std::string_view group) override {
        const std::scoped_lock lock(mutex_);
        std::erase_if(wishes_, [&](const Wish& wish) { return wish.group == group; });
        const auto kept = effects_.find(group);
        if (kept == effects_.end()) return;
        for (const int channel : ChannelsPlaying(kept->second.chunk.get())) Mix_HaltChannel(channel);
    }

    void PlayTune(std::string_view tune) override {
        const fs::path file = FileOf("music", tune);
        tune_.reset(Mix_LoadMUS(file.c_str()));
        if (!tune_) return Log::Error(Format("cannot load {}", file.string()));
        Mix_FadeInMusic(tune_.get(), -1, kTuneFadeInMs);
        HoldTuneIfUnheard();
    }

    void StopTune() override { tune_.reset(); }
    void PauseTune(bool paused) override {
        paused_ = paused;
        HoldTuneIfUnheard();
    }
    void SetTuneVolume(float volume) override {
        Mix_VolumeMusic(MixerVolume(volume));
        muted_ = MixerVolume(volume) == 0;
        HoldTuneIfUnheard();
    }

    void PlayClip(std::span<const float> samples, int sampleRate) override {
        StopClip();
        clipBytes_ = InMixerFormat(samples, sampleRate);
        const std::scoped_lock lock(mutex_);
        const int channel = Mix_GroupAvailable(-1);
        if (clipBytes_.empty() || channel < 0) return;
        clip_.reset(Mix_QuickLoad_RAW(clipBytes_.data(), static_cast<Uint32>(clipBytes_.size())));
        Mix_Volume(channel, MIX_MAX_VOLUME);
        Mix_PlayChannel(channel, clip_.get(), 0);
    }

    void StopClip() override { clip_.reset(); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// About twelve seconds of sound in the mixer's format.
    static constexpr std::size_t kKeptBytes = 4 << 20;

    struct Wish {
        std::string group;
        float volume;
        int voices;
    };
    struct Kept {
        Chunk chunk;
        std::uint64_t lastPlayed;
    };

    static std::vector<int> ChannelsPlaying(const Mix_Chunk* effect) {
        std::vector<int> channels;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) channels.push_back(channel);
        }
        return channels;
    }

    /// Under `mutex_`, since two threads pick channels.
    static void Play(Mix_Chunk* effect, float volume, int voices) {
        if (std::ssize(ChannelsPlaying(effect)) >= voices) return;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect, 0);
    }

    /// The mixer would go on decoding a muted tune, only to add it in at no volume.
    void HoldTuneIfUnheard() const { paused_ || muted_ ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    fs::path FileOf(const char* folder, std::string_view name) const {
        return assetFolder_ / folder / Format("{}.ogg", name);
    }

    /// Decodes what is wished for, plays it for each wish that is still standing, and keeps it.
    void Decode(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !wishes_.empty(); })) {
            const std::string group = wishes_.front().group;
            Chunk decoded(nullptr, Mix_FreeChunk);
            if (!effects_.contains(group) && !undecodable_.contains(group)) {
                lock.unlock();
                decoded.reset(Mix_LoadWAV(FileOf("sounds", group).c_str()));
                lock.lock();
                if (!decoded) {
                    undecodable_.insert(group);
                    unreported_.push_back(group);
                }
            }
            const auto kept = effects_.find(group);
            Mix_Chunk* effect = decoded                  ? decoded.get()
                                : kept != effects_.end() ? kept->second.chunk.get()
                                                         : nullptr;
            std::erase_if(wishes_, [&](const Wish& wish) {
                if (wish.group != group) return false;
                if (effect) Play(effect, wish.volume, wish.voices);
                return true;
            });
            if (decoded) Keep(group, std::move(decoded));
        }
        // SDL keeps the text of the last error of each thread that met one, and frees it only when asked.
        SDL_TLSCleanup();
    }

    /// Frees the effects played longest ago, but for those still playing, until the rest fit.
    void Keep(const std::string& group, Chunk decoded) {
        keptBytes_ += decoded->alen;
        effects_.insert_or_assign(group, Kept{std::move(decoded), ++plays_});
        while (keptBytes_ > kKeptBytes) {
            auto oldest = effects_.end();
            for (auto effect = effects_.begin(); effect != effects_.end(); ++effect) {
                const bool older =
                    oldest == effects_.end() || effect->second.lastPlayed < oldest->second.lastPlayed;
                if (older && ChannelsPlaying(effect->second.chunk.get()).empty()) oldest = effect;
            }
            if (oldest == effects_.end()) return;
            keptBytes_ -= oldest->second.chunk->alen;
            effects_.erase(oldest);
        }
    }

    fs::path assetFolder_;
    Limiter limiter_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> tune_{nullptr, Mix_FreeMusic};
    bool paused_ = false;
    bool muted_ = false;
    std::vector<Uint8> clipBytes_;
    Chunk clip_{nullptr, Mix_FreeChunk};
    std::mutex mutex_;  ///< Guards what follows, and the choice of a channel.
    std::condition_variable_any wake_;
    std::vector<Wish> wishes_;
    std::map<std::string, Kept, std::less<>> effects_;
    std::size_t keptBytes_ = 0;
    std::uint64_t plays_ = 0;
    std::set<std::string, std::less<>> undecodable_;
    std::vector<std::string> unreported_;  ///< Those that could not be decoded, until the game is told.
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
