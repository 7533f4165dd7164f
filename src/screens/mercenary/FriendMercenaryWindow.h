#pragma once
// The hero-lending tab of the friend popup: a row of slots with the heroes the player borrows this
// week (MercenarySlotEntity), the time left until they go back at the weekly reset (Monday 00:00
// server time), the page of heroes friends offer, and the manage button that opens the lending
// popup. Opening empties the slots and loads the rentals; their reply fills the slots and the
// page and starts the countdown and the reload one second after the reset. While shown the tab
// reloads after a rental was asked for, withdrawn or given back; hidden, it stops its timers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class HeroInventoryPage_Rent;

// One slot of a borrowed hero. An empty slot (owner id 0) shows the waiting text in white with the
// frame at half opacity and ignores taps; a filled one shows the hero standing on its grade's
// foothold with the owner's name, and a tap opens the hero screen that offers giving it back.
class MercenarySlotEntity : public engine::Component {
 public:
  static constexpr const char* kWaiting = "ui_localize_watting";
  static constexpr const char* kOwnerColour = "#F8E1BB";
  static constexpr float kEmptyFrameOpacity = 0.5f;

  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<AtlasImage> m_Frame, m_Background, m_Foothold;
  engine::Ref<LocalizeString> m_Nickname;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  Shared<ZKShare::Define::SMercenaryRent> m_MercenaryInfo;
  Shared<ZKShare::Define::SHero> m_HeroInfo;  // a copy of the rental, its level sync cleared

  // Binds a rental (an empty record for an empty slot; none counts as empty).
  void InitializeSlot(Shared<ZKShare::Define::SMercenaryRent> mercenary);
  void OnClick();
  bool IsEmpty() const { return !m_MercenaryInfo || m_MercenaryInfo->playerid <= 0; }
};

class FriendMercenaryWindow : public engine::Component {
 public:
  static constexpr const char* kReturnTime = "ui_localize_after return time";

  std::vector<engine::Ref<MercenarySlotEntity>> m_liSoldierSlot;
  engine::Ref<HeroInventoryPage_Rent> m_RentInventoryPage;
  engine::Ref<LocalizeString> m_WeekTime;

  // Empties the slots and loads the rentals.
  void InitializeWindow();
  // The lending popup, after the lending lists and, once per run for a player in a guild, the
  // guild's members (the request rows name the asking guild members).
  void OnClickMercenaryManage();

  // The return-time text's parameter for the time left: days and hours from one whole day on,
  // else the hours, the minutes or the seconds alone; none at 0 (the text stays as it was).
  static std::optional<std::string> WeekTimeParam(engine::TimeSpan left);
  static void OpenLendPopup();

  // The running countdown and reload (for tests).
  bool TimersRunning() const { return m_ieTimer.running() && m_ieRefreshTimer.running(); }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void EmptySlots();
  // Mercenary/RentList, then the slots, the offered heroes' page, the timers and the friend dot.
  void Load();
  void SetSlots();
  void StartTimers();
  void ShowWeekTime();
  engine::Sequence CoCountdown();
  engine::Sequence CoRefresh(float seconds);
  void Unsubscribe();

  engine::SequenceSlot m_ieTimer, m_ieRefreshTimer;
};

namespace MercenaryTemplates {

// The lending tab under `parent` (stretched over it): `slots` borrowed-hero slots, the countdown,
// the offered heroes' page and the manage button.
FriendMercenaryWindow* BuildFriendMercenaryWindow(engine::SceneObject& parent, int32_t slots);

}  // namespace MercenaryTemplates
