#pragma once
// The hero picking list of the formation editor: the heroes that may be placed in the editor's
// mode (the roster by faction; rented mercenaries beside them in the campaign, the towers and the
// guild hunt; the carried heroes with HP and MP bars in the dungeon and the labyrinth), sorted
// together in roster order. After every change each built row is marked from the editor's troop
// settings (marked, dimmed, friend) and a tap on a row asks the editor to place or remove its
// hero. The guild-war variant lists the guild-war allies.

#include <cstdint>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "content/heroes/HeroManager.h"
#include "engine/core/signal.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroSlotVariants.h"

class HeroTroopPopup_New;
struct TroopSetting;

class ScrollContent_HeroSlotInventory : public ScrollContent<HeroSlotInventory> {};

class HeroInventoryPage_Composition_New : public HeroInventoryPage {
 public:
  // A hero row was tapped.
  engine::Signal<Shared<ZKShare::Define::SHero>> OnClickUnit;

  engine::Ref<HeroTroopPopup_New> m_TroopPopup;
  engine::Ref<ScrollContent_HeroSlotInventory> m_cScrollContentHeroSlotInventory;
  std::string m_baseHeroSlotInventoryTemplate;
  std::string m_baseHeroSlotMazeTemplate;
  engine::Ref<engine::SceneObject> m_emptyText;
  HeroManager::HeroList m_lisHero = MakeSharedList<Shared<ZKShare::Define::SHero>>();
  bool m_bLoadMercenary = false;
  Battle::GameModeType m_eCurGameMode = Battle::GameModeType::NONE;

  // The modes whose list holds rented mercenaries.
  static bool ListsMercenaries(Battle::GameModeType mode);

  // ---- The editor's calls ----
  void Init(Battle::GameModeType mode);
  void SetInventoryPropertyType(PropertyType type);
  void RefreshInventory() { InitInventory(); }
  // Re-marks the built rows; `recompute` first re-evaluates the editor's settings.
  void RenewInventory(bool recompute);
  void ResetSelectAll();
  bool IsUseMercenaryHero() const;
  bool IsConditionHero() const {
    return m_eCurGameMode == Battle::GameModeType::MAZE ||
           m_eCurGameMode == Battle::GameModeType::DUNGEON;
  }
  // The built rows, in data order.
  std::vector<HeroSlotInventory*> GetInventorySlotList() const;

  // ---- Page operations ----
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override {}
  void InitInventory() override;
  void InitPropertyGroup() override;
  void CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) override {
    OnClickUnit.raise(hero);
  }
  virtual void SetLoadMercenary() { m_bLoadMercenary = ListsMercenaries(m_eCurGameMode); }
  virtual void SetHeroList();
  virtual void SetInventorySlotWithTroopSetting(HeroSlotInventory& row,
                                                const TroopSetting& setting);
  virtual void HandleHeroSlotUpdate(int32_t index, HeroSlotInventory* row);

 protected:
  // The row template's name for the mode (the maze rows in the dungeon and the labyrinth).
  void ChooseTemplate(const std::string& name);
  void SetConditionHero(int32_t index, HeroSlotMaze& row);
};

class HeroInventoryPage_Composition_GuildWar : public HeroInventoryPage_Composition_New {
 public:
  void SetHeroList() override;
  void SetInventorySlotWithTroopSetting(HeroSlotInventory& row,
                                        const TroopSetting& setting) override;
  void HandleHeroSlotUpdate(int32_t index, HeroSlotInventory* row) override;
};
