#pragma once
// The opening of the next floor: its costs, the floor's name, the price in stars of opening at
// once, how many more effect pieces the floor allows and how long the opening takes. Opening
// checks every cost (the not-enough toast of the first missing one) before it asks the game
// server to start; opening at once checks the stars, asks for a confirmation, and shows the new
// floor behind the black wipe.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/LocalizeString.h"

class HousingFloorOpenPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_floorText;
  std::vector<engine::Ref<AmountSlot>> m_requires;
  engine::Ref<AmountSlot> m_fastOpen;
  engine::Ref<LocalizeString> m_openBenefit;
  engine::Ref<LocalizeString> m_openTime;
  // The floor shown; its row is looked up again on every use, so a table reload leaves no
  // dangling row behind.
  int32_t m_floor = 0;

  void InitPopup(int32_t floor);
  void OnClickOpen();
  void OnClickFastOpen();
  void OnExit() override;

  const TableData::TableData_Housingfloor* Row() const;

  static constexpr const char* kFastOpenIcon = "Jewel1";

  static void Register();
};
