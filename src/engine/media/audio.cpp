/*
 * Checks WAV and Ogg bytes, reads their header figures through libsndfile, and moves sources along
 * a clock while writing two process-wide logs. A source joins the current world's mixer on
 * creation and leaves it on destruction. The mixer's Animate hook advances the sources, and its
 * EndOfFrame hook then copies those still playing into a frame record, so a clip that runs out
 * during a frame is missing from that frame's record. Changing the clip, or reaching its end,
 * stops a source without a log entry.
 */
#include "engine/media/audio.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

// ---- Clips
// ---------------------------------------------------------------------------------------

namespace {

// libsndfile's virtual I/O over bytes in memory.
struct MemoryFile {
  // A view, not a copy: the caller's bytes must stay alive while libsndfile has the file open.
  std::string_view bytes;
  sf_count_t pos = 0;
};

sf_count_t mem_length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// A target outside 0..size is refused and the position stays put; size itself is allowed, as the
// end of the file. With 100 bytes, SEEK_END and -10 gives 90; SEEK_CUR and +20 from there would be
// 110, so the result is -1 and the position remains 90.
sf_count_t mem_seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t to = offset;
  if (whence == SEEK_CUR) to = f->pos + offset;
  if (whence == SEEK_END) to = size + offset;
  if (to < 0 || to > size) return -1;
  f->pos = to;
  return f->pos;
}

sf_count_t mem_read(void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  // Cuts the request to what is left: at 90 of 100 bytes a request for 16 yields 10, and the next
  // one 0, which tells libsndfile the file has ended.
  const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - f->pos));
  if (n > 0) std::memcpy(ptr, f->bytes.data() + f->pos, static_cast<size_t>(n));
  f->pos += n;
  return n;
}

sf_count_t mem_write(const void*, sf_count_t, void*) { return 0; }

sf_count_t mem_tell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

// The caller must make sure that four bytes exist from `at` on. Going through unsigned char stops
// a byte such as 0x80 from being sign-extended over the higher ones; 10 01 00 00 (hex) gives
// 0x110, or 272.
uint32_t le32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// libsndfile reads a WAV file whose data chunk runs past the end as a shorter clip; a clip cut
// short in a download must fail instead. Walks the RIFF chunks to the data chunk and checks that
// its bytes are all there.
bool wav_complete(std::string_view b) {
  // The first chunk follows the 12 bytes of "RIFF", the overall size and "WAVE".
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = le32(b, at + 4);
    // The loop condition guarantees that the subtraction cannot go below zero. For a data chunk at
    // 36 that claims 1000 bytes, the file must have at least 1044; more may follow.
    if (b.substr(at, 4) == "data") return size <= b.size() - (at + 8);
    // RIFF chunks are padded to an even length, and the pad byte is not counted in the size: a
    // chunk of 5 bytes moves on by 8 + 5 + 1 = 14. Without the pad, each later header would be
    // read one byte off.
    at += 8 + static_cast<size_t>(size) + (size & 1u);
  }
  // No data chunk was found before the bytes ran out; the caller reports this as truncated too.
  return false;
}

// An Ogg stream cut short ends without its last page: the final page must be whole and carry the
// end-of-stream flag.
bool ogg_complete(std::string_view b) {
  const size_t last = b.rfind("OggS");
  // 27 bytes is the fixed part of an Ogg page header; the flags at 5 and the segment count at 26
  // may be read only after this check.
  if (last == std::string_view::npos || last + 27 > b.size()) return false;
  const auto flags = static_cast<unsigned char>(b[last + 5]);
  const size_t segments = static_cast<unsigned char>(b[last + 26]);
  if (last + 27 + segments > b.size()) return false;
  size_t body = 0;
  // The page's body length is the sum of its segment table. Three segments of 255, 255 and 40 give
  // 550, so that page takes 27 + 3 + 550 = 580 bytes and must end exactly where the file does;
  // bytes left over after it fail as well.
  for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(b[last + 27 + i]);
  return (flags & 0x04u) != 0 && last + 27 + segments + body == b.size();
}

}  // namespace

Result<AudioClip> read_audio_clip(std::string_view name, std::string_view bytes) {
  const std::string shown = "audio clip " + std::string(name);
  if (bytes.empty()) return Error(shown + ": empty file");
  // The container and its completeness are checked before libsndfile reads the file: it keeps
  // (leaks) the stream state of an Ogg file it fails to open, so a file cut short must not reach
  // it, and what it reads of any other kind is refused anyway.
  const bool riff =
      bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
  const bool ogg = bytes.substr(0, 4) == "OggS";
  if (!riff && !ogg) return Error(shown + ": neither WAV nor Ogg");
  if (riff ? !wav_complete(bytes) : !ogg_complete(bytes)) return Error(shown + ": truncated");
  MemoryFile file{bytes};
  SF_VIRTUAL_IO io{mem_length, mem_seek, mem_read, mem_write, mem_tell};
  SF_INFO info{};
  SNDFILE* snd = sf_open_virtual(&io, SFM_READ, &info, &file);
  // With no handle to ask, sf_strerror(nullptr) gives the reason of the last failed open.
  if (snd == nullptr) return Error(shown + ": " + sf_strerror(nullptr));
  // Opening has already filled info, so the handle can go at once and the refusals below have
  // nothing to release.
  sf_close(snd);
  const int major = info.format & SF_FORMAT_TYPEMASK;
  const bool wav = major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
  // The format libsndfile found must agree with the leading bytes checked above. WAVEX, the
  // extensible header, also counts as WAV.
  if (wav != riff || (!wav && major != SF_FORMAT_OGG))
    return Error(shown + ": neither WAV nor Ogg");
  // Also keeps the division below from meeting a sample rate of zero.
  if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) {
    return Error(shown + ": no samples");
  }
  AudioClip clip;
  clip.name = std::string(name);
  clip.channels = info.channels;
  clip.sample_rate = info.samplerate;
  clip.frames = info.frames;
  // Divided in double because a float cannot hold every large frame count exactly; 66150 frames at
  // 44100 Hz give 1.5 seconds.
  clip.length = static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
  return clip;
}

bool AudioClipAsset::accepts_extension(std::string_view ext) {
  return iequals_ascii(ext, "wav") || iequals_ascii(ext, "ogg");
}

std::unique_ptr<AudioClipAsset> AudioClipAsset::from_bytes(std::string name, std::string bytes) {
  Result<AudioClip> clip = read_audio_clip(name, bytes);
  if (!clip.ok()) {
    log::warning(clip.error().message);
    return nullptr;
  }
  return std::make_unique<AudioClipAsset>(
      std::move(name), std::make_shared<const AudioClip>(std::move(clip).value()));
}

// ---- Sources
// -------------------------------------------------------------------------------------

namespace {

// Counts from 1, so 0, the default in log entries and voices, is no source's number.
uint32_t next_source_id() {
  static uint32_t next = 0;
  return ++next;
}

}  // namespace

AudioSource::AudioSource() : id_(next_source_id()) {}

void AudioSource::on_create() {
  if (AudioMixer* m = AudioMixer::ensure()) m->add(this);
}

// Looks the mixer up instead of calling ensure(), so destroying a source never creates one.
void AudioSource::on_destroy() {
  if (World* w = World::current()) {
    if (auto* m = w->find_object_of_type<AudioMixer>(true)) m->remove(this);
  }
}

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
  // Compares pointers, not contents: another clip object with the same name still stops the
  // source.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::set_volume(float volume) {
  // Clamped before the comparison, so setting 1.5 on a source already at 1.0 is no change and logs
  // nothing.
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == volume_) return;
  volume_ = volume;
  // With presentation off the new volume is still kept; just the log entry is left out.
  if (presentation().enabled()) AudioLog::record(*this, AudioAction::Volume);
}

void AudioSource::play() {
  if (!clip_ || !presentation().enabled()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  AudioLog::record(*this, AudioAction::Play);
}

void AudioSource::stop() {
  if (!playing_ && !paused_) return;
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  AudioLog::record(*this, AudioAction::Stop);
}

// playing_ stays true while paused, so unpause only has to drop the flag and the clip goes on from
// the same time_.
void AudioSource::pause() {
  if (!is_playing()) return;
  paused_ = true;
  AudioLog::record(*this, AudioAction::Pause);
}

void AudioSource::unpause() {
  if (!paused_) return;
  paused_ = false;
  AudioLog::record(*this, AudioAction::Unpause);
}

void AudioSource::advance(float dt) {
  if (!is_playing() || dt <= 0.0f || !clip_) return;
  time_ += dt;
  const float length = clip_->length;
  // Reaching the length exactly already counts as the end.
  if (time_ < length) return;
  if (loop_ && length > 0.0f) {
    // The overshoot is kept, also across several rounds: in a 2 second clip, 1.9 + 0.3 goes on at
    // about 0.2. A looping clip of zero length takes the other branch, as fmod by zero gives no
    // number.
    time_ = std::fmod(time_, length);
  } else {
    // The clip has ended: the source stops by itself.
    playing_ = false;
    time_ = 0.0f;
  }
}

// ---- Mixer
// ---------------------------------------------------------------------------------------

AudioMixer* AudioMixer::ensure() {
  World* w = World::current();
  if (w == nullptr) return nullptr;
  if (auto* m = w->find_object_of_type<AudioMixer>(true)) return m;
  SceneObject* o = w->create_object("[Audio]");
  w->mark_persistent(o);
  return o->add_component<AudioMixer>();
}

// Both hooks capture this, so on_destroy must remove them before the mixer goes away.
void AudioMixer::on_create() {
  World& w = object().world();
  animate_hook_ = w.add_phase_hook(Phase::Animate, [this] { advance_all(); });
  end_hook_ = w.add_phase_hook(Phase::EndOfFrame, [this] { record(); });
}

void AudioMixer::on_destroy() {
  World& w = object().world();
  w.remove_phase_hook(animate_hook_);
  w.remove_phase_hook(end_hook_);
  sources_.clear();
}

void AudioMixer::remove(AudioSource* s) { std::erase(sources_, s); }

void AudioMixer::advance_all() {
  const float dt = object().world().time().unscaled_delta();
  for (AudioSource* s : sources_) s->advance(dt);
}

// A frame without audible sources is recorded too, with no voices, so silence takes up a place in
// the log.
void AudioMixer::record() {
  AudioMixFrame frame;
  frame.frame = object().world().time().frame_count();
  for (AudioSource* s : sources_) {
    if (s->is_playing()) frame.voices.push_back({s->id(), s->clip(), s->time(), s->volume()});
  }
  AudioLog::record_frame(std::move(frame));
}

// ---- The log ---------------------------------------------------------------------------------

namespace {

// The calls, in a ring of kMaxEntries made once: recording a call copies into its slot and
// allocates nothing.
struct CallRing {
  // Empty until the first call is recorded; `first` is the index of the oldest entry and `size`
  // the number in use.
  std::vector<AudioLogEntry> slots;
  size_t first = 0;
  size_t size = 0;
};

CallRing& audio_calls() {
  static CallRing ring;
  return ring;
}

std::deque<AudioMixFrame>& mix_frames() {
  static std::deque<AudioMixFrame> frames;
  return frames;
}

}  // namespace

std::string_view audio_action_name(AudioAction a) {
  switch (a) {
    case AudioAction::Play:
      return "play";
    case AudioAction::Stop:
      return "stop";
    case AudioAction::Pause:
      return "pause";
    case AudioAction::Unpause:
      return "unpause";
    case AudioAction::Volume:
      return "volume";
  }
  return "?";
}

// Returns a reference, hence the static empty string for an entry without a clip; otherwise it is
// valid as long as the clip is.
const std::string& AudioLogEntry::clip_name() const {
  static const std::string none;
  return clip ? clip->name : none;
}

float AudioMixFrame::gain_of(std::string_view clip) const {
  for (const AudioVoice& v : voices) {
    if (v.clip && v.clip->name == clip) return v.gain;
  }
  // Negative, since 0 is the gain of a clip playing at volume zero.
  return -1.0f;
}

void AudioLog::record(const AudioSource& source, AudioAction action) {
  CallRing& ring = audio_calls();
  if (ring.slots.empty()) ring.slots.resize(kMaxEntries);
  AudioLogEntry* slot;
  if (ring.size < kMaxEntries) {
    // With first 0 and size 10 this is slot 10. Once all 4096 are in use, the new entry takes slot
    // 0 and first becomes 1, so entries() reads from slot 1 round to slot 0, the newest.
    slot = &ring.slots[(ring.first + ring.size++) % kMaxEntries];
  } else {
    slot = &ring.slots[ring.first];  // the oldest goes
    ring.first = (ring.first + 1) % kMaxEntries;
  }
  World* w = World::current();
  // Slots are reused, so every field has to be assigned; one left out would show the value of an
  // older call.
  slot->frame = w ? w->time().frame_count() : 0;
  slot->source = source.id();
  slot->clip = source.clip();
  slot->action = action;
  slot->volume = source.volume();
  slot->loop = source.loop();
}

std::vector<AudioLogEntry> AudioLog::entries() {
  const CallRing& ring = audio_calls();
  std::vector<AudioLogEntry> out;
  out.reserve(ring.size);
  for (size_t i = 0; i < ring.size; ++i) out.push_back(ring.slots[(ring.first + i) % kMaxEntries]);
  return out;
}

const std::deque<AudioMixFrame>& AudioLog::frames() { return mix_frames(); }

void AudioLog::record_frame(AudioMixFrame frame) {
  std::deque<AudioMixFrame>& f = mix_frames();
  if (f.size() >= kMaxFrames) f.pop_front();
  f.push_back(std::move(frame));
}

void AudioLog::clear() {
  CallRing& ring = audio_calls();
  // Lets go of the clips, which the kept slots would otherwise hold alive. The slots stay
  // allocated for the next calls.
  for (AudioLogEntry& e : ring.slots) e.clip.reset();
  ring.first = 0;
  ring.size = 0;
  mix_frames().clear();
}

std::vector<std::string> AudioLog::calls() {
  std::vector<std::string> out;
  for (const AudioLogEntry& e : entries()) {
    std::string line = std::string(audio_action_name(e.action)) + " " + e.clip_name();
    if (e.action == AudioAction::Volume) line += " " + format("{0}", e.volume);
    out.push_back(std::move(line));
  }
  return out;
}

// Gives bare clip names, without the action word or the volume.
std::vector<std::string> AudioLog::calls(AudioAction only) {
  std::vector<std::string> out;
  for (const AudioLogEntry& e : entries()) {
    if (e.action == only) out.push_back(e.clip_name());
  }
  return out;
}

// ---- Copier ----

// A source's copy holds the same clip at the same volume and loop flag, stopped, with a number of
// its own; taking the volume is no change of a source, so nothing is logged.
struct AudioSourceCopier {
  static void copy(const AudioSource& from, AudioSource& to) {
    to.clip_ = from.clip_;
    to.volume_ = from.volume_;
    to.loop_ = from.loop_;
  }
};

namespace {
// Registers the copier during static initialisation; the constant exists only to run the call.
const bool kAudioSourceCopier = ComponentCopiers::add<AudioSource>(AudioSourceCopier::copy);
}  // namespace

}  // namespace engine
