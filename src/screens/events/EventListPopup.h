#pragma once
// The list of running events: category buttons and a recycled list of banners, each banner with
// the event's picture, title, text, remaining time and red dot, opening the event's page in the
// host popup. The list opens on the first category when any running event has it, else on the
// default one; a page closing or an event expiring fetches the running events again.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/events/EventManager.h"
#include "engine/core/sequence.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rows/EventTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One category button: shown while some running event has its category, its look selected or
// not, its red dot of the category's listed events.
class EventListButton : public engine::Component {
 public:
  std::string m_categoryType;
  engine::Ref<AtlasImage> m_menuImage;
  engine::Ref<engine::SceneObject> m_reddot;
  std::string m_activeSprite, m_unactiveSprite;

  const std::string& GetCategoryType() const { return m_categoryType; }
  void SetReddot(bool enable);
  void SetSelectIcoc(bool enable);
  void OnClick();
};

class EventBannerEntity : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_bannerImage;
  engine::Ref<LocalizeString> m_bannerTitleText, m_bannerInfoText, m_leftTimeText;
  engine::Ref<engine::SceneObject> m_reddot;
  const TableData::TableData_Event* m_eventData = nullptr;
  const TableData::TableData_Eventpreset* m_eventPreset = nullptr;
  engine::SequenceSlot m_leftTimerSequence;

  void InitEntity(const TableData::TableData_Event* eventData);
  void SetBannerImage();
  void SetBannerTitle();
  void SetBannerInfo();
  // Colours from HTML texts: a title colour that does not parse stays, the info text goes white.
  void SetBannerColor();
  void SetReddot();
  // By kind: an exchange of the shop page with its shop keys, a mission from its record's begin
  // plus its days, a pass from its record's expiry (both kept without record), else the event's.
  void UpdateLeftTime();
  void OnClickBanner();
  void ShowPopup();
  void ShowEventPopup();
  void PlayLeftTimerSequence();

 protected:
  void on_enable() override { PlayLeftTimerSequence(); }
  void on_disable() override { m_leftTimerSequence.stop(); }

 private:
  engine::Sequence CoUpdateLeftTime();
};

class ScrollContent_EventBannerEntity : public ScrollContent<EventBannerEntity> {};

class EventListPopup : public PopupBase {
 public:
  static inline engine::Signal<>& OnRefresh = EventListEvents::OnRefresh;
  static inline engine::Signal<const std::string&>& OnChangeCategory =
      EventListEvents::OnChangeCategory;

  engine::Ref<ScrollContent_EventBannerEntity> m_scrollContent;
  std::string m_defaultCategory = "Normal";
  std::string m_priorityCategory{DefineEvent::CATEGORY_1ST_KEY};
  std::vector<engine::Ref<EventListButton>> m_buttons;
  std::vector<const TableData::TableData_Event*> m_eventDataList;
  std::string m_currCategoryType;

  void InitEventList();
  void SetData();
  void SortEventList();
  void SetButtons();
  void SetScrollContent();
  static bool IsReddot(const std::string& categoryType);
  void Refresh();
  void HandleScrollContent(int32_t index, EventBannerEntity* row);
  void HandleChangeCategory(const std::string& category);
  void HandleRefresh();
  void HandleExpireEvent(const TableData::TableData_Event&) { HandleRefresh(); }
  void BindEvent();
  void RemoveEvent();
  // The back sound, then the wipe, then the list hides.
  void OnExit() override;

  // The order of the banners: in the first category by kind (completion, boss, exchange, quest,
  // then the rest equal); elsewhere dated rows by start, later first, then by EventID, higher
  // first, and rows without start last. Stable.
  static void SortRows(std::vector<const TableData::TableData_Event*>& rows, bool priority);
  // Mission/Enter, then after the wipe the list on the Front layer, initialized.
  static void OpenFromLobby();
  static void Register();

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }

 private:
  bool m_bound = false;
};
