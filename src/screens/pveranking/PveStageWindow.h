#pragma once
// The ranked PvE stage window: the difficulty tabs, the ticket count, the free tries with the
// time to the next free try, and one card per stage while cards last. A difficulty tap redraws
// the cards only; a timer refreshes the free count once at the next accrual.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "screens/pveranking/PveStageEntity.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TabGroup.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

class PveStageWindow : public engine::Component {
 public:
  static constexpr const char* kFreeFormat = "{0} <color=#3DFE33>{1} / {2}</color>";
  static constexpr int32_t kDifficulties = 4;

  std::vector<engine::Ref<PveStageEntity>> m_liStageEntity;
  engine::Ref<AtlasImage> m_tryItemIcon;
  engine::Ref<LocalizeString> m_tryItemCount;
  engine::Ref<LocalizeString> m_freeText;
  engine::Ref<TabGroup> m_tabGroup;
  engine::Ref<TooltipData_Desc> m_tooltipDesc;

  void InitializeWindow();
  // A difficulty tab: the choice is stored and the cards drawn again.
  void OnChangeDifficulty(int32_t difficulty);

  // A window of `cards` stage cards under the parent.
  static PveStageWindow* Build(engine::SceneObject& parent, int32_t cards);

 protected:
  void on_destroy() override;

 private:
  void SetTryCount();
  void SetFreeCount();
  void SetCards();
  engine::Sequence CoUpdateTimer();

  engine::SequenceSlot m_timer;
  engine::Connection m_tabs{};
};
