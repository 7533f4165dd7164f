#pragma once
// The hero popup: one hero in one of six modes (an owned hero, a type of the book, another
// player's hero, the labyrinth's, a preview, the dungeon's), with the menus of the mode, previous
// and next arrows over the list it came from, the lock and, for an owned hero, the level-up row.
// The slots and lists open it through the window manager by its class name
// (`HeroManagePopup::Open`); it also records the openings it was asked for (`m_Requests`).

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "content/heroes/HeroHooks.h"
#include "engine/base/enum.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/core/type_registry.h"
#include "engine/ui/controls.h"
#include "model/HeroClientRecords.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

namespace TableData {
struct TableData_Skinbasic;
}

namespace HeroScreens {

// Opens the window class `key` on the front layer through the window manager's deferred calls
// and calls `method` on it with `args`: how the hero screens reach windows whose code comes
// later.
void OpenWindow(const std::string& key, std::string method, std::vector<engine::Value> args);

}  // namespace HeroScreens

class HeroEquipmentWindow;
class HeroNameWindow;
class HeroStatusWindow;
class HeroSkillWindow;
class BottomMenuBase;
class ParticleBase;
class ShaderChanger_Dissolve;
namespace engine::anim {
class UiSkeleton;
}
class PlayerProfileSlot;
namespace ServerProtocol {
struct ResAccountDetail;
}

// The modes of the hero popup.
#define ZK_ENUM_HeroManageWindowType(X) \
  X(NONE, 0) X(MANAGE, 1) X(BOOK, 2) X(MERCENARY, 3) X(MAZE, 4) X(GACHA, 5) X(DUNGEON, 6)
ENGINE_ENUM(HeroManageWindowType, int32_t, ZK_ENUM_HeroManageWindowType)

// The description bubble of the popup: shown with a localization key, sized to its text, hidden
// after m_fHideTime seconds.
class HeroManageTooltip : public engine::Component {
 public:
  static constexpr float kPadding = 25.0f;

  engine::Ref<engine::SceneObject> m_ParentTransform;
  engine::Ref<engine::SceneObject> m_TextTransform;
  engine::Ref<LocalizeString> m_Desc;
  float m_fHideTime = 3.0f;

  void InitializeDesc(const std::string& desckey);
  void Off();
  // Builds the bubble under `frame` (hidden, a text inset 10 on each side) and the tooltip on it.
  static HeroManageTooltip* Build(engine::SceneObject& frame, engine::ui::Vec2 position,
                                  engine::ui::Vec2 size);

 private:
  engine::Sequence CoShow();
  engine::SequenceSlot ieSequence;
};

// The owner of another player's hero: the profile slot, the nickname (plain text) and the return
// button of a hero the player has rented.
class HeroMercenaryWindow : public engine::Component {
 public:
  // Raised after a rented hero was returned.
  static inline engine::Signal<> OnChangeEvent;

  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<LocalizeString> m_Nickname;
  engine::Ref<engine::ui::Button> m_ReturnButton;
  int32_t m_nHeroid = 0;
  Shared<ServerProtocol::ResAccountDetail> m_DetailInfo;
  bool m_bIsExceptionMercenary = false;

  void InitializeWindow(int64_t playerid, int32_t heroid, bool exceptionMercenary);
  void SetStatusView(bool exceptionMercenary);
  void OnClickReturnMercenary();
  void CallbackProtocolReturnMercenary();
};

class HeroManagePopup : public GuiBase {
 public:
  using SHero = ZKShare::Define::SHero;
  using Unitbase = TableData::TableData_Unitbase;

  // The tabs and buttons of the menu bar; Hero is the equipment tab.
  enum class HeroMenuType : int32_t { None, Skill, Hero, Story, Demo, Camera, Skin, End };
  // The menu's name, as the menu buttons are named.
  static const char* MenuName(HeroMenuType menu);

  static constexpr const char* kLockKey = "ui_localize_lock_hero";
  static constexpr const char* kUnlockKey = "ui_localize_unlock_hero";
  static constexpr float kLockToastSeconds = 2.0f;

  // A change of one hero (level, grade, skin) and of the whole roster: raised when the popup is
  // left in management mode, the whole roster first. They are the hero hooks' events, which the
  // managers below the screens raise too.
  static inline engine::Signal<const ZKShare::Define::SHero&>& OnChangeSingleHeroEvent =
      HeroHooks::OnChangeSingleHeroEvent;
  static inline engine::Signal<>& OnChangeAllHeroEvent = HeroHooks::OnChangeAllHeroEvent;
  // The unit row shown last.
  static inline int32_t lastUnitID = 0;

  engine::Ref<HeroNameWindow> m_cHeroNameWindow;
  engine::Ref<AtlasImage> m_LockIcon;
  engine::Ref<ParticleBase> m_levelParticle;
  engine::Ref<HeroEquipmentWindow> m_cEquipmentGroup;
  engine::Ref<HeroSkillWindow> m_cSkillGroup;
  engine::Ref<HeroStatusWindow> m_cStatusGroup;
  engine::Ref<HeroButtonWindow> m_cButtonGroup;
  engine::Ref<HeroMercenaryWindow> m_cMercenaryGroup;
  // The menu buttons: the button of menu m is entry m - 1.
  std::vector<engine::Ref<BottomMenuBase>> m_liBottomMenu;
  engine::Ref<engine::SceneObject> m_ArrowParent, m_LockParent, m_AbilityParent;
  engine::Ref<engine::SceneObject> m_CharacterPoint;
  engine::Ref<AtlasImage> m_StoryRedDot;
  engine::Ref<HeroManageTooltip> m_Tooltip;
  // The grades whose heroes form the book list.
  std::vector<int32_t> m_arrBookListGrade{3, 4, 5};
  int32_t m_nCurIndex = 0;
  int32_t m_nPropertyType = 0;
  Shared<ZKShare::Define::SStatBonus> m_statBonus;
  // The book list, built once per popup object.
  std::vector<const Unitbase*> m_liUnitBook;
  std::vector<Shared<SHero>> m_liMercenary;
  // The labyrinth's or the dungeon's party the arrows walk.
  std::vector<ConditionHeroData> m_liConditionHero;
  HeroManageWindowType m_eWindowType = HeroManageWindowType::NONE;
  HeroMenuType m_eMenuType = HeroMenuType::None;
  Shared<SHero> m_HeroInfo;
  const TableData::TableData_Unitgradelv* m_GradelvInfo = nullptr;
  int32_t m_enterHeroLv = 0;
  bool m_bLeave = true;
  bool m_bIllustView = false;
  int64_t m_mercenaryPlayerID = 0;

  // The openings asked for, as "Method(arg,...)", oldest first.
  std::vector<std::string> m_Requests;

  // ---- The look ----
  engine::Ref<engine::anim::UiSkeleton> m_Character, m_Illust;
  engine::Ref<AtlasImage> m_IllustViewIcon;
  engine::Ref<AtlasImage> m_Background, m_frame, m_Slot;
  // The skill icons of the preview's entrance.
  std::vector<engine::Ref<engine::SceneObject>> m_skillIcons;
  // The illustration's dissolve, found on it the first time it is needed.
  engine::Ref<ShaderChanger_Dissolve> m_illustDissolve;
  // What the look shows: the pictures asked for, the illustration's skin, the dissolve's colour
  // and ratio, the last entry voice played.
  std::string m_BackgroundName, m_SlotName, m_FrameName, m_illustSkin, m_lastVoice;
  engine::Color m_illustColor{1, 1, 1, 1};
  float m_dissolveRatio = 0;

  // The faction's background and slot picture (index: faction - 1; nothing below 0).
  void SetBackground(int32_t index);
  // The special frame above starting grade 3.
  void SetFrame(int32_t initGrade);
  // The illustration (dissolving in) or the animated character; a skin's own unit is shown.
  void SetIllustView(bool enable);
  void OnClickIllustViewer();
  void InitalizeCharacter(const TableData::TableData_Unitbase* unit);
  // The entry voice of the shown unit (a skin's own voice under a skin).
  void PlayHeroVoice();
  engine::Sequence CoIllustDissolve(float speed);
  engine::Sequence CoCharacterEnter();
  engine::Sequence CoCharacterSkill();

  // ---- The camera ----
  static constexpr const char* kCameraPermission = "android.permission.CAMERA";
  static constexpr const char* kAlarmKey = "ui_localize_alarm";
  static constexpr const char* kRefusedKey = "PERMISSION_REJECTION_NOTIFICAION";
  static constexpr const char* kRefusedAgainKey = "PERMISSION_REJECTION_NOTIFICAION2";
  static constexpr const char* kSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";
  static constexpr const char* kSettingsCategory = "android.intent.category.DEFAULT";
  static constexpr const char* kNewTaskFlag = "268435456";  // 0x10000000
  static constexpr float kPermissionWait = 0.2f;
  // The photo camera when the permission is granted; else the system's request, then the camera
  // or the refusal box (OK the first time, Yes/No with the settings page afterwards).
  void OnClickCamera();
  engine::Sequence CoPermission();

  // Opens the popup on the front layer through the window manager's deferred calls and calls
  // `method` on it with `args`.
  static void Open(std::string method, std::vector<engine::Value> args);
  // Registers the window class and the methods Open calls.
  static void Register();
  // Registers the popup's template "UI/Popup/HeroManagePopup" and the popups it opens.
  static void RegisterTemplate();

  const Unitbase* baseInfo() const { return m_BaseInfo; }
  void SetBaseInfo(const Unitbase* base);
  const Shared<SHero>& GetHero() const { return m_HeroInfo; }
  bool IsUnEquipSignature() const { return m_eWindowType == HeroManageWindowType::MANAGE; }

  // ---- Openings (the deferred calls' forms) ----
  // An owned hero by its id, with the faction its list browses, the leave flag and the arrows.
  void InitalizeHero(int64_t heroID, int64_t property, bool leave, bool arrow);
  // A type of the book, by its table id.
  void InitalizeBook(int64_t tableID, bool viewArrow);
  // A preview of a type at a grade (the unit's starting grade below 1).
  void InitalizeInfo(int64_t tableID, int64_t grade);
  // A preview of a skin: the hero the skin's unit dresses, at that unit's starting grade, wearing
  // it.
  void InitalizeInfo(const TableData::TableData_Skinbasic& skin);
  // A rented or lent hero: its lender and hero id; `ally` for the ally stat bonus;
  // `exceptionMercenary` hides the give-back button.
  void InitializeMercenary(int64_t playerID, int64_t heroID, bool ally, bool exceptionMercenary);
  // Another player's hero with arrows over a list of that player's heroes (its empty slots left
  // out), the stat bonus given; `exceptionMercenary` hides the give-back button. The deferred
  // call carries the records as their JSON text; OpenMercenaryList queues it.
  static void OpenMercenaryList(int64_t playerID, const SHero& hero,
                                const std::vector<Shared<SHero>>& arrowList,
                                const ZKShare::Define::SStatBonus& bonus, bool exceptionMercenary);
  void InitializeMercenaryList(int64_t playerID, std::string hero, std::string arrowList,
                               std::string bonus, bool exceptionMercenary);
  void InitializeMercenary(int64_t playerID, const Shared<SHero>& hero,
                           const std::vector<Shared<SHero>>& arrowList,
                           const Shared<ZKShare::Define::SStatBonus>& bonus,
                           bool exceptionMercenary);
  // A hero of the ally guild-war line-up, by its hero id and owner: the popup reads the record
  // from the battle set-up's ally guild-war heroes and its stat bonus by the hero's table id on
  // the ally side (BattleStageManager::FindGuildWarStatBonusWithUnitID).
  void InitializeGuildWarTroop(int64_t heroID, int64_t playerID);
  // A carried hero of the dungeon or the labyrinth, by its hero id: a companion (with the
  // dungeon's or the ally stat bonus, arrows shown) and an own hero in the dungeon (faction 0, the
  // leave flag, the arrows); the labyrinth's own hero opens as an owned hero (InitalizeHero).
  void InitalizeDungeon(int64_t heroID, bool arrow);
  void InitalizeMaze(int64_t heroID, bool arrow);
  void InitalizeHero_Dungeon(int64_t heroID, int64_t property, bool leave, bool arrow);
  // A labyrinth hero outside the party (a mate candidate), shown with that stat bonus.
  void InitalizeMaze(const Shared<SHero>& hero, const Shared<ZKShare::Define::SStatBonus>& bonus,
                     bool arrow);

  // ---- Showing ----
  // Another owned hero in this popup (`initalize` false: a refresh of the shown tab).
  void InitalizeHero(const Shared<SHero>& hero, const Shared<ZKShare::Define::SStatBonus>& bonus,
                     bool initalize);
  void InitalizeHeroNoVoice(const Shared<SHero>& hero,
                            const Shared<ZKShare::Define::SStatBonus>& bonus, bool initalize);
  void InitalizeBook(const Unitbase* base);
  void InitalizeInfo(const Shared<SHero>& hero);
  void ChangeMercenary(const Shared<SHero>& hero);
  void OnClickArrow(bool isLeft);
  Shared<SHero> GetAnotherHero(bool isPrevious) const;
  void OnSelectEquipment();
  void OnSelectSkill();
  void RefreshEquipGroup(bool isEquipEffect);
  void RefreshSkillGroup();
  void SetActiveContents();
  void ClearActiveContents();
  void SetActiveBottomMenu(std::initializer_list<HeroMenuType> menus);
  void SetDeActiveBottomMenu(std::initializer_list<HeroMenuType> menus);
  void SetActiveButton(HeroMenuType menu);
  // The Skin menu by the type's skins and starting grade; in book mode the Camera menu by the
  // player's book.
  void SetSkinAndCameraMenus();
  void SetStoryRedDot();
  void SetLockIcon();
  void InitalizeUnitList();
  static std::vector<const Unitbase*> GetSortGradeUnit(int32_t grade);
  // Faction descending, then id descending.
  static void SortUnitList(std::vector<const Unitbase*>& rows);
  bool IsMenuShown(HeroMenuType menu) const;

  // ---- Buttons ----
  void OnClickLockButton();
  void CallbackLockEvent(const Shared<SHero>& hero);
  // A demo battle of the shown hero in its skin; the return reopens the book on this type.
  void OnClickDemo();
  // The character plays a random move and the bubble tells the type's description.
  void OnClickCharacter();
  void OnClickStory();
  void OnClickSkin();
  void OnClickAbility();

  // ---- Handlers ----
  void HandlerLevelupHero(const SHero& hero);
  void HandlerEquipmentHero(const SHero& hero);
  // The hero after its artifact was taken off: the shown record, the slots without the swap
  // effect, the stats and the button row.
  void HandlerUnEquipArtifactEvent(const SHero& hero);
  void CallbackUnequipHero(const SHero& hero);
  // An equipment piece taken off in its information popup: the take-off request for the shown
  // hero, whose reply refreshes the popup (CallbackUnequipHero).
  void HandlerUnEquipEvent(const ZKShare::Define::SEquip& equip);
  // A piece of the shown hero reset, upgraded or promoted: the hero shown again from the roster
  // (a promotion also stops the voice).
  void HandlerChangeEquipment(const Shared<SHero>& hero,
                              const Shared<ZKShare::Define::SEquip>& equip);
  void HandlerPromoteEquipment(const Shared<SHero>& hero,
                               const Shared<ZKShare::Define::SEquip>& equip);
  void HandlerChangeSignature(int32_t heroId);
  // The shown hero's skin changed: its current record, the view redrawn as it is.
  void HandlerChangeSkin();
  void HandlerReturnMercenary();
  // The stat change from one record to another, shown by a pooled pop-up at the character's
  // point (both at the stored stat bonus); the last one shown.
  void ShowEquipChangeStatEffect(const SHero& oldHero, const SHero& newHero);
  // Every pooled level-up and stat-change pop-up back to its pool.
  void ClearStatusUI();
  Battle::CharacterStat m_lastStatChange;
  SHero m_lowerHero;

  void ImportEvent();
  void DeleteEvent();
  void OnExit() override;

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override;

 private:
  void ShowOwnedHero(const Shared<SHero>& hero, const Shared<ZKShare::Define::SStatBonus>& bonus,
                     bool initalize, bool voice);
  // An owned hero opened in management mode with the given bonus; `equipReddot` refreshes the
  // equipment window's red dots.
  void OpenOwnedHero(int64_t heroID, int64_t property, bool leave, bool arrow,
                     const Shared<ZKShare::Define::SStatBonus>& bonus, bool equipReddot);
  // A hero of the labyrinth's or the dungeon's party: the party copied for the arrows, the
  // entry of `heroID` shown.
  void OpenCarriedHero(HeroManageWindowType mode, const std::vector<ConditionHeroData>& heroes,
                       const Shared<ZKShare::Define::SStatBonus>& bonus, int64_t heroID,
                       bool arrow);
  // Another player's or a party's hero at the stored bonus (the dungeon's stats in `dungeon`).
  void ShowOtherHero(const Shared<SHero>& hero, bool dungeon);
  // Background and frame of the shown type.
  void ShowLook();
  // The unit the look shows: the skin's own row under a skin, else the type's.
  const Unitbase* ShownUnit() const;
  // Leaving the preview: the entrance stopped, the character back in place, every icon shown.
  void ResetPreview();
  // The events of the mode the popup listens to now.
  HeroManageWindowType m_eventMode = HeroManageWindowType::NONE;
  const Unitbase* m_BaseInfo = nullptr;
};
