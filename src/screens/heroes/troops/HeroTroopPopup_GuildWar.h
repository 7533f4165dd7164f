#pragma once
// The guild war's formation editor. A guild-war side has two line-ups filled from the guild's
// war hero pool (one hero per member, owned by other players): the main troop, whose places the
// chosen tactic gives, and a support troop of ten places. The editor opens either to edit the
// guild's attack or defence deck (troop mode, from the captain panel; only the side's captain or
// the guild master may change it, and the deck is saved to the server) or to prepare a guild-war
// attack from the battle scene (the enemy guild with its tactic and heroes is shown, the start
// hands both line-ups to the battle set-up).
//
// The base editor's slot lists and ally view are the support ones while the support line-up is
// current and the main ones otherwise, so every base line-up operation acts on the current
// line-up.

#include <cstdint>
#include <string>
#include <vector>

#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"

namespace TableData {
struct TableData_Guildwartactic;
}
class BattleGuildWarTopUI;
class UIScreenEffectSkeleton;

class HeroTroopPopup_GuildWar : public HeroTroopPopup_New {
 public:
  using GuildWarPosition = ZKShare::Define::GuildWarPosition;

  // The main troop's slots before a tactic cuts them (the battle grid's cells).
  static constexpr int32_t kMainSlotCount = 27;
  static constexpr int32_t kSupportSlotCount = 10;
  // A line-up is full at ten heroes.
  static constexpr int32_t kFullCount = 10;
  // The stored line-up: the main slots, then the support slots.
  static constexpr int32_t kStoredCount = kMainSlotCount + kSupportSlotCount;

  // ---- Set on the screen's template ----
  engine::Ref<BattleGuildWarTopUI> m_BattleTopUI;
  engine::Ref<TroopCharacterViewGroup_New> m_AllyGroup_Support;
  engine::Ref<engine::ui::RectTransform> m_TopUnitViewTrans;  // slides between the two views
  engine::Ref<engine::SceneObject> m_goMainSelectButtonImage, m_goSupportSelectButtonImage,
      m_goMainSelectButton, m_goSupportSelectButton;
  engine::Ref<engine::SceneObject> m_goFormationSelectButton, m_goAutoTroopButton,
      m_goEmptyAllButton;
  // The fade of a line-up switch; without one the switch happens at once.
  engine::Ref<UIScreenEffectSkeleton> m_ScreenFadeSkeleton;
  engine::Ref<engine::ui::Text> m_UnitCountText_Ally, m_UnitCountText_Enemy;
  engine::Ref<engine::SceneObject> m_goSupportButtonRedDot;

  // ---- The support line-up and the tactic ----
  std::vector<int32_t> CurTableIDList_Support;
  std::vector<int32_t> CurHeroIDList_Support;
  std::vector<int64_t> CurPlayerIDList_Support;
  std::vector<int32_t> m_lisFormationIndex;  // the tactic's places, 0-based
  std::vector<int32_t> m_lisFormationClass;  // the tactic's class code per place
  const TableData::TableData_Guildwartactic* m_tFormationData = nullptr;
  GuildWarPosition m_eDeckPositionType = GuildWarPosition::None;
  bool m_bSupportMode = false;
  // The player may change this deck. Battle preparation leaves it as the last deck editing set it.
  bool IsTroopCaptain = true;
  int32_t m_nCurrentFormationID = 0;
  bool m_bMemorizeSupportMode = false;
  bool m_bSupportModeChanging = false;

  // ---- The variant's reads ----
  std::vector<int32_t>& CurTableIDList() override {
    return m_bSupportMode ? CurTableIDList_Support : m_CurTableIDList;
  }
  std::vector<int32_t>& CurHeroIDList() override {
    return m_bSupportMode ? CurHeroIDList_Support : m_CurHeroIDList;
  }
  std::vector<int64_t>& CurPlayerIDList() override {
    return m_bSupportMode ? CurPlayerIDList_Support : m_CurPlayerIDList;
  }
  int32_t MaxHeroCount() const override { return kFullCount; }
  TroopCharacterViewGroup_New* m_CurrentAllyGroup() const override;

  // ---- Openings ----
  // Battle preparation, from the battle scene's set-up after showing the editor.
  void InitializePopup_GuildWar() { InitializePopup(GameModeType::GUILD_WAR, false); }
  // Deck editing of the deck type with the guild's deck heroes; nothing without a list.
  void InitializePopupForTroopMode_GuildWar(
      const SharedList<Shared<ZKShare::Define::SGuildWarHero>>& heroes, GuildWarPosition deckType);
  // The mode is always the guild war; `troopMode` is deck editing.
  void InitializePopup(GameModeType mode, bool troopMode) override;
  void CheckStartInitialize() override;
  void InitializeSlotList() override;
  void SetFactionBuffImage(FactionBuffType, const std::vector<int32_t>&) override {}
  int64_t SetPrivewEnemyAndReturnTotalPower(const BattleStageManager::SpawnList& enemies) override;
  void RefreshAllyPowerAndBuff() override;
  void SetBackgroundImage() override;
  void LoadHero(GameModeType mode) override;
  // Only a stored line-up of more than 36 entries: 0 to 26 main, 27 to 36 support.
  void LoadImportHeroList() override;

  // ---- Tactic, line-up switch, automatic filling ----
  // Applies a tactic to the ally (`player`) or the enemy side; nothing in support mode or for a
  // tactic without a row (ids below 2 are tactic 1).
  void SetFormation(int32_t tacticID, bool player);
  void OpenFormationPopup();
  void SetAutoTroop();
  // The main-select button shows afterwards when `bMain`, the support-select one otherwise.
  void ToggleChangeSupportMode(bool bMain);
  void OnClickMainSelectButton() { ToggleChangeSupportMode(false); }
  void OnClickSupportSelectButton() { ToggleChangeSupportMode(true); }
  void ChangeSupportModeNoDelay(bool support);
  void SetActiveFormationButton(bool enable);
  void MemorizeSupportMode() { m_bMemorizeSupportMode = m_bSupportMode; }
  void ReturnSupportModeToOrigin() { m_bSupportMode = m_bMemorizeSupportMode; }
  void ChangeSupportModeForRapidLogics(bool support) { m_bSupportMode = support; }

  // ---- Saving and starting ----
  void OnClickSave() override;
  void SaveDeck();
  void StartBattle() override;
  // Every hero of the pool is placed.
  bool IsAllUnitUsed() const;
  void SetUnitCount();
  void CheckSupportUnitEmpty();
  void SendUpdateMemberWarHeroId(
      const SharedList<Shared<ZKShare::Define::SLegionHero>>& defheroes) const;
  // The `uniqueids` text of both line-ups; `setDeckIds` also writes each placed hero's place into
  // its record.
  std::string MakeDeckUniqueIds(bool setDeckIds);

  // ---- Line-up overrides ----
  void ResetSelectAll() override;
  // Only the main line-up counts.
  bool IsNoHero() override;
  void SetUnit(int32_t tableID, int32_t heroID, int64_t playerID, bool reverseSelect) override;
  void SetTroopSetting(TroopSetting& setting) override;
  std::shared_ptr<TroopSetting> AddNewTroopSetting(Shared<ZKShare::Define::SHero> hero,
                                                   int64_t playerID) override;
  void SetPreviewAllyCharacter(int32_t slot, int32_t heroID, int64_t playerID,
                               bool initialized) override;
  bool CheckUnitFully() override;
  // The hero leaves the main line-up, else the support line-up.
  void SetUnitEmptyWithTableID(int32_t tableID) override;
  void TradeUnitIndex(int32_t a, int32_t b) override;
  // 37 entries: the 27 main slots, then the 10 support slots; (0, 0) for an empty slot.
  std::vector<Battle::HeroSelectValue> ConvertCurrentHeroToHeroSelectArray() override;

 private:
  // Heroes placed in a slot list.
  static int32_t PlacedCount(const std::vector<int32_t>& heroIDs);
  // Runs `work` with the support (true) or the main line-up current, then restores the current.
  template <class Work>
  void WithLineUp(bool support, Work work);
};
