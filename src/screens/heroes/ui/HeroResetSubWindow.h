#pragma once
// The dismantle popup's reset and revert tabs: one list of the heroes the tab may work on (reset:
// any hero above level 1 holding its own level; revert: the lowest spare copy at grade S or
// higher), exactly one chosen, the chosen hero's slot and the materials that come back, and the
// button that asks for the star price before sending the request.

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "model/ContentType.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"

class HeroInventoryPage_Reset : public HeroInventoryPage {
 public:
  using HeroRef = Shared<ZKShare::Define::SHero>;

  // Raised after the choice changed: chosen or not, and the hero (empty when none).
  static inline engine::Signal<bool, HeroRef> OnSelectSlotEvent;

  engine::Ref<engine::SceneObject> m_EmptyText;
  engine::Ref<LocalizeString> m_HeroCountText;
  std::vector<HeroRef> m_liLevelHero;
  HeroWagonType eWagonType = HeroWagonType::Reset;
  HeroRef selectHero = std::make_shared<ZKShare::Define::SHero>();

  // Keeps the tab, chooses none and rebuilds the list.
  void InitInventory(HeroWagonType type);
  // Rebuilds the list for the current faction; the choice stays.
  void InitInventory() override;
  void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) override;
  // A row tapped: a locked hero toasts; the chosen hero again clears the choice; else it is chosen.
  void CallbackEntityEvent(HeroRef hero) override;

  const HeroRef& GetSelectHero() const { return selectHero; }
  bool VaildSelectHero() const { return selectHero && selectHero->heroid != 0; }
  // Chooses none without raising the event.
  void ResetSelectHero();

  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;
  void HandlerChangeHeroEvent(HeroSlot& slot);

 private:
  void SetActiveSelect(HeroSlot& slot) const;
  // Re-marks the shown row of the hero id.
  void Remark(int32_t heroId);
  void ChooseNone() { selectHero = std::make_shared<ZKShare::Define::SHero>(); }
};

class HeroResetSubWindow : public engine::Component {
 public:
  // The per-tab texts, price, help and materials; unset for another tab.
  struct TabTexts {
    std::string title, button, notice, question, lockToast;
    ContentType help = ContentType::None;
  };
  static TabTexts Texts(HeroWagonType type);
  // The star price: the system row's HeroResetCost, or "Revert.Hero.Cost.Star" (-1 when missing).
  static int64_t Price(HeroWagonType type);

  engine::Ref<HeroSlotInventory> m_HeroMaterialSlot;
  engine::Ref<engine::ui::Button> m_ResetButton;
  engine::Ref<LocalizeString> m_ResetBtnText;
  engine::Ref<LocalizeString> m_Price;
  engine::Ref<LocalizeString> m_ResetNotice;
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<HeroInventoryPage_Reset> m_HeroInvenPage;
  engine::Ref<ItemRewardGroup> m_RewardGroup;
  engine::Ref<engine::SceneObject> m_Parent;
  HeroWagonType eWagonType = HeroWagonType::Reset;

  // Called by the dismantle popup when the tab is chosen.
  void InitializeWindow(HeroWagonType type);
  void SetView();
  void HeroInventoryPage_Reset_OnSelectSlotEvent(bool chosen, Shared<ZKShare::Define::SHero> hero);
  void CallbackHeroMaterialSlot(Shared<ZKShare::Define::SHero> hero);
  // Nothing chosen: nothing. Too few stars: the notice. Else the buy box, then the request.
  void OnClick_Reset();
  void CallbackResetButton(int32_t heroId);
  void OnClick_Help();
  // Whether the tab can be paid at all: a configured price below 0 makes the tab unavailable.
  bool HasPrice() const { return Price(eWagonType) >= 0; }

 protected:
  void on_enable() override;
  void on_disable() override;
};
