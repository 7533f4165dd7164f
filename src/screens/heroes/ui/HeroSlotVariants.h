#pragma once
// The hero slot's variants: guild war (nickname and support count), the guild-war player choice
// (placed mark and position icons), the run game (a timer lock), the labyrinth and dungeon (HP
// and MP bars, a shade fixed on a fallen hero) and fixed selection positions (an empty place).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "engine/core/hook.h"
#include "engine/ui/controls.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"

class HeroSlotInventory_GuildWar : public HeroSlotInventory {
 public:
  engine::Ref<engine::ui::Text> m_NicknameText;
  engine::Ref<engine::SceneObject> m_SupportIcon;
  engine::Ref<engine::ui::Text> m_SupportCountText;

  void SetActiveSupportIcon(bool active);
  // The decimal count for 1 to 10, an empty text otherwise.
  void SetSupportIconCount(int32_t count);
  // A player-written text: shown as plain text, never as markup.
  void SetNickname(const std::string& nickname);
  // A guild-war hero's owner becomes the player id.
  void SetGuildWarInfo(const Shared<SHero>& hero);
  // The slot's long press (its template sets it in place of the default one): the hero popup
  // for the ally guild-war hero of the slot's hero kind, with that side's stat bonus; nothing
  // when the ally line-up holds no hero of that kind.
  void OnLongPress_GuildWar();
};

class HeroSlotInventory_GuildWarPlayerSelectSlot : public HeroSlotInventory {
 public:
  // Raised by the slot's long press with its record.
  static inline engine::Signal<const Shared<SHero>&> onLongPressEvent;

  engine::Ref<engine::SceneObject> m_GuildExistHero;
  engine::Ref<engine::SceneObject> m_OutSelected;
  std::array<engine::Ref<engine::SceneObject>, 2> m_PositionIcon;  // attacker, defender

  void SetActiveExistHero(bool active);
  void SetActiveOutSelected(bool active);
  void SetPosition(ZKShare::Define::GuildWarPosition position);
  void CustomLongPressEvent() { onLongPressEvent.raise(m_shero); }
};

class HeroSlotInventory_RunGame : public HeroSlot {
 public:
  // The run game's chosen unit (the run-game manager's m_nUnitID); 0 until it is installed.
  static inline engine::Hook<int32_t()> ChosenUnitID{"HeroSlotInventory_RunGame::ChosenUnitID"};

  engine::Ref<engine::ui::Text> m_LockTimeText;
  bool IsTimerLocked = true;

  using HeroSlot::Init;
  // Locked with the timer hidden; selected when the hero is the chosen unit.
  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) override;
  // Nothing while locked.
  void OnClick() override;
  // Below 1 unlocks; otherwise locks, shades and shows "mm:ss".
  void SetLockTimer(int32_t seconds);
};

class HeroSlotMaze : public HeroSlotInventory {
 public:
  // The HP percent of a hero's condition in a labyrinth or dungeon (the maze and dungeon
  // managers' hero data); none without condition data or until they are installed.
  static inline engine::Hook<std::optional<float>(Battle::GameModeType, int32_t heroID)>
      FindConditionHpPercent{"HeroSlotMaze::FindConditionHpPercent"};

  engine::Ref<engine::ui::Slider> m_hpSlider;
  engine::Ref<engine::ui::Slider> m_mpSlider;
  engine::Ref<TooltipTargetUI> m_tooltipTargetUI;
  engine::Ref<TooltipData_Unit> tooltipunit;
  engine::Ref<engine::SceneObject> m_mateMark;
  bool m_fixedShade = false;
  Battle::GameModeType m_gameModeType = Battle::GameModeType::MAZE;

  using HeroSlotInventory::Init;
  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) override {
    Init(std::move(hero), Battle::GameModeType::MAZE, std::move(onClick));
  }
  // A fallen hero (HP 0 % or less) stays shaded: later SetShade calls are ignored.
  void Init(Shared<SHero> hero, Battle::GameModeType mode,
            std::function<void(Shared<SHero>)> onClick);
  void SetShade(bool shade) override;
  // The unit tooltip of the hero shown (its unit row at the record's level), switched on.
  void UseTooltip();
  void SetMateIcon(bool active);
  void SetHpPercent(float percent);
  void SetMpPercent(float percent);
};

class HeroSlotSelect : public HeroSlot {
 public:
  engine::Ref<engine::SceneObject> m_emptySlot;
  int32_t m_index = 0;
  bool m_isEmpty = true;
  std::function<void(int32_t)> m_click;

  // An empty position.
  void InitSlot(int32_t index, std::function<void(int32_t)> click);
  // A hero at the position; none gives the empty position.
  void InitSlot(int32_t index, Shared<SHero> hero, std::function<void(int32_t)> click);
  void OnClick() override;
  bool IsEmpty() const { return m_isEmpty; }

 private:
  void SetPartsActive(bool active);
};

namespace HeroSlotTemplates {

// The guild-war slot's row template: a slot with its nickname and support count, whose long
// press is the guild-war one.
inline constexpr const char* kGuildWarSlot = "UI/Slot/HeroSlotInventory_GuildWar";
void RegisterGuildWarSlot();

}  // namespace HeroSlotTemplates
