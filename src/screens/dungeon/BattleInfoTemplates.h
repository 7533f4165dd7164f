#pragma once
// What the battle tile popups of the dungeon and the labyrinth share: their layout (title,
// description, combat power, a row of enemy slots, the reward list, start and close buttons) and
// the filling of one enemy slot with the enemy's carried HP and MP.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotVariants.h"

namespace BattleInfoTemplates {

// The popup P on the root with its texts, its kEnemySlots enemy slots, its reward list and its
// BattleStart and Close buttons bound to OnClick_BattleStart and OnExit.
template <class P>
void Build(engine::SceneObject& root) {
  auto* popup = root.add_component<P>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1200});
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 530}, {760, 90});
  if constexpr (requires { popup->m_DescriptionScroll; }) {
    // The description scrolls in its view.
    engine::ui::ScrollRect* scroll =
        PopupTemplates::ScrollView(*frame, "DescScroll", {0, 420}, {800, 120});
    popup->m_DescriptionScroll = scroll;
    popup->m_descText =
        PopupTemplates::Label(scroll->content->object(), "Desc", {0, 0}, {780, 240});
  } else {
    popup->m_descText = PopupTemplates::Label(*frame, "Desc", {0, 420}, {800, 120});
  }
  popup->m_cpText = PopupTemplates::Label(*frame, "Cp", {0, 320}, {400, 60});
  engine::SceneObject* enemies = PopupTemplates::Child(*frame, "Enemies", {0, 160}, {900, 200});
  for (int32_t i = 0; i < P::kEnemySlots; ++i) {
    engine::SceneObject* slot = engine::instantiate(TroopTemplates::kMazeSlot, enemies);
    if (!slot) continue;
    MazeViews::SetLocalPosition(*slot, {-360.0f + 180.0f * static_cast<float>(i), 0, 0});
    popup->m_heroMazes[static_cast<size_t>(i)] = slot->template get_component<HeroSlotMaze>();
  }
  popup->m_scrollContentStageReward = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -180}, {860, 300}, RewardPopup::kTableRewardRow, 5);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "BattleStart", {0, -480}, &label)
      ->on_click.add(popup, &P::OnClick_BattleStart);
  label->SetLocaleKey("ui_localize_battle_start");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 530}, &label)
      ->on_click.add(popup, &P::OnExit);
}

// Shows the slot with the hero record made for the enemy in the mode, the enemy's HP and MP bars,
// the unit tooltip, and the portrait mirrored for a HERO unit.
inline void ShowEnemy(HeroSlotMaze& slot, const ZKShare::Define::SConditionHero& enemy,
                      const Shared<ZKShare::Define::SHero>& hero, Battle::GameModeType mode) {
  namespace D = ZKShare::Define;
  slot.object().set_active(true);
  slot.Init(hero, mode, nullptr);
  slot.SetHpPercent(static_cast<float>(enemy.hp) * D::GameValue::CONVERT_VALUE_HP * 0.01f);
  slot.SetMpPercent(static_cast<float>(enemy.mp) * D::GameValue::CONVERT_VALUE_MP * 0.01f);
  slot.UseTooltip();
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(enemy.tableid);
  slot.CharacterMirrorX(unit && unit->UnitType == "HERO");
}

// The currencies of a reward record in the battle popups' order, each with its amount.
inline std::vector<std::pair<int64_t, ZKShare::Define::Currency>> CurrencyOrder(
    const ZKShare::Define::SCurrency& c) {
  using C = ZKShare::Define::Currency;
  return {{c.gold, C::GOLD},
          {c.star, C::STAR},
          {c.crystal, C::CRYSTAL},
          {c.fship, C::FSHIP},
          {c.heroexp, C::HERO_EXP},
          {c.herocard, C::HEROCARD},
          {c.mazecoin, C::MAZECOIN},
          {c.guildcoin, C::GUILDCOIN},
          {c.arenacoin, C::ARENACOIN},
          {c.worldcoin, C::WORLDCOIN},
          {c.dungeoncoin, C::DUNGEONCOIN},
          {c.pvecoin1, C::PVECOIN1},
          {c.pvecoin2, C::PVECOIN2}};
}

// Appends a reward record's rewards: its pass points, the first `currencies` currencies of
// CurrencyOrder that are not 0, then the record's entries of each kind in `kinds`, in that order.
inline void AppendRecordRewards(RewardList& list, const ZKShare::Define::SProperty& rewards,
                                size_t currencies,
                                std::initializer_list<ZKShare::Define::Wealth> kinds) {
  MazeViews::AppendPassPoints(list, rewards.passpoints);
  if (rewards.currency) {
    const auto order = CurrencyOrder(*rewards.currency);
    for (size_t i = 0; i < order.size() && i < currencies; ++i)
      if (order[i].first != 0)
        list.push_back(Helper_Reward::MakeCurrency(order[i].second, order[i].first));
  }
  RewardList bag;
  Helper_Reward::AddRewards(bag, rewards.items);
  Helper_Reward::AddRewards(bag, rewards.equips);
  Helper_Reward::AddRewards(bag, rewards.artifacts);
  Helper_Reward::AddRewards(bag, rewards.skins);
  Helper_Reward::AddRewards(bag, rewards.heroes);
  for (ZKShare::Define::Wealth kind : kinds)
    for (const Rewards& r : bag)
      if (r.wealth == kind) list.push_back(r);
}

}  // namespace BattleInfoTemplates
