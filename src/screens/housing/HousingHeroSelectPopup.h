#pragma once
// The heroes of the own house: one row per hero type (its highest grade owned, types of an
// initial grade above 1, highest grade first) and a tap places the hero on the floor shown or
// takes it off; a drop-down switches the floor shown. The changes stay with the housing manager
// until the floor changes or the popup closes, when the difference from the list last agreed
// with the game server goes out as one Housing/UpdateDeck (nothing without a tap), however the
// popup is hidden. A refused request keeps the local changes; the list counted as agreed is
// renewed from the local one when the popup opens again. The housing drop-down menu opens it by
// its key ("HousingHeroSelectPopup", "InitPopup").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/object.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/HousingRecords.h"
#include "screens/housing/HeroSlotHousing.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/LocalizeString.h"

class HousingHeroSelectPopup : public PopupBase {
 public:
  using SHero = ZKShare::Define::SHero;
  using Placement = ServerProtocol::HousingHeroPlacement;

  static constexpr const char* kNoHeroToast = "toast_housing_not_working_hero";
  static constexpr const char* kFloorFullToast = "toast_housing_floor_hero_max";

  // The texts of Housing/UpdateDeck.
  struct DeckChange {
    std::string set;    // the heroes new on a floor or moved: "id,floor" joined by ";"
    std::string unset;  // the heroes taken off: each id followed by ";"
  };

  engine::Ref<ScrollContent_HeroSlotHousing> m_scrollContent;
  engine::Ref<LocalizeString> m_heroCount;
  engine::Ref<DropDown> m_dropDown;
  std::vector<Shared<SHero>> m_heroList;
  bool m_dirty = false;
  // The placed heroes as last agreed with the game server.
  std::vector<Placement> m_oldList;
  // An update was sent and its reply has not come: the placements it carries are not agreed yet.
  // A refusal clears it and leaves the change to send again (`m_dirty`).
  bool m_awaitingReply = false;

  void InitPopup();
  void HandleOnClickHero(Shared<SHero> sHero);
  // The drop-down's option index: floor index + 1.
  void HandleOnChangeFloor(int index);
  void HandleOnFloorChange();
  void HandleScrollContent(int32_t index, HeroSlotHousing* slot);
  void OnExit() override;

  // A placement is changed when its hero type is not in the snapshot or stands on another floor
  // there; the snapshot's entries of no current hero type were taken off, in snapshot order.
  static DeckChange DeckDifference(std::vector<Placement> snapshot,
                                   const std::vector<Placement>& current);

  static void Register();

 protected:
  void OnLeave() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void SetPacketData();
  void UpdatePage();
  void UpdateUI();
  // Sends the difference when a placement changed since the last send; with `updateData` the
  // reply renews the snapshot.
  void UpdateData(bool updateData);
  static std::vector<Placement> CurrentPlacements();
};
