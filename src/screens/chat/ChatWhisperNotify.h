#pragma once
// The whisper banner of the lobby's screens: for each queued whisper sender, in order, it fades
// and slides in from its start marker over 0.5 s, and 2 s after that began fades and slides back
// out over 0.5 s; the next sender follows 2.5 s after the one before. A whisper during a run starts
// nothing new (the run picks the nickname up); hiding the banner stops it where it is; with the
// whisper-notice option off a whisper starts nothing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"

class ChatWhisperNotify : public engine::Component {
 public:
  static constexpr const char* kTextKey = "ui_localize_personal_massage_alram";
  static constexpr float kSlideSeconds = 0.5f, kShowSeconds = 2.0f, kGapSeconds = 0.5f;

  // Raised by the chat state after it queued a whisper sender.
  static engine::Signal<>& OnWhisper();
  // Raised as a banner begins to slide in for a sender, with the text it shows: what a player
  // reads of a whisper in the lobby, for a watcher that cannot look at every frame.
  static inline engine::Signal<std::string> OnShown;

  engine::Ref<LocalizeString> m_whisperName;
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::SceneObject> m_startPosition;

  void HandleWhisper();
  bool IsRunning() const { return running_.running(); }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Sequence CoShowWhispers();
  void Slide(bool in);
  engine::SequenceHandle running_;
};
