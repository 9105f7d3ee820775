/*
 * Turns voice numbers into sounds on SDL_mixer channels and fills clips from capture devices. For
 * playback, voices_ and channelVoice_ hold the same pairing from both sides: play() gets a chunk,
 * then a channel, then records the pair, and release() undoes it. Capture runs through SDL's
 * queue: start() opens a device and hands out a clip that pump() then fills in place. Both classes
 * rely on regular pump() calls, one to drop finished voices, the other to move captured samples
 * and end full recordings.
 */
#include "app/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// Output format of the mixer.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Mixer channels to start with, and the most it grows to before the oldest voice gives way.
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
// Capture buffer, in frames.
constexpr Uint16 kCaptureFrames = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// ---- MixerBackend

MixerBackend::MixerBackend(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

// A failing step undoes the ones before it. The object is made after the device opens, because its
// destructor closes that device.
std::shared_ptr<MixerBackend> MixerBackend::open(std::filesystem::path contentDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::warning(std::string("audio: no sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        engine::Log::warning(std::string("audio: no sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<MixerBackend> b(new MixerBackend(std::move(contentDir)));
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with another format than the one asked for, so the length
    // arithmetic uses what it reports: 2 channels of 16 bits make 4 bytes a frame. The floor of 1
    // keeps lengthMs() from dividing by zero.
    Mix_QuerySpec(&b->frequency_, &format, &channels);
    b->bytesPerFrame_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    b->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return b;
}

// Channels halt before their chunks are freed, and the chunks go before the mixer closes. Owned
// chunks are not in files_, so none is freed twice.
MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_)
        if (v.owned) Mix_FreeChunk(v.owned);
    for (auto& [path, chunk] : files_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// With 4 bytes a frame at 44100 Hz, 352800 bytes give 2000 ms. The product is taken in 64 bits
// because alen * 1000 passes 32 bits after about 24 seconds of such sound.
uint32_t MixerBackend::lengthMs(const Mix_Chunk* chunk) const {
    if (!chunk || frequency_ <= 0) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(chunk->alen) * 1000 /
                                 (static_cast<uint64_t>(bytesPerFrame_) * static_cast<uint64_t>(frequency_)));
}

Mix_Chunk* MixerBackend::chunkOf(const engine::AudioClip& clip, bool& owned) {
    owned = false;
    if (!clip.samples.empty()) {
        // Recordings change while they are made, so they are converted afresh at each play.
        const std::vector<uint8_t> wav = engine::encodeWav(clip.samples);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The loader decodes into its own memory and closes rw, so wav may go away at return.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        owned = chunk != nullptr;
        return chunk;
    }
    if (clip.path.empty()) return nullptr;
    auto it = files_.find(clip.path);
    if (it != files_.end()) return it->second;
    std::error_code ec;
    std::filesystem::path p(clip.path);
    if (!p.is_absolute() && !std::filesystem::exists(p, ec) && !contentDir_.empty()) p = contentDir_ / p;
    Mix_Chunk* chunk = Mix_LoadWAV(p.string().c_str());
    if (!chunk) engine::Log::warning("audio: cannot play " + p.string() + ": " + Mix_GetError());
    // A failed load is stored as null too, so later plays of that path end at the lookup without
    // reading or logging again. The key is the path as the clip gives it, not the resolved one.
    files_.emplace(clip.path, chunk);
    return chunk;
}

int MixerBackend::freeChannel() {
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch))) {
            // The channel may have finished since the last pump() with its voice still on record;
            // releasing it here frees an owned chunk and keeps the old voice number from reaching
            // the next sound.
            if (engine::VoiceId stale = channelVoice_[ch]) release(stale, false);
            return static_cast<int>(ch);
        }
    if (static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        const int before = static_cast<int>(channelVoice_.size());
        // The count doubles from 32 up to 256, and the first new channel has the old count as its
        // index. The table is rebuilt from voices_, since release() leaves a channel alone when
        // its entry does not name the voice.
        channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(std::min(before * 2, kMaxChannels))),
                             0);
        // Reallocating keeps the playing channels; re-attach their voices.
        for (auto& [id, v] : voices_)
            if (v.channel >= 0 && v.channel < static_cast<int>(channelVoice_.size()))
                channelVoice_[static_cast<size_t>(v.channel)] = id;
        return before;
    }
    // Every channel is busy: the oldest voice gives way.
    auto oldest = std::min_element(voices_.begin(), voices_.end(), [](const auto& a, const auto& b) {
        return a.second.started < b.second.started;
    });
    if (oldest == voices_.end()) return -1;
    const int ch = oldest->second.channel;
    release(oldest->first, true);
    return ch;
}

MixerBackend::Voice* MixerBackend::find(engine::VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

// Removes a voice from both tables; an unknown voice is ignored. The channel is touched only while
// channelVoice_ still names this voice, so a late stop cannot silence a newer sound there. Callers
// pass halt as false when the channel has already finished.
void MixerBackend::release(engine::VoiceId voice, bool halt) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const int ch = it->second.channel;
    if (ch >= 0 && ch < static_cast<int>(channelVoice_.size()) &&
        channelVoice_[static_cast<size_t>(ch)] == voice) {
        if (halt) Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
    if (it->second.owned) Mix_FreeChunk(it->second.owned);
    voices_.erase(it);
}

// Replacing starts with a release, so a null or unreadable clip leaves the voice silent. The chunk
// is fetched before the channel, so a clip that fails to load costs no other voice its place.
void MixerBackend::play(engine::VoiceId voice, const engine::AudioClipPtr& clip, float volume, bool loop) {
    release(voice, true);
    if (!clip) return;
    bool owned = false;
    Mix_Chunk* chunk = chunkOf(*clip, owned);
    if (!chunk) return;
    const int ch = freeChannel();
    if (ch < 0) {
        if (owned) Mix_FreeChunk(chunk);
        return;
    }
    // A channel keeps the volume of its previous sound, so the new one is set before the start.
    Mix_Volume(ch, mixerVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        engine::Log::warning(std::string("audio: cannot start a sound: ") + Mix_GetError());
        if (owned) Mix_FreeChunk(chunk);
        return;
    }
    Voice v;
    v.channel = ch;
    v.owned = owned ? chunk : nullptr;
    v.started = SDL_GetTicks();
    v.loop = loop;
    v.lengthMs = lengthMs(chunk);
    voices_[voice] = v;
    channelVoice_[static_cast<size_t>(ch)] = voice;
}

void MixerBackend::stop(engine::VoiceId voice) {
    release(voice, true);
}

// A second pause is ignored, which keeps the first pausedAt. SDL_mixer counts a paused channel as
// playing, so pump() keeps the voice.
void MixerBackend::pause(engine::VoiceId voice) {
    if (Voice* v = find(voice); v && !v->paused) {
        Mix_Pause(v->channel);
        v->paused = true;
        v->pausedAt = SDL_GetTicks();
    }
}

void MixerBackend::resume(engine::VoiceId voice) {
    if (Voice* v = find(voice); v && v->paused) {
        Mix_Resume(v->channel);
        v->paused = false;
        v->pausedFor += SDL_GetTicks() - v->pausedAt;
    }
}

void MixerBackend::setVolume(engine::VoiceId voice, float volume) {
    if (Voice* v = find(voice)) Mix_Volume(v->channel, mixerVolume(volume));
}

void MixerBackend::setLoop(engine::VoiceId voice, bool loop) {
    Voice* v = find(voice);
    if (!v || v->loop == loop) return;
    v->loop = loop;
    if (loop) {
        // A channel cannot start looping mid-play; keep it from ending early at least.
        Mix_ExpireChannel(v->channel, -1);
        return;
    }
    // Let the cycle in progress finish, then end.
    if (v->lengthMs == 0) return;
    const uint32_t played = SDL_GetTicks() - v->started - v->pausedFor;
    // For a 2000 ms clip played for 5300 ms, 5300 % 2000 is 1300, so the channel expires in 700
    // ms.
    Mix_ExpireChannel(v->channel, static_cast<int>(v->lengthMs - played % v->lengthMs));
}

// Ended voices are gathered first, because release() erases from the map being walked.
void MixerBackend::pump() {
    std::vector<engine::VoiceId> ended;
    for (const auto& [id, v] : voices_)
        if (!Mix_Playing(v.channel)) ended.push_back(id);
    for (engine::VoiceId id : ended)
        release(id, false);
}

// ---- SdlMicrophone

SdlMicrophone::~SdlMicrophone() {
    for (auto& [name, r] : recordings_)
        close(r);
}

bool SdlMicrophone::available() {
    return SDL_WasInit(SDL_INIT_AUDIO) && SDL_GetNumAudioDevices(1) > 0;
}

std::vector<std::string> SdlMicrophone::devices() const {
    std::vector<std::string> out;
    // SDL may answer -1 when it cannot list the devices; the loop then does not run.
    const int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
}

// An empty name means the first device; a name not in the list gives an empty string, which
// matches no recording.
std::string SdlMicrophone::resolve(std::string_view device) const {
    const std::vector<std::string> all = devices();
    if (device.empty()) return all.empty() ? std::string() : all.front();
    return std::find(all.begin(), all.end(), device) != all.end() ? std::string(device) : std::string();
}

void SdlMicrophone::close(Recording& r) {
    if (r.id) SDL_CloseAudioDevice(r.id);
    r.id = 0;
}

engine::AudioClipPtr SdlMicrophone::start(std::string_view device, bool loop, int lengthSeconds,
                                          int frequency) {
    if (lengthSeconds < 1 || lengthSeconds > engine::kMaxRecordingSeconds || frequency < 1 ||
        frequency > engine::kMaxRecordingFrequency)
        return nullptr;
    const std::string name = resolve(device);
    if (name.empty()) return nullptr;
    // A device records into one clip at a time. The earlier recording is closed even when the
    // opening below fails, and its clip stays with whoever holds it.
    if (auto it = recordings_.find(name); it != recordings_.end()) close(it->second);

    // The callback stays null, which makes SDL queue the captured sound for pump() to fetch.
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kCaptureFrames;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to exactly the asked format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(name.c_str(), 1, &want, &have, 0);
    if (!id) {
        engine::Log::warning("microphone: cannot open " + name + ": " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Microphone";
    clip->length = lengthSeconds;
    clip->samples.frequency = frequency;
    clip->samples.channels = 1;
    clip->samples.data.assign(static_cast<size_t>(lengthSeconds) * static_cast<size_t>(frequency), 0.0f);
    recordings_[name] = Recording{id, clip, loop, 0};
    // SDL opens devices paused; capture begins here, once the entry is in place.
    SDL_PauseAudioDevice(id, 0);
    return clip;
}

// Wraps for looping: 9000 frames written into a 4000-frame clip give 1000. A closed recording
// gives 0.
int SdlMicrophone::position(std::string_view device) const {
    auto it = recordings_.find(resolve(device));
    if (it == recordings_.end() || !it->second.id) return 0;
    const auto frames = static_cast<int64_t>(it->second.clip->samples.data.size());
    return frames > 0 ? static_cast<int>(it->second.written % frames) : 0;
}

bool SdlMicrophone::isRecording(std::string_view device) const {
    auto it = recordings_.find(resolve(device));
    return it != recordings_.end() && it->second.id != 0;
}

void SdlMicrophone::end(std::string_view device) {
    auto it = recordings_.find(resolve(device));
    if (it != recordings_.end()) close(it->second);
}

void SdlMicrophone::pump() {
    std::vector<float> buffer;
    for (auto& [name, r] : recordings_) {
        if (!r.id) continue;
        const Uint32 bytes = SDL_GetQueuedAudioSize(r.id);
        if (bytes < sizeof(float)) continue;
        buffer.resize(bytes / sizeof(float));
        const Uint32 got =
            SDL_DequeueAudio(r.id, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float)));
        std::vector<float>& data = r.clip->samples.data;
        const auto frames = static_cast<int64_t>(data.size());
        for (Uint32 i = 0; i < got / sizeof(float); ++i) {
            // A looping recording overwrites from the start, while a plain one stops at the last
            // frame, drops what is left and closes its device. Its entry stays, with id 0.
            if (!r.loop && r.written >= frames) break;
            data[static_cast<size_t>(r.written % frames)] = buffer[i];
            ++r.written;
        }
        if (!r.loop && r.written >= frames) close(r);
    }
}

} // namespace app
