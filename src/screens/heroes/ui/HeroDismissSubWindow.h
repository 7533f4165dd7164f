#pragma once
// The dismantle popup's dismissal tab: a hero list of the heroes that may be given up, any number
// chosen across faction filters; a strip of the chosen heroes ending in an empty placeholder; the
// choice by faction (its per-kind flags stored at once on the device); and the confirmation with
// the preview of the materials that come back, which sends the dismissal.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/PropertyType.h"
#include "model/define/SProperty.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroKindChoicePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HeroInventoryPage_Dismiss : public HeroInventoryPage {
 public:
  using HeroRef = Shared<ZKShare::Define::SHero>;

  engine::Ref<engine::SceneObject> m_EmptyText;
  engine::Ref<LocalizeString> m_HeroCountText;
  std::vector<HeroRef> m_liLevelHero;
  std::vector<HeroRef> m_liSelectHero;  // in the order chosen
  std::function<void()> OnSelectSlotEvent;

  // Keeps the callback, clears the choice and rebuilds the list.
  void InitInventory(std::function<void()> callback);
  // Rebuilds the list for the current faction; the choice stays.
  void InitInventory() override;
  void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) override;
  // A row tapped: a locked hero only toasts; else the hero joins or leaves the choice.
  void CallbackEntityEvent(HeroRef hero) override;

  bool IsSelectMoreHero() const { return !m_liSelectHero.empty(); }
  const std::vector<HeroRef>& GetSelectHeroList() const { return m_liSelectHero; }
  bool IsSelected(int32_t heroId) const;
  // The choice becomes every unlocked listed hero.
  void SelectAll();
  // The choice becomes every unlocked listed hero of one of the factions, in list order.
  void SelectPropertys(const std::vector<PropertyType>& types);
  void UnSelectHero(const HeroRef& hero);

  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;
  // A shown hero changed (its lock toggled in the hero screen): a locked hero leaves the choice.
  void HeroSlot_OnChangeHeroEvent(HeroSlot& slot);

 private:
  void SetSelectSlot(HeroSlot& slot) const;
  void Raise() const {
    if (OnSelectSlotEvent) OnSelectSlotEvent();
  }
  void Redraw();
};

// A row of the chosen-hero strip: a hero, or the empty placeholder.
class HeroDismissSlot : public HeroSlot {
 public:
  engine::Ref<engine::SceneObject> m_defaultSlot;
  engine::Ref<engine::SceneObject> m_cacheSlot;

  // No hero: a new empty record and the placeholder look.
  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) override;
  using HeroSlot::Init;
};

class ScrollContent_HeroDismissSlot : public ScrollContent<HeroDismissSlot> {};

class HeroDismissSubWindow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_notice;
  engine::Ref<engine::SceneObject> m_scrollParent;
  engine::Ref<ScrollContent_HeroDismissSlot> m_scrollContent;
  engine::Ref<engine::ui::Button> m_dismissBtn;
  engine::Ref<HeroInventoryPage_Dismiss> m_dismissPage;
  engine::Ref<LocalizeString> m_selectBtnText;

  // Called by the dismantle popup when the tab is chosen: the list anew, nothing chosen.
  void InitializeWindow();
  void RefreshPage();
  void InitializeScroll();
  // The strip: one row per chosen hero and the placeholder.
  void SetCountScroll();
  void HandlerScrollContent(int32_t index, HeroDismissSlot* slot);
  void OnReleaseMaterialHeroSlotCallback(Shared<ZKShare::Define::SHero> hero);
  void OnSelectHeroSlotCallback();
  // With a choice clears it, without opens the choice by faction.
  void OnClick_SelectAll();
  void OnClick_Dismiss();
  void OnClick_AutoDismiss();
  void OnClick_Help();
  std::vector<Shared<ZKShare::Define::SHero>> selectList() const;
};

class HeroDismissAllSelectPopup : public HeroKindChoicePopup {
 public:
  using Callback = std::function<void(std::vector<PropertyType>)>;

  static constexpr int32_t kShownMaxGrade = kKindGrade;

  Callback m_callBack;

  // Shows the kinds of maximum grade 5 with their stored flags.
  void InitPopup(Callback callBack);
  // The factions of the flagged kinds in slot order (repeats kept) to the callback; closes.
  void OnClickSelect();

  static void Register();

 protected:
  // A flip is stored at once.
  void OnTickChanged(const Unitbase& row, bool ticked) override;
  void ForgetCallback() override { m_callBack = nullptr; }
};

class HeroDismissConfirmPopup : public PopupBase {
 public:
  engine::Ref<ItemRewardGroup> m_rewardGroup;
  std::vector<Shared<ZKShare::Define::SHero>> herolist;
  Shared<ZKShare::Define::SProperty> rewards;

  // Keeps the heroes and shows the preview of what comes back.
  void InitializePopup(std::vector<Shared<ZKShare::Define::SHero>> heroes);
  // Sends the dismissal; after the reply closes and re-opens the dismantle popup's tab.
  void OnClick_Confirm();
  // The configured rewards scaled by grade plus each hero's reset materials.
  static Shared<ZKShare::Define::SProperty> Preview(
      const std::vector<Shared<ZKShare::Define::SHero>>& heroes);

  static void Register();
};
