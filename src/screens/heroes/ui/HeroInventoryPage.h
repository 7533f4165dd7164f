#pragma once
// The hero list pages: an abstract page owning a recycled list of hero slots and a faction
// filter row, whose variants decide which heroes are listed, how a row is filled and what a tap
// does; and the main hero list (HeroInventoryPage_Inven: the roster by faction, its count against
// the hero slots and the slot extension). A page follows the filter while it is shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "model/HeroClientRecords.h"
#include "model/PropertyType.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ScrollContent_HeroSlot : public ScrollContent<HeroSlot> {};

class HeroInventoryPage : public engine::Component {
 public:
  engine::Ref<ScrollContent_HeroSlot> m_cScrollContentHeroSlot;
  engine::Ref<HeroPropertySlotWindow> m_cPropertyGroup;  // may be absent
  PropertyType m_eCurPropertyType = PropertyType::None;

  virtual ~HeroInventoryPage() = default;

  virtual void OnEnter() = 0;
  virtual void OnLeave() = 0;
  virtual void OnDelete() = 0;
  virtual void InitInventory() = 0;
  virtual void InitPropertyGroup();
  virtual void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot);
  virtual void CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) = 0;
  // Stores the faction and rebuilds the list.
  virtual void HandleChangeProperty(int32_t type);

 protected:
  void on_enable() override;
  // The first showing: the filter row is set up (and taps its current faction once more).
  void on_start() override { InitPropertyGroup(); }
  void on_disable() override;
  void on_destroy() override;

 private:
  void RemoveFilter() {
    HeroPropertySlot::OnChangeCallBackProperty.remove(this,
                                                      &HeroInventoryPage::HandleChangeProperty);
  }
  engine::Connection m_scrollListener;
};

class HeroInventoryPage_Inven : public HeroInventoryPage {
 public:
  engine::Ref<LocalizeString> m_cHeroAmountText;
  engine::Ref<engine::SceneObject> m_NoHeroText;

  // Called by the hero main window when it is shown and hidden: the menu change, a slot
  // purchase, and a change of the roster by the hero popup or a developer console command.
  void InitalizeEvent();
  void DeleteEvent();

  void OnEnter() override;
  void OnLeave() override {}
  void OnDelete() override { DeleteEvent(); }
  // Re-checks the lobby's hero red dots, sorts the faction's list in roster order and lays out as
  // many rows; rows below the red-dot manager's check count show the better-equipment dot.
  void InitInventory() override;
  void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) override;
  // Opens the hero popup on the hero, browsing the same faction.
  void CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) override;

  // Shown iff the menu index is 0 (the hero list tab).
  void HandleInventoryEvent(int32_t menu);
  void HandleIncreaseSlotEvent();
  void HandleChangeHeroEvent() { InitInventory(); }
  // "<b>{0}</b> / {1}": the amount and the slot count.
  void SetAmountText(int32_t amount);
  int32_t GetHeroCount() const;
  // The account's slots: base, VIP and housing extras.
  int32_t GetSlotAmount() const;
  // The system's slot maximum with the VIP and housing extras.
  int32_t GetMaxSlotAmount() const;
  // Opens the extension popup only below the maximum.
  void OnClickSlotButton();
};

namespace HeroInventoryTemplates {

// A recycled list of inventory slots, `lines` slots a line, in a view of `size` under `parent`.
ScrollContent_HeroSlot* BuildList(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos, engine::ui::Vec2 size, int32_t lines);
// A filter row of `buttons` faction buttons (button i for faction i) under `parent`.
HeroPropertySlotWindow* BuildPropertyRow(engine::SceneObject& parent, const char* name,
                                         engine::ui::Vec2 pos, int32_t buttons);

}  // namespace HeroInventoryTemplates

// A small list of given heroes (the dungeon's choice): each row a slot whose tap calls back with
// its hero.
class HeroSelectWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_HeroSlot> m_scrollContent;
  int32_t m_index = 0;
  std::vector<Shared<ZKShare::Define::SHero>> m_heroList;
  std::function<void(Shared<ZKShare::Define::SHero>)> m_callBack;

  void InitWindow(int32_t index, std::vector<Shared<ZKShare::Define::SHero>> heroList,
                  std::function<void(Shared<ZKShare::Define::SHero>)> callBack);
  // The dungeon's entries: their heroes, in order (an empty entry is left out).
  void InitWindow(int32_t index, const std::vector<Shared<ConditionHeroData>>& heroList,
                  std::function<void(Shared<ZKShare::Define::SHero>)> callBack);
  void HandleScrollContent(int32_t index, HeroSlot* slot);

 protected:
  void on_disable() override {
    if (m_scrollContent) m_scrollContent->eventItemUpdate = nullptr;
  }
};
