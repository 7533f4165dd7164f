#pragma once
// The formation editor that every battle mode opens before a fight, that the arenas open for their
// defence decks and the troop page opens for a saved preset: its line-up of slots (per slot the
// placed hero's unit table id, hero id and owner), the placement rules of the heroes the picking
// list shows (one hero per unit type, at most one hero of another player, the mercenary allowance
// of the mode, the carried heroes of the dungeon and the labyrinth by HP), the ally side's total
// power and its faction buffs with their flash. The opening per mode, the enemy side, the preset
// panel, saving and the start of the battle build on this core; the variants (guild war, world
// boss, ranked PvE) override the operations marked virtual.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "battle/setup/FactionBuffType.h"
#include "content/chat/ChatRecords.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "model/battle/HeroSelectValue.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/BuffIconSpread.h"
#include "ui/widgets/ScrollContent.h"

class HeroInventoryPage_Composition_New;
class TroopCharacterViewGroup_New;
class TroopFactionBuffSet;

// The placement state of one hero that the picking list shows.
struct TroopSetting {
  Shared<ZKShare::Define::SHero> heroData;
  int32_t heroID = 0;
  int64_t playerID = 0;  // the owner of another player's hero; 0 for the player's own
  int32_t tableID = 0;
  bool isShade = false;     // dimmed: it cannot be placed now
  bool isSelected = false;  // this very hero is placed
  bool isMecenary = false;  // a rented mercenary
  bool isGuild = false;
  bool gw_isMain = false;
  bool gw_isSupport = false;
  bool gw_isCaptain = false;
  int32_t gw_supportCount = 0;
  std::string nickname;

  explicit TroopSetting(Shared<ZKShare::Define::SHero> hero) : TroopSetting(std::move(hero), 0) {}
  TroopSetting(Shared<ZKShare::Define::SHero> hero, int64_t player)
      : heroData(std::move(hero)), playerID(player) {
    if (heroData) {
      heroID = heroData->heroid;
      tableID = heroData->tableid;
    }
  }
};

// A guild member's defence hero as the chat server shares it with the guild.
using WarJoinInfo = ChatApp::Shared::MessagePackObjects::WarJoinInfo;

// What the editor asks of start-up and of contents whose managers live above the screens or have
// not landed: the scene changes of its back button, the scene-load flag, the troop content's
// unlock, the ranked PvE break, the event boss's expiry, the tower's floor and checks, the
// labyrinth's auto mode, and the guild war's tactic choice and chat update. An unset question
// answers false (the floor: 0; the tower checks: passed); an unset scene change or popup does
// nothing; an unset chat update is logged.
struct TroopEditorServices {
  static inline engine::Hook<bool()> IsLoading{"TroopEditorServices::IsLoading"};
  static inline engine::Hook<void()> GotoMainScene{"TroopEditorServices::GotoMainScene"};
  static inline engine::Hook<void()> GotoMazeScene{"TroopEditorServices::GotoMazeScene"};
  static inline engine::Hook<void(int32_t dungeonID)> GotoDungeonScene{
      "TroopEditorServices::GotoDungeonScene"};
  static inline engine::Hook<int32_t()> CurrentDungeonID{"TroopEditorServices::CurrentDungeonID"};
  static inline engine::Hook<bool()> IsUnlockTroop{"TroopEditorServices::IsUnlockTroop"};
  static inline engine::Hook<bool()> PveRankingIsBreakTime{
      "TroopEditorServices::PveRankingIsBreakTime"};
  static inline engine::Hook<bool()> IsEventBossBattle{"TroopEditorServices::IsEventBossBattle"};
  static inline engine::Hook<bool()> IsExpireEventBoss{"TroopEditorServices::IsExpireEventBoss"};
  static inline engine::Hook<int32_t()> TowerFloorID{"TroopEditorServices::TowerFloorID"};
  static inline engine::Hook<bool(const std::vector<int32_t>& heroIDs)> IsAccurateFactionHeros{
      "TroopEditorServices::IsAccurateFactionHeros"};
  static inline engine::Hook<bool()> IsChallengeCurTower{
      "TroopEditorServices::IsChallengeCurTower"};
  static inline engine::Hook<bool()> IsMazeAuto{"TroopEditorServices::IsMazeAuto"};
  // The world-arena screen re-opens on its fight tab after its defence deck was saved.
  static inline engine::Hook<void()> ReopenWorldArenaFight{
      "TroopEditorServices::ReopenWorldArenaFight"};
  // The arena defence deck was saved (the tutorial's ArenaSave step).
  static inline engine::Hook<void()> OnArenaDeckSaved{"TroopEditorServices::OnArenaDeckSaved"};
  // The guild war's tactic choice for the deck being edited (GuildWarFormationSelectPopup::Init),
  // which applies the chosen tactic to the registered guild-war editor.
  static inline engine::Hook<void(ZKShare::Define::GuildWarPosition)> OpenGuildWarFormationSelect{
      "TroopEditorServices::OpenGuildWarFormationSelect"};
  // The members' defence heroes after a defence deck was saved, for the chat server
  // (ChatComponent::UpdateGuildWarDefenseDeck).
  static inline engine::Hook<void(const std::vector<WarJoinInfo>&)> UpdateGuildWarDefenseDeck{
      "TroopEditorServices::UpdateGuildWarDefenseDeck"};

  static void Reset() {
    IsLoading = IsUnlockTroop = PveRankingIsBreakTime = IsEventBossBattle = IsExpireEventBoss =
        IsChallengeCurTower = IsMazeAuto = nullptr;
    GotoMainScene = GotoMazeScene = ReopenWorldArenaFight = OnArenaDeckSaved = nullptr;
    GotoDungeonScene = nullptr;
    CurrentDungeonID = TowerFloorID = nullptr;
    IsAccurateFactionHeros = nullptr;
    OpenGuildWarFormationSelect = nullptr;
    UpdateGuildWarDefenseDeck = nullptr;
  }
};

class HeroTroopPopup_New : public PopupBase {
 public:
  using GameModeType = Battle::GameModeType;
  using FactionBuffType = Helper_FactionBuff::FactionBuffType;

  static constexpr int32_t NO_UNIT_ID = 0;
  static constexpr int32_t DISENABLE_SLOT = -1;
  static constexpr int32_t NO_EMPTY_INDEX = -1;
  // The line-up's slots in this editor.
  static constexpr int32_t kMaxHeroCount = 5;

  // ---- Class-wide values (one editor is open at a time) ----
  static inline GameModeType CurGameMode = GameModeType::NONE;  // NONE: a preset is edited
  static inline bool IsOpened = false;
  static inline bool IsTroopMode = false;
  static inline bool IsDefenseMode = false;
  // A preset was saved from the editor.
  static inline engine::Signal<> OnChangeTroopEvent;

  // Installs the editor's preset flag where the battle set-up reads it, and the carried heroes'
  // HP where their picking-list rows read it.
  static void InstallServices();

  // ---- Set on the screen's template ----
  engine::Ref<HeroInventoryPage_Composition_New> m_HeroInventoryPage;
  engine::Ref<ScrollContent<TroopTeamEntitySelector>> m_HeroTroopContent;  // the preset panel
  engine::Ref<TroopCharacterViewGroup_New> m_AllyGroup;
  engine::Ref<TroopCharacterViewGroup_New> m_EnemyGroup;
  engine::Ref<engine::SceneObject> m_SelectParent, m_TroopPatent;
  engine::Ref<engine::SceneObject> m_TeamTroopButton, m_SaveButton, m_BattleButton,
      m_BattleHardButton, m_backButton;
  engine::Ref<AtlasImage> m_TroopBtnFrame, m_TroopBtnIcon;
  engine::Ref<engine::SceneObject> m_TroopEmptyText;
  engine::Ref<engine::SceneObject> m_SaveBtnEffect;
  engine::Ref<AtlasImage> m_SaveBtnIcon;
  engine::Ref<engine::SceneObject> m_VsImage;
  engine::Ref<engine::ui::Text> m_StageName;
  engine::Ref<engine::SceneObject> m_EnemyPowerParent;
  engine::Ref<engine::ui::Text> m_TeamPowerAlly, m_TeamPowerEnemy;
  engine::Ref<BuffIconSpread> m_BuffSpreadAlly, m_BuffSpreadEnemy;
  engine::Ref<engine::ui::Image> m_BackgroundImage;
  engine::Ref<engine::ui::CanvasGroup> m_FactionBuffEffectGroup;
  std::vector<engine::Ref<TroopFactionBuffSet>> m_FactionBuffSetList;

  // ---- The line-up ----
  std::vector<int32_t> m_CurTableIDList;   // per slot: unit table id, 0 empty, -1 unused slot
  std::vector<int32_t> m_CurHeroIDList;    // per slot: hero id, 0 empty
  std::vector<int64_t> m_CurPlayerIDList;  // per slot: another player's id, else 0
  std::map<std::pair<int32_t, int64_t>, std::shared_ptr<TroopSetting>> m_dicTroopSettings;
  Shared<ZKShare::Define::STroop> m_CurTroopInfo;
  std::vector<Battle::HeroSelectValue> m_HeroSelectValues;
  bool m_bInitialized = false;
  bool m_bCheckUseMercenaries = false;
  bool m_bCannotUseMercenaries = false;
  int64_t m_nCurTotalPowerAlly = 0;
  int64_t m_nCurTotalPowerEnemy = 0;
  std::optional<std::vector<int32_t>> m_lisFactionBuffID;  // none until first shown
  std::vector<engine::SceneObject*> m_lisFactionBuffIcon;
  std::vector<engine::tween::Tween> m_SeqBuffFactionGroup;
  engine::Vec3 m_vecOriginFactionBuffGroupPOS;
  Shared<ZKShare::Define::STroop> _sTroopInfo;

  // ---- The variants' contract ----
  virtual std::vector<int32_t>& CurTableIDList() { return m_CurTableIDList; }
  virtual std::vector<int32_t>& CurHeroIDList() { return m_CurHeroIDList; }
  virtual std::vector<int64_t>& CurPlayerIDList() { return m_CurPlayerIDList; }
  virtual int32_t MaxHeroCount() const { return kMaxHeroCount; }
  virtual TroopCharacterViewGroup_New* m_CurrentAllyGroup() const;
  virtual TroopCharacterViewGroup_New* m_CurrentEnemyGroup() const;
  // The opening per mode and the start of the battle (declared for the variants).
  virtual void InitializePopup(GameModeType mode, bool defence);
  virtual void InitializePopupForTroopMode(Shared<ZKShare::Define::STroop> preset,
                                           GameModeType mode);
  virtual void CheckStartInitialize();
  // Appends MaxHeroCount empty slots to the three lists.
  virtual void InitializeSlotList();
  virtual void SetFactionBuffImage(FactionBuffType side, const std::vector<int32_t>& tableIDs);
  // The side's buff row without units (its marks cleared, the row collapsed).
  void ClearFactionBuffRow(FactionBuffType side);
  // Shows the enemies of the list (a missing entry, unit 0, or in the labyrinth and the dungeon
  // a defeated one are skipped) and returns their total power.
  virtual int64_t SetPrivewEnemyAndReturnTotalPower(const BattleStageManager::SpawnList& enemies);
  virtual void RefreshAllyPowerAndBuff();
  virtual void SetBackgroundImage();
  // Loads the line-up to start from by the mode (defence decks, the mode's last line-up, the
  // edited preset, or nothing).
  virtual void LoadHero(GameModeType mode);
  // Places m_HeroSelectValues, entry i into slot i, as a stored line-up (no flash, no voice).
  virtual void LoadImportHeroList();
  // Places the owned heroes of m_CurTroopInfo slot by slot.
  virtual void LoadTroopHero();
  // The start buttons: the checks in order, then the hand-over to the battle set-up and the
  // battle window.
  virtual void StartBattle();
  virtual void ShowBattleMainWindow();
  virtual void OnClickSave();
  // Back or close: ignored while a scene loads; the dungeon and the labyrinth go back to their
  // scenes, other modes outside defence to the main scene, decks and presets only close.
  virtual void OnExit() override;
  // Only hides the window.
  void OnExitBase() { PopupBase::OnExit(); }
  // The controls by mode; `enable` is false for decks and presets.
  virtual void SetActiveUI(bool enable);
  // The picking view (true) or the preset panel (false); the panel first loads the presets.
  void SetActiveContent(bool heroSelectView);
  void SetActiveSaveButton(bool enable);
  void OnClickTroopTeam();
  void InitializeScroll(bool moveTop);
  void HandlerScrollContent(int32_t index, TroopTeamEntitySelector* row);
  void HandlerSelectTroop(Shared<ZKShare::Define::STroop> preset);
  void OnClickTroopSave();
  // The preset save checks in order; the first failure shows its toast and refuses.
  bool IsConditionSaveTroop();
  // The power gate: ally below rate x enemy in single precision refuses (no gate at rate 0).
  static bool IsEnoughPower(int64_t ally, int64_t enemy, float rate);
  // The gate's rate: the stage's UnlockCP when above 0, else by mode (0: no gate).
  float StartPowerRate() const;
  virtual void ResetSelectAll();
  virtual bool IsNoHero();
  // A tap on a hero of the picking list: a dimmed hero only leaves the line-up (with reverse
  // select, when it is the placed one); any other goes to the first empty slot.
  virtual void SetUnit(int32_t tableID, int32_t heroID, int64_t playerID, bool reverseSelect);
  // Re-evaluates the setting against the line-up (dimmed, marked).
  virtual void SetTroopSetting(TroopSetting& setting);
  // The stored setting, made on first request; none when the hero cannot be found.
  virtual std::shared_ptr<TroopSetting> GetTroopSetting(int32_t heroID, int64_t playerID);
  virtual std::shared_ptr<TroopSetting> AddNewTroopSetting(Shared<ZKShare::Define::SHero> hero,
                                                           int64_t playerID);
  // Places the hero into the slot; `initialized`: loading a stored line-up (no flash, no voice).
  virtual void SetPreviewAllyCharacter(int32_t slot, int32_t heroID, int64_t playerID,
                                       bool initialized);
  virtual bool CheckUnitFully();
  virtual void SetUnitEmptyWithTableID(int32_t tableID);
  virtual void TradeUnitIndex(int32_t a, int32_t b);
  virtual int32_t GetEmptyIndex();
  virtual std::vector<Battle::HeroSelectValue> ConvertCurrentHeroToHeroSelectArray();

  // ---- Line-up operations ----
  // Nothing for a slot beyond the lists; a table id of 0 also clears the player id.
  void SetIndex(int32_t slot, int32_t tableID, int32_t heroID, int64_t playerID);
  void SetUnitEmptyWithIndex(int32_t slot);
  static bool IsEmptyUnitList(const std::vector<int32_t>& list);
  void RenewPreviewUnitLevel();
  void RenewInventory();
  void SetAllTroopSettings();
  // The slots' hero ids as a preset text ("12;;5;;").
  std::string ReturnAllayHeroIDListToString();
  static std::vector<Battle::HeroSelectValue> ConvertCurrentHeroToHeroSelectArray(
      const std::vector<int32_t>& heroIDs);
  // The mode's mercenary rules: the check flag and whether the day's uses are spent.
  void CheckUseMercenary();
  void HandlerRefresh();
  void HandleOnClick(Shared<ZKShare::Define::SHero>) {}

 protected:
  // Open from showing until hiding; every showing starts outside preset editing. While shown the
  // picking list follows every hero change.
  void OnEnter() override;
  void OnLeave() override;
  void OnFinish() override;
  void OnDelete() override { OnChangeTroopEvent.clear(); }
  // The labyrinth on auto starts its battle a second after opening.
  engine::Sequence CoMazeAutoStart();
  engine::SequenceHandle m_MazeAutoStart;
  bool m_bSelectView = true;

 public:
  // The title's key as last set (empty: no title).
  std::string m_sStageTitleKey;

 private:
  // The hero of the slot by mode, for the power sum.
  Shared<ZKShare::Define::SHero> FindSlotHero(int32_t heroID, int64_t playerID) const;
  int32_t SlotCount() { return static_cast<int32_t>(CurTableIDList().size()); }
  // The flash of the faction-buff group.
  void PlayFactionBuffFlash();
};
