#include "platform/backends/desktop/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace pf {

namespace {

// Mix_ChannelFinished takes a plain function; the one open mixer's service is here.
std::atomic<SdlMixerAudio*> openMixer{nullptr};

constexpr int kMusicFadeInMs = 800;
constexpr int kMusicFadeOutMs = 400;

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

int groupTag(SoundChannel channel) {
  return 1 + static_cast<int>(channel);
}

}  // namespace

SdlMixerAudio::SdlMixerAudio(const FileAudioDef& def) : FileAudio(def) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio output (%s); the app is silent\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudioDevice(kMixerRate, AUDIO_S16SYS, kMixerChannels, kMixerBufferFrames, nullptr, 0) != 0) {
    std::fprintf(stderr, "sound: cannot open the audio output (%s); the app is silent\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  isOpen_ = true;
  Mix_AllocateChannels(kAllChannels);
  Mix_ReserveChannels(kMusicChannels);
  openMixer = this;
  Mix_ChannelFinished(&SdlMixerAudio::channelFinished);
}

SdlMixerAudio::~SdlMixerAudio() {
  if (!isOpen_) return;
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  openMixer = nullptr;
  // The chunks are freed by FileAudio's members after this; SDL_mixer frees a chunk safely once
  // the output is closed (no channel can play it any more).
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::channelFinished(int channel) {
  SdlMixerAudio* self = openMixer.load();
  if (self && channel >= 0 && channel < kAllChannels) self->isEffectSounding_[channel] = false;
}

bool SdlMixerAudio::isEffectSounding() const {
  for (int c = kMusicChannels; c < kAllChannels; ++c)
    if (isEffectSounding_[c]) return true;
  return false;
}

void SdlMixerAudio::duckMusic(int channel, void* stream, int bytes, void* self) {
  auto* audio = static_cast<SdlMixerAudio*>(self);
  if (channel < 0 || channel >= kMusicChannels) return;
  audio->ducks_[channel].apply(static_cast<int16_t*>(stream), bytes / int(sizeof(int16_t) * kMixerChannels),
                               kMixerChannels, audio->isEffectSounding());
}

std::shared_ptr<void> SdlMixerAudio::decode(const SoundFile& file, std::string& problem) {
  // Without an output nothing is decoded, and nothing more is said than the line at the start.
  if (!isOpen_) return std::make_shared<int>(0);
  SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
  if (!chunk) {
    problem = "cannot decode \"" + file.name + "\" (" + Mix_GetError() + ")";
    return nullptr;
  }
  return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

int SdlMixerAudio::freeEffectChannel() {
  int oldest = kMusicChannels;
  for (int c = kMusicChannels; c < kAllChannels; ++c) {
    if (!isEffectSounding_[c] && !Mix_Playing(c)) return c;
    if (startedAt_[c] < startedAt_[oldest]) oldest = c;
  }
  // Every channel sounds: the effect that started first gives way.
  Mix_HaltChannel(oldest);
  return oldest;
}

void SdlMixerAudio::startEffect(const LoadedSound& sound, SoundChannel channel, double volume) {
  if (!isOpen_) return;
  auto* chunk = static_cast<Mix_Chunk*>(sound.decoded.get());
  int c = freeEffectChannel();
  startedAt_[c] = ++startCount_;
  Mix_Volume(c, mixerVolume(volume));
  Mix_GroupChannel(c, groupTag(channel));
  isEffectSounding_[c] = true;
  if (Mix_PlayChannel(c, chunk, 0) < 0) isEffectSounding_[c] = false;
}

void SdlMixerAudio::startMusic(const LoadedSound* sound, double volume) {
  if (!isOpen_) return;
  if (Mix_Playing(musicChannel_)) Mix_FadeOutChannel(musicChannel_, kMusicFadeOutMs);
  if (!sound) return;
  musicChannel_ = 1 - musicChannel_;
  Mix_HaltChannel(musicChannel_);  // a loop still fading out from the change before
  ducks_[musicChannel_] = MusicDuck(kMixerRate);
  Mix_Volume(musicChannel_, mixerVolume(volume));
  // The loop begins in its own reverb tail, so it fades in; then it loops on the sample.
  if (Mix_FadeInChannel(musicChannel_, static_cast<Mix_Chunk*>(sound->decoded.get()), -1, kMusicFadeInMs) < 0)
    return;
  Mix_RegisterEffect(musicChannel_, &SdlMixerAudio::duckMusic, nullptr, this);
}

void SdlMixerAudio::stopEffects(SoundChannel channel) {
  if (isOpen_) Mix_HaltGroup(groupTag(channel));
}

void SdlMixerAudio::pauseOutput() {
  if (isOpen_) Mix_Pause(-1);
}

void SdlMixerAudio::resumeOutput() {
  if (isOpen_) Mix_Resume(-1);
}

}  // namespace pf
