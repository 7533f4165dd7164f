#pragma once
// The choice of a captain's battle tactic: every tactic from 1 to the largest id, the guild's
// owned ones first, each with the class group wanted at each battle position; an owned one is
// taken as the choice, a locked one bought with guild points first (then taken and scrolled to).
// Using the choice applies it to the open guild-war troop popup and stores it as the deck's
// tactic; leaving by the back action discards it.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/sequence.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class GuildWarFormationSelectPopup;
class TooltipData_UnitList;

// One position's dot: shown in its class group's colour for a used position.
class GuildWarFormationDotEntity : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_icon;

  // Class 1 red, 2 green, 3 cyan; another class above 0 keeps the icon's colour; 0 hides it.
  void InitializeEntity(int32_t nClassNumber);
};

// A tactic's row: its title, the dot of each position, and the chosen, shaded and locked marks.
class GuildWarFormationSelectEntity : public engine::Component {
 public:
  static constexpr size_t kDots = 9;
  engine::Ref<AtlasImage> m_Background;
  engine::Ref<engine::SceneObject> m_goSelect, m_goShade, m_goLock;
  engine::Ref<LocalizeString> m_Title;
  std::array<engine::Ref<GuildWarFormationDotEntity>, kDots> m_liDotEntity;
  engine::Ref<GuildWarFormationSelectPopup> m_FormationSelectPopup;
  int32_t m_nFormationIndex = 0;
  // Position (1-based) to the class group the row's tactic wants there.
  std::map<int32_t, int32_t> dicCurrentTacticPosition;

  void Init(GuildWarFormationSelectPopup* _FormationPopup, int32_t _nFormationIndex,
            int32_t _nCurrentFormationIndex);
  // An owned tactic becomes the choice; a locked one asks to buy it with guild points.
  void OnClickFormation(bool bSelectScroll);
  void OnClickRow() { OnClickFormation(false); }
};
class ScrollContent_GuildWarFormationSelect : public ScrollContent<GuildWarFormationSelectEntity> {
};

class GuildWarFormationSelectPopup : public PopupBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/GuildWarFormationSelectEntity";
  engine::Ref<ScrollContent_GuildWarFormationSelect> m_ScrollContentFormationSelect;
  engine::Ref<LocalizeString> m_KnightText, m_RangerText, m_MageText;
  engine::Ref<TooltipData_UnitList> m_KnightList, m_RangerList, m_MageList;
  int32_t m_nTMPSelectFormationID = 0;
  std::vector<int32_t> currentSortFormation;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;

  void Init(ZKShare::Define::GuildWarPosition ePosition);
  // 1 to the largest tactic id, owned before locked, then by id.
  void InitializeList();
  // Scrolls to the tactic's row, or to the first row for a tactic not listed.
  void SetSelectIndex(int32_t nFormationID);
  void HandleItemUpdate(int32_t _nIndex, GuildWarFormationSelectEntity* _formationEntity);
  void SetTMPFormationID(int32_t _nFormationID, bool _bScrollSort);
  void OnClickUseFormation();
  // The price of the next tactic in guild points: "GB.TacPriceDefault" + bought × "GB.TacPriceAdd".
  static int64_t NextTacticPrice();

  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;

 private:
  engine::Sequence CoScrollTo(int32_t id);
  engine::SequenceSlot m_scroll;
  bool m_bound = false;
};
