#pragma once
// The row of buttons beside the piece being moved, bought or taken from storage in edit mode:
// place it (or buy and place it), its information, mirror it, store it back, cancel, and sell or
// dismantle it. The buttons shown depend on the edit selection's kind; the mirror is hidden for
// wall pieces and for ids of the housing setting "Nonrotating.Furniture", the sell button for a
// grade that is dismantled instead and for a piece without a sell price.
//
// The menu follows the housing manager's edit selection: when a state change adds OBJECT_SELECT
// it shows for the selected piece (made under the house popup the first time), and it hides when
// the selection ends. Placing sends the housing update and places the piece on success; a piece
// that does not fit where it was dropped, or over a placing limit, is refused with a toast and
// nothing is sent.

#include <cstdint>
#include <string>

#include "content/housing/DefineHousing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class HousingObjectBase;

class HousingObjectMenu : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Housing/HousingObjectMenu";
  static constexpr const char* kNotFitToast = "toast_housing_not_set_place";
  static constexpr const char* kEffectMaxToast = "toast_housing_effect_furniture_max";
  static constexpr const char* kSameLimitToast = "toast_housing_furniture_same_place_limit";

  engine::Ref<engine::SceneObject> m_parent;
  engine::Ref<engine::ui::Button> m_collocateBtn;
  engine::Ref<engine::ui::Button> m_infoBtn;
  engine::Ref<engine::ui::Button> m_reverseBtn;
  engine::Ref<engine::ui::Button> m_keepBtn;
  engine::Ref<engine::ui::Button> m_sellBtn;
  engine::Ref<engine::ui::Button> m_cancelBtn;
  engine::Ref<AtlasImage> m_sellImage;
  engine::Ref<LocalizeString> m_sellText;
  engine::Ref<LocalizeString> m_collocateText;
  engine::Ref<LocalizeString> m_furnitureEffectText;
  engine::Ref<HousingObjectBase> m_target;

  void InitMenu(HousingObjectBase* target);
  void HideMenu();
  void OnClickCollocate();
  void OnClickInfo();
  void OnClickReverse();
  void OnClickKeep();
  void OnClickCancel();
  void OnClickSell();
  // Buys the piece being bought and places it.
  void Purchase();
  void BindEvent() {}
  void RemoveEvent() {}

  // The id is listed in "Nonrotating.Furniture" (parts that read as no integer are skipped).
  static bool IsLockRotate(int32_t tableId);
  // The toast refusing to place one more piece of the row taken from the shop or storage; none
  // when it may be placed: effect furniture against the open floors' allowance, then the row's
  // place limit (0: none) against its pieces placed on every floor.
  static const char* CollocateLimitToast(const TableData::TableData_Furniture& row);
  // The menu under the house popup (made there the first time); none without a house popup.
  static HousingObjectMenu* Find();
  // The template and the following of the edit selection.
  static void Register();

 private:
  void UpdateSellButton();
  const TableData::TableData_Furniture* Row() const;
};
