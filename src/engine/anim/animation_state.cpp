#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/anim/anim_log.h"
#include "engine/base/log.h"

namespace engine::anim {

namespace {

// An allocator for the track entries: a battle's units start a clip many times a second, and
// each start makes an entry shared by the track and its callbacks. Freed single blocks go on a
// per-thread list of their size and the next entry takes one from there instead of the heap.
template <size_t Size>
struct BlockList {
  struct Node {
    Node* next;
  };
  Node* head = nullptr;
  // Set when the thread's list has gone: entries freed later (by objects that outlive it) go
  // straight back to the heap.
  static inline thread_local bool gone = false;
  ~BlockList() {
    gone = true;
    while (head != nullptr) {
      Node* n = head;
      head = n->next;
      ::operator delete(n);
    }
  }
  static BlockList& mine() {
    thread_local BlockList list;
    return list;
  }
};

template <class T>
struct RecycledBlocks {
  using value_type = T;
  static constexpr size_t kSize = sizeof(T) < sizeof(void*) ? sizeof(void*) : sizeof(T);
  static_assert(alignof(T) <= alignof(std::max_align_t));
  RecycledBlocks() = default;
  template <class U>
  RecycledBlocks(const RecycledBlocks<U>&) {}
  T* allocate(size_t n) {
    if (n == 1 && !BlockList<kSize>::gone) {
      auto& list = BlockList<kSize>::mine();
      if (auto* node = list.head) {
        list.head = node->next;
        return reinterpret_cast<T*>(node);
      }
      return static_cast<T*>(::operator new(kSize));
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) {
    if (n == 1 && !BlockList<kSize>::gone) {
      auto& list = BlockList<kSize>::mine();
      auto* node = reinterpret_cast<typename BlockList<kSize>::Node*>(p);
      node->next = list.head;
      list.head = node;
      return;
    }
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const RecycledBlocks<U>&) const {
    return true;
  }
};

std::string_view kind_name(int k) {
  static constexpr std::string_view names[] = {"start", "interrupt", "end", "complete", "event"};
  return names[k];
}

// Moves an animation position by d without firing anything (a mixing-out entry's pose).
void move_position(float& pos, float d, float duration, bool loop) {
  if (duration <= 0) {
    pos = 0;
    return;
  }
  pos += d;
  if (!loop) {
    pos = std::min(pos, duration);
  } else {
    while (pos >= duration) pos -= duration;
  }
}

// The index of a timeline's slot: the one validation resolved, else found by name.
int slot_of(const SkeletonData& data, const SlotTimeline& tl) {
  const int i = tl.slot_index;
  return i >= 0 && static_cast<size_t>(i) < data.slots.size() ? i : data.find_slot(tl.slot);
}

// The slot keys of an animation up to time t (the bones are posed by the skeleton).
void apply_slots(Skeleton& s, const AnimationData& a, float t) {
  const SkeletonData& data = s.data();
  for (const SlotTimeline& tl : a.slots) {
    const int i = slot_of(data, tl);
    if (i < 0) continue;
    Slot& slot = s.slots()[static_cast<size_t>(i)];
    for (const SlotKey& k : tl.keys) {
      if (k.time > t) break;
      if (k.attachment) slot.attachment = *k.attachment;
      if (k.color) slot.color = k.color->color();
    }
  }
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::make_entry(int track, const AnimationData* a,
                                                       bool loop) {
  auto e = std::allocate_shared<TrackEntry>(RecycledBlocks<TrackEntry>{});
  e->animation_ = a;
  e->has_events_ = !a->events.empty();
  e->keys_slots_ = !a->slots.empty();
  e->duration_ = a->duration;
  e->track_ = track;
  e->loop = loop;
  e->mix_duration = default_mix;
  return e;
}

TrackEntry* AnimationState::set_animation(int track, std::string_view name, bool loop) {
  const AnimationData* a = data_ ? data_->find_animation(name) : nullptr;
  if (!a || track < 0) {
    AnimLog::record(log_name, "set_animation", name);
    log::error("AnimationState " + log_name + ": no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  return set_animation(track, *a, loop);
}

TrackEntry* AnimationState::set_animation(int track, const AnimationData& animation, bool loop) {
  assert(data_ && !data_->animations.empty() && &animation >= data_->animations.data() &&
         &animation < data_->animations.data() + data_->animations.size());
  AnimLog::record(log_name, "set_animation", animation.name);
  if (track < 0) {
    log::error("AnimationState " + log_name + ": no animation \"" + animation.name + "\"");
    return nullptr;
  }
  // The entry is handed to its track, not copied: replace holds it while it raises.
  std::shared_ptr<TrackEntry> e = make_entry(track, &animation, loop);
  TrackEntry* entry = e.get();
  replace(track, std::move(e), false);
  return entry;
}

TrackEntry* AnimationState::add_animation(int track, std::string_view name, bool loop,
                                          float delay) {
  const AnimationData* a = data_ ? data_->find_animation(name) : nullptr;
  AnimLog::record(log_name, "add_animation", name);
  if (!a || track < 0) {
    log::error("AnimationState " + log_name + ": no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  TrackEntry* last = current(track);
  std::shared_ptr<TrackEntry> e = make_entry(track, a, loop);
  if (!last) {
    TrackEntry* entry = e.get();
    replace(track, std::move(e), false);
    return entry;
  }
  while (last->next_) last = last->next_.get();
  if (delay <= 0) {
    const float d = last->animation_->duration;
    float end = d;
    if (last->loop && d > 0) end = d * (std::floor(last->track_time_ / d) + 1);
    delay = std::max(0.0f, end - e->mix_duration);
  }
  e->delay = delay;
  last->next_ = e;
  refresh_plain();
  return e.get();
}

void AnimationState::clear_track(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
  std::shared_ptr<TrackEntry> old = std::move(tracks_[static_cast<size_t>(track)]);
  AnimLog::record(log_name, "clear", old->animation_->name);
  old->next_.reset();
  old->mixing_from_.reset();
  refresh_plain();
  emit(Kind::End, old, nullptr, false);
}

void AnimationState::reset() {
  time_scale = 1;
  default_mix = 0;
  tracks_.clear();
  plain_ = false;
  pending_.clear();
}

void AnimationState::clear_tracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) clear_track(static_cast<int>(i));
}

TrackEntry* AnimationState::current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].get();
}

void AnimationState::replace(int track, std::shared_ptr<TrackEntry> entry, bool queued) {
  tracks_.grow(static_cast<size_t>(track) + 1);
  std::shared_ptr<TrackEntry> old = std::move(tracks_[track]);
  tracks_[track] = entry;
  if (old) {
    old->next_.reset();
    old->mixing_from_.reset();
    entry->mixing_from_ = old;
  }
  refresh_plain();
  if (old) {
    emit(Kind::Interrupt, old, nullptr, queued);
    emit(Kind::End, old, nullptr, queued);
  }
  emit(Kind::Start, entry, nullptr, queued);
}

void AnimationState::refresh_plain() {
  const TrackEntry* e = tracks_.size() == 1 ? tracks_.first() : nullptr;
  plain_ = e != nullptr && !e->next_ && !e->mixing_from_ && e->duration_ > 0 && !e->has_events_ &&
           !e->keys_slots_;
}

void AnimationState::advance_track(size_t track, float sdt) {
  // The entries are looked at through the track's own pointers; only a hand-over to the next
  // entry, which replaces the track's entry, holds them by copies while it runs.
  for (;;) {
    const std::shared_ptr<TrackEntry>& current = tracks_[track];
    TrackEntry* e = current.get();
    const float scale = std::max(0.0f, e->time_scale);
    const float d = sdt * scale;
    const TrackEntry* following = e->next_.get();
    if (following && following->delay - e->track_time_ <= d) {
      const std::shared_ptr<TrackEntry> held = current;
      std::shared_ptr<TrackEntry> next = e->next_;
      const float used = std::max(0.0f, next->delay - e->track_time_);
      advance_entry(held, used);
      sdt = scale > 0 ? std::max(0.0f, sdt - used / scale) : sdt;
      e->next_.reset();
      replace(static_cast<int>(track), std::move(next), true);
      continue;
    }
    advance_entry(current, d);
    refresh_plain();  // a mix may have ended
    return;
  }
}

bool AnimationState::quiet_first_step(float sdt) {
  if (tracks_.size() != 1) return false;
  TrackEntry* e = tracks_.first();
  if (e == nullptr || !e->mixing_from_ || !(e->mix_duration <= 0) || e->next_ ||
      e->duration_ <= 0 || e->has_events_ || e->keys_slots_)
    return false;
  // A step that completes the entry queues its completion: the full update's.
  const float d = sdt * std::max(0.0f, e->time_scale);
  if ((e->loop || !e->completed_) && e->pos_ + d >= e->duration_) return false;
  // advance_track's step of this entry, in its order: the mix, which a mix_duration of no length
  // ends in its first step, then the entry's own times; plain_step moves them by the same d.
  advance_mixing_out(*e, d);
  plain_step(*e, sdt);
  refresh_plain();
  return true;
}

void AnimationState::update_tracks_after_first(float sdt) {
  for (size_t i = 1; i < tracks_.size(); ++i) {
    TrackEntry* e = tracks_[i].get();
    if (e != nullptr && !quiet_step(*e, sdt)) advance_track(i, sdt);
  }
}

void AnimationState::apply_tracks_after_first(Skeleton& skeleton, PoseLayer* layers) const {
  for (size_t i = 1; i < tracks_.size(); ++i) record_layer(skeleton, tracks_[i].get(), layers[i]);
}

void AnimationState::advance_mixing_out(TrackEntry& e, float d) {
  TrackEntry& from = *e.mixing_from_;
  const float fd = d / std::max(1e-6f, e.time_scale) * std::max(0.0f, from.time_scale);
  from.track_time_ += fd;
  move_position(from.pos_, fd, from.duration_, from.loop);
  e.mix_time_ += d;
  if (e.mix_duration <= 0 || e.mix_time_ >= e.mix_duration) e.mixing_from_.reset();
}

void AnimationState::fire_events(const std::shared_ptr<TrackEntry>& e, float from, float to) {
  for (const EventData& ev : e->animation_->events) {
    if (ev.time > from && ev.time <= to) emit(Kind::Event, e, &ev, true);
  }
}

void AnimationState::advance_entry(const std::shared_ptr<TrackEntry>& ep, float d) {
  // Most steps move an entry within its animation with no event in the window: that path makes
  // no call.
  TrackEntry& e = *ep;
  if (e.mixing_from_) advance_mixing_out(e, d);
  e.track_time_ += d;
  const float dur = e.duration_;
  const bool events = e.has_events_;
  if (dur <= 0) {
    if (e.last_ < 0 && events) fire_events(ep, e.last_, 0);
    e.last_ = 0;
    e.pos_ = 0;
    if (!e.completed_) {
      e.completed_ = true;
      emit(Kind::Complete, ep, nullptr, true);
    }
    return;
  }
  if (!e.loop) {
    if (e.completed_) return;
    const float now = e.pos_ + d;
    if (now >= dur) {
      if (events) fire_events(ep, e.last_, dur);
      e.pos_ = e.last_ = dur;
      e.completed_ = true;
      emit(Kind::Complete, ep, nullptr, true);
    } else {
      if (events) fire_events(ep, e.last_, now);
      e.pos_ = e.last_ = now;
    }
    return;
  }
  float t = e.pos_ + d;
  float last = e.last_;
  while (t >= dur) {
    if (events) fire_events(ep, last, dur);
    e.completed_ = true;
    emit(Kind::Complete, ep, nullptr, true);
    t -= dur;
    last = -1;  // events at 0 fire again after a wrap
  }
  if (events) fire_events(ep, last, t);
  e.pos_ = e.last_ = t;
}

void AnimationState::apply_mix_and_slots(Skeleton& skeleton, const TrackEntry& e, PoseLayer& l) {
  const TrackEntry* from = e.mixing_from_.get();
  if (from != nullptr && e.mix_duration > 0) {
    l.alpha = std::clamp(e.mix_time_ / e.mix_duration, 0.0f, 1.0f);
    l.mixing_from = from->animation_;
    l.from_time = from->pos_;
    if (!from->animation_->slots.empty()) apply_slots(skeleton, *from->animation_, from->pos_);
  }
  if (!e.animation_->slots.empty()) apply_slots(skeleton, *e.animation_, e.pos_);
}

void AnimationState::emit(Kind kind, const std::shared_ptr<TrackEntry>& e, const EventData* ev,
                          bool queued) {
  if (queued) {
    pending_.push_back({kind, e, ev});
  } else if (heard(kind, *e)) {
    raise(kind, e, ev);
  }
}

bool AnimationState::heard(Kind kind, const TrackEntry& e) const {
  if (AnimLog::enabled()) return true;
  switch (kind) {
    case Kind::Start:
      return e.on_start.listed() || on_start.listed();
    case Kind::Interrupt:
      return e.on_interrupt.listed() || on_interrupt.listed();
    case Kind::End:
      return e.on_end.listed() || on_end.listed();
    case Kind::Complete:
      return e.on_complete.listed() || on_complete.listed();
    case Kind::Event:
      return e.on_event.listed() || on_event.listed();
  }
  return true;
}

void AnimationState::raise(Kind kind, const std::shared_ptr<TrackEntry>& e, const EventData* ev) {
  // The record's texts are looked up only while the log records (a battle raises many callbacks).
  if (AnimLog::enabled())
    AnimLog::record(log_name, kind_name(static_cast<int>(kind)), e->animation_->name,
                    ev ? std::string_view(ev->name) : std::string_view());
  TrackEntry* p = e.get();
  switch (kind) {
    case Kind::Start:
      p->on_start.raise(p);
      on_start.raise(p);
      break;
    case Kind::Interrupt:
      p->on_interrupt.raise(p);
      on_interrupt.raise(p);
      break;
    case Kind::End:
      p->on_end.raise(p);
      on_end.raise(p);
      break;
    case Kind::Complete:
      p->on_complete.raise(p);
      on_complete.raise(p);
      break;
    case Kind::Event:
      p->on_event.raise(p, *ev);
      on_event.raise(p, *ev);
      break;
  }
}

void AnimationState::raise_queued() {
  // The callbacks may queue more, and may call raise_pending again: the list raised here is the
  // one queued so far, in a vector whose capacity comes back for the next call.
  std::vector<Pending> now = std::move(raising_);
  now.clear();
  now.swap(pending_);
  for (const Pending& p : now) raise(p.kind, p.entry, p.event);
  now.clear();
  if (now.capacity() > raising_.capacity()) raising_ = std::move(now);
}

void AnimationState::advance(float dt, Skeleton& skeleton) {
  update(dt);
  apply(skeleton);
  raise_pending();
  skeleton.update_world_transform();
}

}  // namespace engine::anim
