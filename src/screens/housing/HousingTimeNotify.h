#pragma once
// The countdown over a piece whose upgrade or waste cleaning runs: hours, minutes and seconds
// left, re-read from the server clock once a game second and counted on frame time in between;
// at the end it shows the completion text and stays on its piece.

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "model/define/ContentRecords.h"
#include "screens/housing/HousingNotifyBase.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/LocalizeString.h"

class HousingTimeNotify : public HousingNotifyBase {
 public:
  engine::Ref<LocalizeString> m_leftTime;
  // Re-read the end time on the next update.
  bool m_updateTimer = false;
  Shared<ZKShare::Define::SHousingObj> m_housingObj;
  Shared<const TableData::TableData_Furniture> m_tableData;

  // A fixed end.
  void InitNotify(engine::SceneObject* follow, engine::DateTime endTime);
  // The end of the record's work, re-read every second.
  void InitNotify(engine::SceneObject* follow, Shared<ZKShare::Define::SHousingObj> record);
  void UpdateNotify() override;
  void EndNotify() override;

  static constexpr const char* kCompletion = "ui_localize_Completion";

 private:
  engine::Sequence CoResync();
  engine::SequenceSlot m_resync;
};
