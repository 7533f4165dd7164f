#pragma once
// The server area popup, opened from the settings: the areas where the player has a character
// with the newest area (the recommended tab), and every area in groups (the full tab, a group
// list beside the area list). A tap on another area asks, then moves the player there, which
// restarts the game. The area data is asked for each time the popup opens.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

using AreaPlayerRecord = Shared<ZKShare::Define::SAreaPlayer>;

// One area row: "S" and its number, the player's character there (icon and name) when there is
// one, the current and the newest marks.
class ChannelSelectEntity : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/ChannelSelectEntity";

  engine::Ref<LocalizeString> m_ServerText, m_Nickname;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<engine::SceneObject> m_SelectFrame, m_NewImage;
  engine::Ref<engine::ui::Button> buttonParent;
  AreaPlayerRecord areaInfo;
  int32_t channelIndex = 0;

  void InitializeEntity(int32_t area, AreaPlayerRecord record, bool isCurrent, bool isNewest,
                        std::function<void(int32_t)> onTap);
  void SetActiveFrame(bool on);
  void SetActiveNew(bool on);
  int32_t GetChannelID() const { return channelIndex; }

 protected:
  void on_destroy() override;
};

// One group of the full view: "S<first> ~ S<last>" on a toggle.
class ChannelGroupEntity : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/ChannelGroupEntity";

  engine::Ref<LocalizeString> m_ServerText;
  engine::Ref<engine::ui::Toggle> toggleParent;
  std::function<void(bool)> onClickCallback;
  int32_t nEntityIndex = 0;

  // The label of a group.
  static std::string Label(int32_t first, int32_t last);

  // Sets the label, the handler and the state; switching on runs the handler.
  void InitializeEntity(int32_t index, int32_t first, int32_t last, bool on,
                        std::function<void(bool)> handler);
  void OnEntity(bool on);
  bool IsOn() const;
  int32_t GetIndex() const { return nEntityIndex; }

 protected:
  void on_destroy() override;
};

class ScrollContent_ChannelGroupEntity : public ScrollContent<ChannelGroupEntity> {};
class ScrollContent_ChannelSelectEntity : public ScrollContent<ChannelSelectEntity> {};

// What a row shows: its area number and the player's character there, if any.
struct ChannelRow {
  int32_t area = 0;
  AreaPlayerRecord record;
};

class ChannelAllChannelView : public engine::Component {
 public:
  // Areas per group when the template gives none that is positive.
  static constexpr int32_t kDefaultLimit = 100;

  engine::Ref<ScrollContent_ChannelGroupEntity> m_ChannelGroupScroll;
  engine::Ref<ScrollContent_ChannelSelectEntity> m_ChannelEntityScroll;
  int32_t m_nViewChannelLimit = kDefaultLimit;
  int32_t nCurrentSelectGroup = 0;

  // The groups' arithmetic for a newest area `newest` and `limit` areas a group (a limit of 0
  // or less counts as kDefaultLimit): how many groups, a group's first and last area, the group
  // of an area.
  static int32_t GroupCount(int32_t newest, int32_t limit);
  static std::pair<int32_t, int32_t> GroupRange(int32_t group, int32_t newest, int32_t limit);
  static int32_t GroupOf(int32_t area, int32_t limit);

  void InitializeView(std::function<void(int32_t)> onTap);
  // The first and last area of a group of this view.
  std::pair<int32_t, int32_t> GetChannelMinMaxIndex(int32_t group) const;
  // Empties both lists.
  void Clear();

 private:
  int32_t Limit() const;
  void RefreshAreas();
  void OnGroupToggle(int32_t index, bool on);
  std::function<void(int32_t)> onTap_;
};

class ChannelBestChannelView : public engine::Component {
 public:
  engine::Ref<ScrollContent_ChannelSelectEntity> m_ChannelEntityScroll;

  // The recommended rows: the account's characters in list order, then the newest area when no
  // character is there.
  static std::vector<ChannelRow> Rows(const std::vector<AreaPlayerRecord>& players, int32_t newest);

  void InitializeView(std::function<void(int32_t)> onTap);
  void Clear();

 private:
  std::vector<ChannelRow> rows_;
};

class ChannelSelectPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::Toggle> m_AllToggle, m_BestToggle;
  engine::Ref<ChannelAllChannelView> m_ChannelAllView;
  engine::Ref<ChannelBestChannelView> m_ChannelBestView;
  bool m_isPlayTabSound = false;

  // The lists once the area data arrived; the recommended tab first.
  void InitializePopup();
  // Shows one view only (the full one when `all`) and builds it; the other empties.
  void SetActiveView(bool all);
  // Asks before moving to another area; the current area asks nothing.
  void OnTapArea(int32_t area);
  void OnExit() override;

  static void Open();
  static void Register();

 protected:
  void OnEnter() override;
};
