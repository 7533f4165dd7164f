/*
 * Drains the chat logger's queue of whisper senders into one banner, a name at a time, from a
 * single coroutine. Enabling the component starts that coroutine at once, so names already waiting
 * in the queue are shown then. Later the whisper signal starts it again once it has run dry. The
 * tweens move the banner by themselves while the coroutine only waits, so its waits must not be
 * shorter than a slide.
 */
#include "screens/chat/ChatWhisperNotify.h"

#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "content/chat/ChatHooks.h"
#include "content/chat/ChatServerManager.h"
#include "engine/tween/tween.h"
#include "model/DataStorage/Option_Game.h"
#include "ui/helpers/RichText.h"

engine::Signal<>& ChatWhisperNotify::OnWhisper() { return ChatHooks::OnWhisper; }

void ChatWhisperNotify::on_enable() {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = 0.0f;
  // Removing before adding keeps the handler subscribed once, even if enabling ever runs twice
  // without a disable between.
  OnWhisper().remove(this, &ChatWhisperNotify::HandleWhisper);
  OnWhisper().add(this, &ChatWhisperNotify::HandleWhisper);
  running_ = start(CoShowWhispers(), "ChatWhisperNotify::Show");
}

void ChatWhisperNotify::on_disable() {
  OnWhisper().remove(this, &ChatWhisperNotify::HandleWhisper);
  running_.stop();
  running_ = {};
  // Slide starts one tween targeted at the canvas group and one at the object, so both targets
  // have to be killed.
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) engine::tween::kill(group);
  engine::tween::kill(&object());
}

void ChatWhisperNotify::HandleWhisper() {
  if (!DataStorage::Option_Game::LoadWhisperNotice() || running_.running()) return;
  running_ = start(CoShowWhispers(), "ChatWhisperNotify::Show");
}

// Fades the banner's opacity and slides its object between the start marker and (0, 0, 0),
// snapping the position to whole units.
void ChatWhisperNotify::Slide(bool in) {
  engine::ui::CanvasGroup* group = m_canvasGroup.get();
  if (!group) return;
  const float from = in ? 0.0f : 1.0f;
  group->alpha = from;
  engine::tween::to(
      [g = engine::Ref<engine::ui::CanvasGroup>(group)] { return g ? g->alpha : 0.0f; },
      [g = engine::Ref<engine::ui::CanvasGroup>(group)](float v) {
        if (engine::ui::CanvasGroup* c = g.get()) c->alpha = v;
      },
      1.0f - from, kSlideSeconds)
      .target(group);
  const engine::ui::Vec2 marker =
      m_startPosition ? engine::ui::rect_of(*m_startPosition).local_position() : engine::ui::Vec2{};
  const engine::ui::Vec2 start = in ? marker : engine::ui::Vec2{};
  const engine::ui::Vec2 end = in ? engine::ui::Vec2{} : marker;
  engine::ui::rect_of(object()).set_local_position(start);
  // The getter and the setter share this value, which lives as long as the tween's two lambdas do.
  auto progress = std::make_shared<float>(0.0f);
  engine::tween::to(
      [progress] { return *progress; },
      [progress, start, end, self = engine::Ref<engine::SceneObject>(&object())](float t) {
        *progress = t;
        engine::SceneObject* o = self.get();
        if (!o) return;
        // With start.x 101, end.x 0 and t 0.25 this gives 75.75, placed at 76.
        engine::ui::rect_of(*o).set_local_position({std::round(start.x + (end.x - start.x) * t),
                                                    std::round(start.y + (end.y - start.y) * t)});
      },
      1.0f, kSlideSeconds)
      .target(&object());
}

engine::Sequence ChatWhisperNotify::CoShowWhispers() {
  while (true) {
    ChatServerLogger* logger = ChatServerManager::Logger();
    std::deque<std::string>* queue = logger ? logger->whisperQueue : nullptr;
    // The logger and its queue are looked up again on each pass, because either may have changed
    // during the waits.
    if (!queue || queue->empty()) co_return;
    // Copied, since pop_front destroys the string that front refers to.
    const std::string nickname = queue->front();
    queue->pop_front();
    LocalizeString* text = m_whisperName.get();
    if (text) text->SetLocaleKey(kTextKey, {RichText::Escape(nickname)});
    Slide(true);
    OnShown.raise(text ? text->GetText() : nickname);
    co_await engine::seconds(kShowSeconds);  // the slide in runs in its first half second
    Slide(false);
    co_await engine::seconds(kGapSeconds);  // the slide out's time
  }
}
