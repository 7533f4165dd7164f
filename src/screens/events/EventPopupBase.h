#pragma once
// The frame every event page shares, and the host popup the pages are shown in.
//
// A page (EventPopupBase) shows its event's banner picture, title and text from the event's
// preset, decorates its named elements (EventEntity) from the preset's page rows, keeps its
// remaining time current every frame and closes when its very event expires. Its close control
// closes the page and the host and lets an open event list refresh; the back key on the host
// (EventParentPopup::OnExit) only hides the host and destroys the page.

#include <cstdint>
#include <functional>
#include <string>

#include "content/events/EventManager.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "tables/rows/EventTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

// The event list's static events: a page closing asks an open list to refresh; a category
// button asks it to switch category.
struct EventListEvents {
  static inline engine::Signal<> OnRefresh;
  static inline engine::Signal<const std::string&> OnChangeCategory;
};

class EventPopupBase : public PopupBase {
 public:
  engine::Ref<engine::ui::Image> m_bannerImage;
  engine::Ref<LocalizeString> m_bannerTitleText, m_bannerInfoText, m_leftTimeText;
  // Rows belong to the table registry.
  const TableData::TableData_Event* m_eventData = nullptr;
  const TableData::TableData_Eventpreset* m_eventPreset = nullptr;
  engine::SequenceSlot m_timerSequence;

  // The page's close control: hides a page shown as a window, lets the event list refresh, plays
  // the back sound, ends the expiry subscription and the timer, and closes the host.
  void OnExit() override;
  // Subscribes to the expiry once, plays the opening sound, shows the preset's banner, texts and
  // page elements, writes the remaining time and starts its per-frame refresh.
  virtual void InitEventPopup(const TableData::TableData_Event& eventData);
  virtual void SetBanner(const std::string& bannerImage);
  virtual void SetEventPage();
  virtual void UpdateLeftTime();
  // Closes the page when the expired row is the very row it shows.
  virtual void HandleExpireEvent(const TableData::TableData_Event& eventData);
  // Ends at once for an event without end date; else refreshes the remaining time every frame.
  virtual engine::Sequence CoUpdateLeftTime();
  // The content help of the event's ContentsID; nothing for a content without a help row.
  virtual void OnClickHelp();

  // The page wipe "wipe_black"; while it covers the screen, the close above and then `then` (the
  // page may be gone by then: the host destroys it).
  void ExitThroughWipe(std::function<void()> then);

  void SetEventTitle(const std::string& titleKey);
  void SetEventInfo(const std::string& infoKey);
  void PlayTimer();
  void StopTimer();
  bool IsExpire() const;

 protected:
  void on_destroy() override;
  void Unsubscribe();

 private:
  bool m_subscribed = false;
};

class EventParentPopup : public PopupBase {
 public:
  engine::Ref<EventPopupBase> m_currEvent;

  // Creates the page of that template under the host after destroying the page shown before, and
  // initializes it; a name without template or without page closes the host.
  void InitPopup(const std::string& eventPopupName, const TableData::TableData_Event& eventData);
  void CloseEventPopup();
  void OnExit() override;

  // Shows the host on the Front layer and opens the event's page in it; false when no host shows.
  static bool OpenEventPage(const std::string& page, const TableData::TableData_Event& eventData);
  static void Register();
};
