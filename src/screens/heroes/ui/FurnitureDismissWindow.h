#pragma once
// The dismantle popup's furniture tab: the stored, idle furniture whose grade has a dismiss row,
// filtered by grade tabs, any number picked into a strip that ends in an empty placeholder, and
// the pick handed to the housing's dismantle confirmation.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/define/ContentRecords.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/TabGroup.h"

class FurnitureDismissSlot : public engine::Component {
 public:
  engine::Ref<ItemInfoSlot> m_slot;
  engine::Ref<engine::SceneObject> m_default;
  engine::Ref<engine::SceneObject> m_select;
  Shared<ZKShare::Define::SHousingObj> m_data;
  std::function<void(int32_t)> m_callBack;

  // A piece with its picked mark and tap handler; none: the placeholder.
  void InitSlot(Shared<ZKShare::Define::SHousingObj> data, bool selected,
                std::function<void(int32_t)> callBack);
  // Calls back with the piece's housing object id.
  void OnClick();
};

class ScrollContent_FurnitureDismissSlot : public ScrollContent<FurnitureDismissSlot> {};

class FurnitureDismissWindow : public engine::Component {
 public:
  using HousingRef = Shared<ZKShare::Define::SHousingObj>;
  enum class TAB_TYPE : int32_t { ALL = 0, A = 1, S = 2, SS = 3, SSS = 4 };
  static std::string TabName(TAB_TYPE tab);

  engine::Ref<engine::SceneObject> m_notice;
  engine::Ref<engine::SceneObject> m_notice2;
  engine::Ref<engine::SceneObject> m_scrollParent;
  engine::Ref<ScrollContent_FurnitureDismissSlot> m_selectScrollContent;
  engine::Ref<ScrollContent_FurnitureDismissSlot> m_ownScrollContent;
  engine::Ref<engine::ui::Button> m_dismissBtn;
  engine::Ref<LocalizeString> m_selectBtnText;
  engine::Ref<LocalizeString> m_furnitureCountText;
  engine::Ref<TabGroup> m_tabGroup;
  std::vector<HousingRef> m_furnitureList;
  std::vector<HousingRef> m_selectList;  // in the order picked
  TAB_TYPE m_currTab = TAB_TYPE::ALL;

  // Called by the dismantle popup: the ALL tab, nothing picked.
  void InitializeWindow();
  // The pick cleared and the pieces listed for the tab.
  void UpdateData();
  void RefreshPage();
  void InitializeScroll();
  void UpdateScroll();
  void HandleSelectContent(int32_t index, FurnitureDismissSlot* slot);
  void HandleOwnContent(int32_t index, FurnitureDismissSlot* slot);
  void HandleOnSelect(int32_t housingObjId);
  void OnClickAll();
  void OnClick_Dismiss();
  void OnClick_Help();
  void HandleChangeTab(int32_t tab);
  // A piece is listed on the tab: stored, idle, its grade with a dismiss row and, unless ALL, the
  // grade upper-cased equal to the tab's name.
  static bool IsListed(const ZKShare::Define::SHousingObj& obj, TAB_TYPE tab);

 protected:
  void on_disable() override;

 private:
  bool IsPicked(int32_t housingObjId) const;
};
