/*
 * Fills and switches the parts of the hero slot variants, and registers the guild-war row template
 * with its parts already wired. Most setters test their part first, so a slot whose template lacks
 * it skips that step. Slots can be initialised again for another hero, so the Init methods reset
 * what the last hero left: the timer lock, the fixed shade, the empty look. Taps reach the caller
 * through the callback given at initialisation, which the run-game slot holds back while it is
 * locked.
 */
#include "screens/heroes/ui/HeroSlotVariants.h"

#include <cstdio>
#include <utility>

#include "engine/assets/templates.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"

// ---- Guild war ----

void HeroSlotInventory_GuildWar::SetActiveSupportIcon(bool active) {
  if (m_SupportIcon) m_SupportIcon->set_active(active);
}

void HeroSlotInventory_GuildWar::SetSupportIconCount(int32_t count) {
  if (!m_SupportCountText) return;
  // A count of 10 shows "10", while 0 and 11 both clear the text.
  m_SupportCountText->set_text(count >= 1 && count <= 10 ? std::to_string(count) : std::string());
}

void HeroSlotInventory_GuildWar::SetNickname(const std::string& nickname) {
  if (!m_NicknameText) return;
  m_NicknameText->rich_text = false;
  m_NicknameText->set_text(nickname);
}

void HeroSlotInventory_GuildWar::SetGuildWarInfo(const Shared<SHero>& hero) {
  // A null or ordinary hero record fails the cast and leaves PlayerID as it was.
  if (auto guildWar = std::dynamic_pointer_cast<ZKShare::Define::SGuildWarHero>(hero)) {
    PlayerID = guildWar->playerid;
  }
}

void HeroSlotInventory_GuildWar::OnLongPress_GuildWar() {
  if (BattleStageManager::IsQuitting()) return;
  const auto& allies = BattleStageManager::Instance()->CurrentSGuildWarHero_Ally;
  if (!allies) return;
  for (const auto& hero : *allies) {
    // TableID names a hero kind, not one owned hero, so the first ally of that kind wins; its own
    // heroid and playerid go to the popup.
    if (!hero || hero->tableid != TableID) continue;
    HeroManagePopup::Open("InitializeGuildWarTroop", {int64_t{hero->heroid}, hero->playerid});
    return;
  }
}

void HeroSlotTemplates::RegisterGuildWarSlot() {
  engine::TemplateRegistry::add(kGuildWarSlot, [](engine::SceneObject& root) {
    auto* slot = Build<HeroSlotInventory_GuildWar>(root);
    engine::SceneObject* nickname = PopupTemplates::Child(root, "Nickname", {0, -90}, {150, 30});
    slot->m_NicknameText = nickname->add_component<engine::ui::Text>();
    engine::SceneObject* support = PopupTemplates::Child(root, "Support", {50, 50}, {40, 40});
    support->add_component<engine::ui::Image>()->raycast_target = false;
    // Hidden until SetActiveSupportIcon(true). The count text is a child of this object, so it
    // appears and disappears with it.
    support->set_active(false);
    slot->m_SupportIcon = support;
    engine::SceneObject* count = PopupTemplates::Child(*support, "Count", {0, 0}, {40, 40});
    slot->m_SupportCountText = count->add_component<engine::ui::Text>();
    slot->Cache()->m_buttonLongPress->onLongPress.add(
        slot, &HeroSlotInventory_GuildWar::OnLongPress_GuildWar);
  });
}

void HeroSlotInventory_GuildWarPlayerSelectSlot::SetActiveExistHero(bool active) {
  if (m_GuildExistHero) m_GuildExistHero->set_active(active);
}

void HeroSlotInventory_GuildWarPlayerSelectSlot::SetActiveOutSelected(bool active) {
  if (m_OutSelected) m_OutSelected->set_active(active);
}

void HeroSlotInventory_GuildWarPlayerSelectSlot::SetPosition(
    ZKShare::Define::GuildWarPosition position) {
  // Both icons go off first, so a position that is neither attacker nor defender ends with none
  // shown.
  for (auto& icon : m_PositionIcon) {
    if (icon) icon->set_active(false);
  }
  const int shown = position == ZKShare::Define::GuildWarPosition::Attacker   ? 0
                    : position == ZKShare::Define::GuildWarPosition::Defender ? 1
                                                                              : -1;
  if (shown >= 0 && m_PositionIcon[static_cast<size_t>(shown)]) {
    m_PositionIcon[static_cast<size_t>(shown)]->set_active(true);
  }
}

// ---- Run game ----

void HeroSlotInventory_RunGame::Init(Shared<SHero> hero,
                                     std::function<void(Shared<SHero>)> onClick) {
  HeroSlot::Init(hero, std::move(onClick));
  // Every Init locks the slot again, so taps stay blocked until SetLockTimer gets a value below 1.
  IsTimerLocked = true;
  if (m_LockTimeText) m_LockTimeText->object().set_active(false);
  const int32_t chosen = ChosenUnitID ? ChosenUnitID() : 0;
  SetActiveSelected(hero && hero->tableid == chosen);
}

void HeroSlotInventory_RunGame::OnClick() {
  if (IsTimerLocked) return;
  HeroSlot::OnClick();
}

void HeroSlotInventory_RunGame::SetLockTimer(int32_t seconds) {
  if (seconds < 1) {
    IsTimerLocked = false;
    SetActiveShade(false);
    if (m_LockTimeText) m_LockTimeText->object().set_active(false);
    return;
  }
  IsTimerLocked = true;
  SetActiveShade(true);
  if (!m_LockTimeText) return;
  char text[32];
  // Minutes are not split into hours: 125 seconds gives "02:05" and 3600 gives "60:00".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  m_LockTimeText->set_text(text);
  m_LockTimeText->object().set_active(true);
}

// ---- Labyrinth and dungeon ----

void HeroSlotMaze::Init(Shared<SHero> hero, Battle::GameModeType mode,
                        std::function<void(Shared<SHero>)> onClick) {
  HeroSlotInventory::Init(hero, std::move(onClick));
  m_gameModeType = mode;
  // Must be cleared before SetShade(false): the override ignores calls while the flag is set, and
  // a slot shown again would keep the last hero's shade.
  m_fixedShade = false;
  SetShade(false);
  const bool hasCondition =
      mode == Battle::GameModeType::MAZE || mode == Battle::GameModeType::DUNGEON;
  if (hero && hasCondition && FindConditionHpPercent) {
    std::optional<float> hp = FindConditionHpPercent(mode, hero->heroid);
    // No condition data leaves the hero unshaded; 0 shades it, 0.5 does not.
    if (hp && *hp <= 0.0f) {
      // Shade first, then fix it; in the other order SetShade would return without shading.
      SetShade(true);
      m_fixedShade = true;
    }
  }
  if (m_tooltipTargetUI) m_tooltipTargetUI->set_enabled(false);
  SetActiveFlag(false);
}

void HeroSlotMaze::UseTooltip() {
  if (tooltipunit) {
    // Without a hero the tooltip gets a null unit row and level 0.
    tooltipunit->SetData(m_shero ? TableManager::Unit::Base::Find(m_shero->tableid) : nullptr,
                         m_shero ? m_shero->level : 0);
  }
  if (m_tooltipTargetUI) m_tooltipTargetUI->set_enabled(true);
}

void HeroSlotMaze::SetShade(bool shade) {
  if (m_fixedShade) return;
  HeroSlotInventory::SetShade(shade);
}

void HeroSlotMaze::SetMateIcon(bool active) {
  if (m_mateMark) m_mateMark->set_active(active);
}
void HeroSlotMaze::SetHpPercent(float percent) {
  if (m_hpSlider) m_hpSlider->set_value(percent);
}
void HeroSlotMaze::SetMpPercent(float percent) {
  if (m_mpSlider) m_mpSlider->set_value(percent);
}

// ---- Fixed selection positions ----

void HeroSlotSelect::SetPartsActive(bool active) {
  if (HeroSlotCache* cache = Cache()) cache->object().set_active(active);
}

void HeroSlotSelect::InitSlot(int32_t index, std::function<void(int32_t)> click) {
  m_index = index;
  m_click = std::move(click);
  // The callback is kept for an empty position too, so tapping it still reports its index.
  m_isEmpty = true;
  if (m_emptySlot) m_emptySlot->set_active(true);
  SetPartsActive(false);
}

void HeroSlotSelect::InitSlot(int32_t index, Shared<SHero> hero,
                              std::function<void(int32_t)> click) {
  if (!hero) {
    InitSlot(index, std::move(click));
    return;
  }
  m_index = index;
  m_click = std::move(click);
  m_isEmpty = false;
  // The handler reads m_index and m_click when it runs, so it follows a later InitSlot.
  Init(hero, [this](const Shared<SHero>&) {
    if (m_click) m_click(m_index);
  });
  if (m_emptySlot) m_emptySlot->set_active(false);
  SetPartsActive(true);
}

void HeroSlotSelect::OnClick() {
  // Goes straight to m_click, because an empty position has not passed its handler through Init.
  if (m_click) m_click(m_index);
}
