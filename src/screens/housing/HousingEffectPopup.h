#pragma once
// The house's effect popups. The summary lists every bonus the house gives now: the contents'
// bonuses the game server sums, then the hero-stat bonuses of the placed furniture; it opens the
// cap list (every effect type with its cap) and the piece list (every placed effect-furniture
// piece, by floor, with a floor filter whose row 0 stands for all floors). The housing sub menu
// opens the summary by its window key; a finished upgrade re-initialises a shown piece list.
// Nothing here sends a request.

#include <cstdint>
#include <vector>

#include "content/housing/HousingObjSet.h"
#include "engine/base/color.h"
#include "engine/base/shared.h"
#include "engine/core/object.h"
#include "model/define/ContentRecords.h"
#include "tables/registry/Index.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScrollContent.h"

class HousingEffectEntity;
class HousingEffectDetailEntity;
class HousingFloorButton;
class ScrollContent_HousingEffectEntity;
class ScrollContent_HousingEffectDetailEntity;

class ScrollContent_HousingFloorButton : public ScrollContent<HousingFloorButton> {};

class HousingEffectPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_HousingEffectEntity> m_scrollContent;
  SharedList<Shared<ZKShare::Define::SHousingEffect>> m_effectList;
  std::vector<HousingEffectIngame> m_ingameEffectList;

  void InitPopup();
  void OnClickLimit();
  void OnClickDetail();
  void OnExit() override;
  // Row i: content bonus i while i is below their count, else hero-stat bonus i - count.
  void HandleScrollContent(int32_t index, HousingEffectEntity* row);

  // The three popups' and their rows' templates and window classes.
  static void Register();
};

class HousingLimitEffectPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_HousingEffectEntity> m_scrollContent;
  TableManager::Rows<TableData::TableData_Furnitureeffecttype> m_dataList;

  void InitPopup();
  void OnExit() override;
  void HandleScrollContent(int32_t index, HousingEffectEntity* row);
};

class HousingEffectDetailPopup : public PopupBase {
 public:
  using PieceList = std::vector<Shared<ZKShare::Define::SHousingObj>>;

  static constexpr engine::Color kCheckedFloorColor{0.99f, 0.85f, 0.25f, 1.0f};

  engine::Ref<ScrollContent_HousingEffectDetailEntity> m_scrollContent;
  engine::Ref<ScrollContent_HousingFloorButton> m_floorButtonScrollContent;
  int32_t m_checkFloor = 0;
  PieceList m_objList;
  PieceList m_showList;

  // Also called on a shown popup to refresh it: all floors again.
  void InitPopup();
  void OnClickChangeFloor(int32_t floor);
  void OnExit() override;
  void HandleScrollContent(int32_t index, HousingEffectDetailEntity* row);
  void HandleScrollContentFloorButton(int32_t index, HousingFloorButton* button);

  // The placed effect-furniture pieces of a list, by floor up, grade rank down, level down,
  // table id up and housing object id up.
  static PieceList PlacedEffectPieces(const PieceList& pieces);
  // The pieces on that floor in their order; every piece for floor 0.
  static PieceList OnFloor(const PieceList& pieces, int32_t floor);

 private:
  void UpdatePage();
};
