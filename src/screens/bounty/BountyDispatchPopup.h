#pragma once
// The dispatch popup of one bounty quest: its title, description, reward, required grade and one
// hero slot per faction entry (a team quest's last one for the support hero of another player),
// filled by hand through the hero picker or automatically (when the VIP row allows it), with the
// quest's conditions checked as the slots fill, and the dispatch. The pick lives in
// BountyManager; the popup and the picker redraw on its OnRefreshBounty event. HeroSlotBounty and
// HeroPropertySlotBounty are the bounty's hero slot and faction icon.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/bounty/BountyManager.h"
#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "model/PropertyType.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// A hero slot showing a bounty hero: an own hero, or a support hero of another player with its
// owner's name; an empty slot shows a plus sign. A click calls OnClickBountyHeroAction with the
// kept hero (none for an empty slot).
class HeroSlotBounty : public HeroSlot {
 public:
  using SBountyHero = ZKShare::Define::SBountyHero;
  using Action = std::function<void(Shared<SBountyHero>)>;

  engine::Ref<LocalizeString> m_playerName;
  engine::Ref<engine::SceneObject> m_PlusIcon;
  Shared<SBountyHero> m_bountyHero;
  Action OnClickBountyHeroAction;

  void InitBounty(Shared<SBountyHero> _hero, Action _callback);
  // The empty look (false) or the hero's (true), with the click action; the level stays hidden.
  void SetActiveObject(bool _enable, Action callBack);
  void SetActivePlusIcon(bool _enable);
  void SetPlayerName(const std::string& name);
  Shared<ZKShare::Define::SBountyHeroExtend> GetBountyHeroExtend() const;
  // The support hero's owner, else the player's own id.
  int64_t GetPlayerId() const;
  // A long press does nothing.
  void LongPressOff();

  void OnClick() override;
  void Clear() override;
};

class ScrollContent_HeroSlotBounty : public ScrollContent<HeroSlotBounty> {};

// A faction icon of a quest's slot with its tick (a picked hero of that faction).
class HeroPropertySlotBounty : public HeroPropertySlot {
 public:
  engine::Ref<engine::SceneObject> m_checkIcon;

  void SetCheckIcon(bool _enable);
};

namespace BountyScreens {
// The template of a bounty hero slot under `root`: its plus sign and, for a support hero, its
// owner's name; a long press listener of its own (so the default hero popup is never added).
HeroSlotBounty* BuildBountyHeroSlot(engine::SceneObject& root, float size, bool withName);
// The template of a quest's faction icon under `parent`, without button, with its tick hidden.
HeroPropertySlotBounty* BuildFactionIcon(engine::SceneObject& parent, const std::string& name,
                                         engine::ui::Vec2 pos, float size);
// Shows one icon per faction entry of a quest, without ticks; the others hidden.
void ShowFactions(const std::vector<engine::Ref<HeroPropertySlotBounty>>& icons,
                  const std::vector<int32_t>& factions);
// The template key of the own hero rows of the bounty's hero lists.
inline constexpr const char* kOwnHeroRow = "UI/Slot/HeroSlotBounty";
}  // namespace BountyScreens

// The hero picker inside the dispatch popup: own heroes (free ones first, then the busy ones
// shaded) or the support heroes that are free, filtered by faction, never Light or Dark.
class BountyDispatchWindow : public engine::Component {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;
  using BountyData = DefineBounty::BountyData;

  // The row templates of own and of support heroes (the latter with the owner's name).
  std::string m_baseSlot;
  std::string m_mercenarySlot;
  engine::Ref<LocalizeString> m_emptyText;
  engine::Ref<HeroPropertySlotWindow> m_propertySlotWindow;
  engine::Ref<ScrollContent_HeroSlotBounty> m_scrollContent;
  Shared<BountyData> m_bountyData;
  std::vector<Shared<ZKShare::Define::SHero>> m_showHeroList;
  std::vector<Shared<ZKShare::Define::SBountyHeroExtend>> m_supportHeroList;
  bool m_isOpen = false;
  PropertyType m_eCurPropertyType = PropertyType::None;
  // Which pick the picker fills: SOLO own heroes, TEAM the support hero.
  BountyType m_bountyType = BountyType::NULL_;

  void InitWindow(Shared<BountyData> bountyData, BountyType bountyType);
  void UpdateWindow() { UpdateHeroList(); }
  void UpdateHeroList();
  void SetPropertySlot();
  void HandleScrollContent(int32_t index, HeroSlotBounty* heroSlot);
  void HandleClickHeroSlot(Shared<ZKShare::Define::SBountyHero> sHero);
  void HandleChangeProperty(int32_t _type);
  void HandleOnSelectDispatchHero();

 protected:
  // Hidden: leaves its events, closes and sets the filter back to all.
  void on_disable() override;

 private:
  void BindEvent();
  void RemoveEvent();
};

class BountyDispatchPopup : public PopupBase {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;
  using BountyData = DefineBounty::BountyData;
  using SBountyHero = ZKShare::Define::SBountyHero;

  static constexpr const char* kNotMatchedKey = "ui_localize_bounty_notmatched";

  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_descText;
  engine::Ref<LocalizeString> m_dispatchRequireCountText;
  engine::Ref<ItemTableRewardSlot> m_rewardItem;
  std::vector<engine::Ref<HeroSlotBounty>> m_dispatchSlots;
  engine::Ref<engine::SceneObject> m_mercenarySlotParent;
  engine::Ref<HeroSlotBounty> m_mercenarySlot;
  std::vector<engine::Ref<HeroPropertySlotBounty>> m_heroPropertySlots;
  engine::Ref<AtlasImage> m_dispatchGradeImage;
  engine::Ref<engine::SceneObject> m_dispatchNeedCountCheckIcon;
  engine::Ref<engine::ui::Button> m_autoSelectButton;
  engine::Ref<engine::ui::Button> m_confirmButton;
  engine::Ref<BountyDispatchWindow> m_bountyDispatchWindow;
  Shared<BountyData> m_bountyData;
  BountyType m_bountyType = BountyType::NULL_;
  bool m_isUnlockVip = false;

  // Opens the popup for a quest of the board's tab (nothing for no quest).
  void InitPopup(BountyType bountyType, Shared<BountyData> bountyData);
  void UpdatePopup();
  void OnClickAutoSelect();
  void OnClickConfirm();
  void OnClickExit();
  void OnExit() override;
  void HandleOnSelectDispatchHero();
  void HandleOnUnSelectDispatchHero(Shared<SBountyHero> sHero);
  void HandleOnUnSelectDispatchMercenary(Shared<SBountyHero> sHero);

  // The dispatch's hero text: the own picks' ids joined by ";", then for a team quest ";" and the
  // support hero as "player.hero" (31;32;9001.77).
  static std::string DispatchHeroText(const std::vector<Shared<SBountyHero>>& picks,
                                      const Shared<ZKShare::Define::SBountyHeroExtend>& support,
                                      bool team);

  // Registers the window class and the templates of the popup and of the picker's rows.
  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  bool IsTeam() const { return m_bountyType == BountyType::TEAM; }
  // The own slots shown: one per faction entry, less the support hero's on a team quest.
  size_t OwnSlotCount() const;
  void SetData(BountyType bountyType, Shared<BountyData> bountyData);
  void BindEvent();
  void RemoveEvent();
  void SetUI();
  void SetTitle();
  void SetDesc();
  void SetReward();
  void SetDispatchGrade();
  void SetFactions();
  void SetButton();
  void UpdateDispatchHeros();
  void UpdateMercenarySlot();
  void UpdateDispatchRequireCount();
  void UpdateFactionPropertyIcon();
  void UpdateButton();
  // Shows the picker for own heroes (SOLO) or the support hero (TEAM).
  void OpenPicker(BountyType kind);
  // A slot's click: its hero leaves the pick of that kind, or an empty slot opens the picker.
  void UnSelectOrOpenPicker(const Shared<SBountyHero>& sHero, BountyType kind);
};
