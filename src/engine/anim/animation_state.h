#pragma once
// Animation tracks over one skeleton data, advanced only by advance()/update(dt): a track plays
// one entry at a time, with entries queued behind it, and mixes out of the previous entry.
//
// Rules of an update(dt), track by track in index order:
//   1. An entry's track time grows by dt x the state's time scale x the entry's time scale. A
//      queued entry starts when the current one's track time reaches its delay (add_animation
//      fixes a delay <= 0 as the current entry's end minus the mix; for a looping entry the end
//      of the loop in which it is queued); the time left over goes on in the new entry, so one
//      update of T and many summing to T give the same callbacks in the same order.
//   2. Animation time wraps when looping, else stops at the duration: a finished entry holds its
//      pose. Time scale 0 holds the first frame.
//   3. An event at t fires in the update where last < t <= now; "last" starts at -1, so events at
//      0 fire on the first update after the set, even one of 0.
//   4. A non-looping entry completes once, when its animation time first reaches the duration; a
//      looping one at each wrap. Within one update: events before the end, the completion, then
//      the events after the wrap. A zero-length animation completes once.
//   5. An entry mixing out fires neither events nor completion; mixing only blends poses.
//   6. set_animation raises interrupt and end of the old entry and start of the new one at once;
//      the new entry advances from the next update on (also when set from a callback).
//   7. update() only queues its callbacks; raise_pending() raises them in order, the entry's own
//      signal before the state's. Components pose the skeleton (apply) and run their
//      post-local-pose hook before raising, and compute world transforms after.
// An unknown animation name gives nullptr and a logged error.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/signal.h"

namespace engine::anim {

class AnimationState;

class TrackEntry {
 public:
  // Provided, so that an entry made (a clip start) is not zeroed before its fields take their
  // initializers: every field has one.
  TrackEntry() {}  // NOLINT(modernize-use-equals-default): "= default" zeroes it first
  const AnimationData& animation() const { return *animation_; }
  int track_index() const { return track_; }

  bool loop = false;
  // For a queued entry: the previous entry's track time at which this one starts.
  float delay = 0;
  float time_scale = 1;
  // The time over which this entry blends in from the one it replaced (0: at once).
  float mix_duration = 0;

  float track_time() const { return track_time_; }
  // The time within the animation: within the current loop when looping, else at most the
  // duration.
  float animation_time() const { return pos_; }
  float mix_time() const { return mix_time_; }
  // A non-looping entry that reached its end (a looping one that wrapped at least once).
  bool is_complete() const { return completed_; }
  const TrackEntry* mixing_from() const { return mixing_from_.get(); }
  TrackEntry* next() const { return next_.get(); }

 private:
  // The times and links each update reads come first, next to the public settings, the signals
  // after them.
  friend class AnimationState;
  const AnimationData* animation_ = nullptr;
  int track_ = 0;
  float track_time_ = 0, pos_ = 0, last_ = -1, mix_time_ = 0;
  bool completed_ = false;
  // Of the animation, which never changes for an entry: read by each quiet step and apply
  // without reaching the animation.
  bool has_events_ = false, keys_slots_ = false;
  float duration_ = 0;
  std::shared_ptr<TrackEntry> mixing_from_;
  std::shared_ptr<TrackEntry> next_;

 public:
  Signal<TrackEntry*> on_start, on_interrupt, on_end, on_complete;
  Signal<TrackEntry*, EventData> on_event;
};

// Aligned to a cache line, which holds what a quiet step reads (the time scale, the plain flag,
// the data, the queue of callbacks and track 0's entry): a unit's step then reads one line of it.
class alignas(64) AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // The first of the fields each update reads (below).
  float time_scale = 1;

 private:
  // The tracks by index: the first ones held in the state itself (a unit plays on track 0), so
  // that an update reaches the entry without going through a separate buffer.
  class TrackList {
   public:
    size_t size() const { return size_; }
    // Track 0's entry, held in place (nullptr while the list is empty).
    TrackEntry* first() const { return inline_[0].get(); }
    std::shared_ptr<TrackEntry>& operator[](size_t i) {
      return i < kInline ? inline_[i] : more_[i - kInline];
    }
    const std::shared_ptr<TrackEntry>& operator[](size_t i) const {
      return i < kInline ? inline_[i] : more_[i - kInline];
    }
    // Grows to n tracks (never shrinks); the tracks held in place never move.
    void grow(size_t n) {
      if (n <= size_) return;
      if (n > kInline) more_.resize(n - kInline);
      size_ = n;
    }
    // No tracks, as a new list.
    void clear() {
      for (std::shared_ptr<TrackEntry>& e : inline_) e.reset();
      more_.clear();
      size_ = 0;
    }

   private:
    static constexpr size_t kInline = 2;
    std::shared_ptr<TrackEntry> inline_[kInline];
    std::vector<std::shared_ptr<TrackEntry>> more_;
    size_t size_ = 0;
  };
  // The fields a quiet step reads, together in the first line:
  // Track 0 is the only track, and its entry has nothing queued behind it, mixes with nothing,
  // has a positive length and neither events nor slot keys: most steps of a unit. Its update
  // and apply then look at the entry's times alone.
  bool plain_ = false;
  std::shared_ptr<const SkeletonData> data_;
  // The callbacks update() queued for raise_pending.
  struct Pending;
  std::vector<Pending> pending_;
  TrackList tracks_;

 public:
  // The mix_duration new entries start with.
  float default_mix = 0;
  // The owner's name in the AnimLog.
  std::string log_name;

  TrackEntry* set_animation(int track, std::string_view name, bool loop);
  // The same for an animation of this state's skeleton data, found beforehand (the entry and its
  // queued events point into it; a temporary cannot be given).
  TrackEntry* set_animation(int track, const AnimationData& animation, bool loop);
  TrackEntry* set_animation(int track, AnimationData&& animation, bool loop) = delete;
  TrackEntry* add_animation(int track, std::string_view name, bool loop, float delay);
  // Ends the track's entry (end raised at once) and drops its queue.
  void clear_track(int track);
  // Back to what a new state of the same data is: no tracks, nothing queued, the time scale and
  // default mix of a new one. Its listeners stay; the entries go without a callback, as they go
  // with a state destroyed.
  void reset();
  // Whether the only listeners are the callables of these connections, one on on_event and one
  // on on_complete.
  bool listened_only_by(Connection event, Connection complete) const {
    return !on_start.listed() && !on_interrupt.listed() && !on_end.listed() &&
           on_event.holds_only(event) && on_complete.holds_only(complete);
  }
  const SkeletonData* data() const { return data_.get(); }
  void clear_tracks();

  TrackEntry* current(int track) const;
  int track_count() const { return static_cast<int>(tracks_.size()); }

  // Advances the times and queues the callbacks (rules above). Every unit calls it each step,
  // and most steps of an entry are quiet ones, taken here without a call (forced inline: the
  // compiler keeps it out of line otherwise).
  [[gnu::always_inline]] void update(float dt) {
    const float sdt = std::max(0.0f, dt * time_scale);
    // An update only queues callbacks, so no track is added while it runs. Track 0 (a unit's
    // only one) is reached directly, the others out of line.
    if (plain_) {
      if (!plain_step(*tracks_.first(), sdt)) advance_track(0, sdt);
      return;
    }
    const size_t n = tracks_.size();
    if (n == 0) return;
    if (TrackEntry* e = tracks_.first(); e != nullptr && !quiet_step(*e, sdt))
      advance_track(0, sdt);
    if (n > 1) update_tracks_after_first(sdt);
  }
  // update for a quiet step: true when done; false, having changed nothing, for every other step.
  // A step of a plain state makes no call; the first step of an entry set with no mix over another
  // (a unit's every clip start) is tried out of line (quiet_first_step). The pose is the caller's
  // to take (apply_and_take gives what quiet_advance would have given) before anything reads or
  // writes the skeleton or changes this state.
  [[gnu::always_inline]] bool quiet_update(float dt) {
    const float sdt = std::max(0.0f, dt * time_scale);
    if (plain_) return plain_step(*tracks_.first(), sdt);
    return quiet_first_step(sdt);
  }
  // update and apply_and_take in one for a quiet step of a plain state whose skeleton takes the
  // pose in place (Skeleton::takes_in_place): true when done; false, having changed nothing, for
  // every other step. It makes no call.
  [[gnu::always_inline]] bool quiet_advance(float dt, Skeleton& skeleton) {
    if (!plain_ || !skeleton.takes_in_place(data_, 1)) return false;
    TrackEntry& e = *tracks_.first();
    if (!plain_step(e, std::max(0.0f, dt * time_scale))) return false;
    record_plain_layer(e, *skeleton.take_in_place());
    return true;
  }
  // Poses the skeleton: bones from their setup pose, then every track's animation, blending a
  // mixing entry's pose into the one it replaces. The bones' pose is recorded as it is asked for
  // now (entries started later do not change it) and computed when first read
  // (Skeleton::defer_pose); the slots are set at once.
  // Every unit calls it each step: forced inline (the compiler keeps it out of line otherwise, and
  // the call with its saved registers costs about as much as the recording), with a track that
  // mixes or keys slots taken out of line.
  [[gnu::always_inline]] void apply(Skeleton& skeleton) const { pose(skeleton, false); }
  // apply, then the skeleton's update_world_transform, for a caller that runs nothing between
  // them: the world transform's source is the pose recorded (Skeleton::defer_pose_and_take).
  [[gnu::always_inline]] void apply_and_take(Skeleton& skeleton) const { pose(skeleton, true); }
  // Whether update() queued callbacks that raise_pending has still to raise.
  bool has_pending() const { return !pending_.empty(); }
  // Raises the callbacks update() queued, in order (most updates queue none).
  void raise_pending() {
    if (!pending_.empty()) raise_queued();
  }
  // update, apply, raise_pending and the world transform.
  void advance(float dt, Skeleton& skeleton);

 private:
  enum class Kind { Start, Interrupt, End, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    const EventData* event;  // an event of the entry's animation, in the skeleton data
  };

  std::shared_ptr<TrackEntry> make_entry(int track, const AnimationData* a, bool loop);
  void replace(int track, std::shared_ptr<TrackEntry> entry, bool queued);
  // A step of an entry that hands over to no queued entry, mixes with nothing, has a positive
  // length and no events (the entry of a plain state, plain_): its track time and position move
  // as advance_track would move them. Returns false, having changed nothing, for a step that
  // completes the entry.
  // Forced inline: every quiet step takes it (the compiler keeps it out of line otherwise).
  [[gnu::always_inline]] static bool plain_step(TrackEntry& e, float sdt) {
    const float d = sdt * std::max(0.0f, e.time_scale);
    if (!e.loop && e.completed_) {
      e.track_time_ += d;  // a finished entry holds its pose
      return true;
    }
    const float now = e.pos_ + d;
    if (now >= e.duration_) return false;
    e.track_time_ += d;
    e.pos_ = e.last_ = now;
    return true;
  }
  // The step update takes for track 0's entry, the only track, when that entry mixes out of
  // another with no mix and would step as a plain one: the mix ends at once (the entry mixed out
  // of moves and is let go) and the state is plain again. False, having changed nothing, for
  // every other step.
  bool quiet_first_step(float sdt);
  // plain_step for any entry: false, having changed nothing, for an entry that mixes, has no
  // length, hands over in this step, or has events and is not a finished one holding its pose.
  static bool quiet_step(TrackEntry& e, float sdt) {
    if (e.mixing_from_ || e.duration_ <= 0) return false;
    if (e.next_ && e.next_->delay - e.track_time_ <= sdt * std::max(0.0f, e.time_scale))
      return false;
    if (e.has_events_ && (e.loop || !e.completed_)) return false;
    return plain_step(e, sdt);
  }
  // Sets plain_ from the tracks as they are now. Every change of the tracks, of track 0's entry
  // or of its queue and mix calls it before raising anything, so that a callback finds it set.
  void refresh_plain();
  void advance_track(size_t track, float dt);
  // apply, taking the pose as the world transform's source too when `take` is set.
  [[gnu::always_inline]] void pose(Skeleton& skeleton, bool take) const {
    // The bones are posed from the layers when first read; the slots, which the layers do not
    // touch, at once. Every track has its layer, an empty track one of no animation; track 0's
    // is recorded here, the others' out of line.
    if (plain_) {
      PoseLayer* l = take ? skeleton.defer_pose_and_take(data_, 1) : skeleton.defer_pose(data_, 1);
      record_plain_layer(*tracks_.first(), *l);
      return;
    }
    const size_t n = tracks_.size();
    PoseLayer* layers =
        take ? skeleton.defer_pose_and_take(data_, n) : skeleton.defer_pose(data_, n);
    if (n == 0) return;
    record_layer(skeleton, tracks_.first(), layers[0]);
    if (n > 1) apply_tracks_after_first(skeleton, layers);
  }
  // update's and apply's steps of the tracks after track 0.
  void update_tracks_after_first(float sdt);
  void apply_tracks_after_first(Skeleton& skeleton, PoseLayer* layers) const;
  // A track's layer in the pose apply records.
  [[gnu::always_inline]] static void record_layer(Skeleton& skeleton, const TrackEntry* e,
                                                  PoseLayer& l) {
    if (e == nullptr) {
      l = PoseLayer{};
      return;
    }
    record_plain_layer(*e, l);
    if (e->mixing_from_ || e->keys_slots_) apply_mix_and_slots(skeleton, *e, l);
  }
  // The layer of an entry at its time, blended in fully and mixing with nothing.
  [[gnu::always_inline]] static void record_plain_layer(const TrackEntry& e, PoseLayer& l) {
    l.animation = e.animation_;
    l.time = e.pos_;
    l.alpha = 1;
    l.mixing_from = nullptr;
    l.from_time = 0;
  }
  // A track's layer when it mixes or keys slots (most steps of a unit do neither): the mix, then
  // the slots of the animation mixing out before those of the entry's own.
  static void apply_mix_and_slots(Skeleton& skeleton, const TrackEntry& e, PoseLayer& l);
  void advance_entry(const std::shared_ptr<TrackEntry>& e, float d);
  // The step of the entry e mixes out of: its pose only.
  void advance_mixing_out(TrackEntry& e, float d);
  // Queues the entry's events at times in (from, to].
  void fire_events(const std::shared_ptr<TrackEntry>& e, float from, float to);
  void raise_queued();
  void raise(Kind kind, const std::shared_ptr<TrackEntry>& e, const EventData* ev);
  // Queues the callback, or raises it at once when raising calls anything: a clip start raises
  // three, which a unit's state and its entries mostly do not listen to.
  void emit(Kind kind, const std::shared_ptr<TrackEntry>& e, const EventData* ev, bool queued);
  // Whether raising kind for e now calls anything: a listener of the entry's or of this state's
  // signal of that kind, or the log.
  bool heard(Kind kind, const TrackEntry& e) const;

  std::vector<Pending> raising_;  // raise_pending's spare list, kept for its capacity

 public:
  // Declared after the fields each update reads, so that those sit together.
  Signal<TrackEntry*> on_start, on_interrupt, on_end, on_complete;
  Signal<TrackEntry*, EventData> on_event;
};

}  // namespace engine::anim
