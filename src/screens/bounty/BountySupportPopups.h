#pragma once
// The support heroes: the player's own heroes registered for other players to borrow for their
// team quests. The support list always shows six rows, the registered heroes first, and lets the
// player release a hero nobody is using; an empty row opens the selection, which lists the
// player's heroes of the four elemental factions and registers the one chosen. The list lives in
// BountyManager (m_mySupporterList); both popups redraw on its OnRefreshBounty event.

#include <cstdint>
#include <string>
#include <vector>

#include "content/bounty/BountyManager.h"
#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "screens/bounty/BountyDispatchPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One row of the support list: a registered hero with its grade, name, who is using it and the
// release button, or an empty row whose slot opens the selection.
class BountyDispatchSupportEntity : public engine::Component {
 public:
  using SBountyHero = ZKShare::Define::SBountyHero;

  static constexpr const char* kRestKey = "ui_localize_bounty_rest";
  static constexpr const char* kInUseKey = "ui_localize_mercenary process";

  engine::Ref<HeroSlotBounty> m_heroSlot;
  engine::Ref<AtlasImage> m_gradeImage;
  engine::Ref<LocalizeString> m_heroNameText;
  engine::Ref<LocalizeString> m_helpInfoText;
  engine::Ref<engine::SceneObject> m_heroInfoParentObject;
  engine::Ref<engine::SceneObject> m_releaseButtonObject;
  engine::Ref<engine::SceneObject> m_emptyInfoObject;
  Shared<SBountyHero> m_sBountyHero;

  // A registered hero, or none for an empty row.
  void InitEntity(Shared<SBountyHero> sBountyHero);
  bool IsEmpty() const { return m_sBountyHero == nullptr; }
  HeroSlotBounty* GetHeroSlotBounty() const { return m_heroSlot.get(); }
  void HandleShowHeroPopup(Shared<SBountyHero> sHero);
  void OnClickRelease();

 private:
  void SetHeroSlot();
  void SetHeroGrade();
  void SetHeroName();
  void SetHelpInfoText();
  void SetEnableObjects();
};

class ScrollContent_BountyDispatchSupportEntity
    : public ScrollContent<BountyDispatchSupportEntity> {};

class BountyDispatchSupportPopup : public PopupBase {
 public:
  static constexpr const char* kDescKey = "ui_localize_bounty_dpdesc";

  engine::Ref<ScrollContent_BountyDispatchSupportEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_descText;

  void InitPopup();
  void OnExit() override;
  void HandleScrollContent(int32_t index, BountyDispatchSupportEntity* obj);
  void HandleRefresh();

  // Registers the window classes and templates of both support popups and of the list's row.
  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void SetDesc();
  void UpdateScrollContent();
};

// The selection of a hero to register: the roster filtered by faction (never Light or Dark),
// registered heroes shaded and not choosable, one hero chosen at a time.
class BountyDispatchSupportSelectPopup : public PopupBase {
 public:
  using SBountyHero = ZKShare::Define::SBountyHero;

  engine::Ref<HeroPropertySlotWindow> m_heroPropertySlotWindow;
  engine::Ref<ScrollContent_HeroSlotBounty> m_scrollContent;
  engine::Ref<engine::ui::Button> m_dispatchButton;
  engine::Ref<LocalizeString> m_emptyText;
  Shared<SBountyHero> m_selectHero;
  std::vector<Shared<ZKShare::Define::SHero>> m_heroList;

  void InitPopup();
  void OnExit() override;
  void HandleChangeProperty(int32_t _type);
  void HandleScrollContent(int32_t index, HeroSlotBounty* obj);
  void HandleOnClickHero(Shared<SBountyHero> sHero);
  void OnClickDispatch();

  // The heroes a filter lists, in roster order: for None every hero of factions 1 to 4, else the
  // heroes of that faction.
  static std::vector<Shared<ZKShare::Define::SHero>> ListedHeroes(int32_t _type);

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void SetPropertySlotWindow();
  void UpdateScrollContent();
  void UpdateButton();
};
