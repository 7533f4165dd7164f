/*
 * Routes changes in game state to the badges that show them. Feature code reaches Refresh directly
 * or through the hooks that InitInstance installs; Refresh re-checks one type's list, climbs to
 * the hub type and ends at the top menu bars. The hero equipment results are cached per roster
 * position, filled on first demand and recomputed by UpdateReddotHeroList, which then refreshes
 * the two hero types.
 */
#include "ui/service/RedDotManager.h"

#include <algorithm>

#include "account/AccountRequestHooks.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "content/quest/QuestHooks.h"
#include "content/shop/CashShopManager.h"
#include "ui/service/RedDotBase.h"
#include "ui/widgets/TopMenuBase.h"

void RedDotManager::Refresh(RedDotType type) {
  OnRefresh.raise(type);
  if (auto it = m_dicRedDot.find(static_cast<int32_t>(type)); it != m_dicRedDot.end()) {
    // A re-check may show or hide other badges but never registers one: a copy keeps the walk
    // safe should a kind's condition open something that registers.
    const std::vector<engine::Ref<RedDotBase>> dots = it->second;
    for (const engine::Ref<RedDotBase>& ref : dots)
      if (RedDotBase* dot = ref.get()) dot->HandleRedDotEvent();
  }
  // The recursion ends because neither hub type has a parent; a new entry in ParentType must not
  // form a loop. Refresh(GACHA) re-checks GACHA, then CAMP_MENU, and so raises OnRefreshReddot
  // twice, the hub's call first.
  if (RedDotType parent = ParentType(type); parent != RedDotType::NONE) Refresh(parent);
  TopMenuBase::OnRefreshReddot.raise();
}

RedDotType RedDotManager::ParentType(RedDotType type) {
  switch (type) {
    case RedDotType::GACHA:
    case RedDotType::RANKINGBOARD:
    case RedDotType::ASEND:
      return RedDotType::CAMP_MENU;
    case RedDotType::MINIGAME:
    case RedDotType::BOUNTY:
      return RedDotType::AREA_MENU;
    default:
      return RedDotType::NONE;
  }
}

void RedDotManager::AllRefresh() {
  // This reaches the badges directly, without OnRefresh or the hub cascade; the top menu bars are
  // raised by the two hero refreshes that follow.
  OnRedDotEvent.raise();
  Instance()->UpdateReddotHeroList();
}

void RedDotManager::AddDics(RedDotType type, RedDotBase* dot) {
  std::vector<engine::Ref<RedDotBase>>& dots = m_dicRedDot[static_cast<int32_t>(type)];
  // Badges gone without leaving (their world ended) are dropped as others come.
  std::erase_if(dots, [](const engine::Ref<RedDotBase>& ref) { return !ref; });
  dots.emplace_back(dot);
}

void RedDotManager::DelDics(RedDotType type, RedDotBase* dot) {
  auto it = m_dicRedDot.find(static_cast<int32_t>(type));
  // Also the normal path for a badge disabled after ReleaseInstance has dropped the lists.
  if (it == m_dicRedDot.end()) return;
  std::vector<engine::Ref<RedDotBase>>& dots = it->second;
  if (auto d = std::ranges::find_if(dots, [dot](const auto& ref) { return ref.get() == dot; });
      d != dots.end())
    dots.erase(d);
}

void RedDotManager::DelDicsAll(RedDotType type) { m_dicRedDot.erase(static_cast<int32_t>(type)); }

void RedDotManager::UpdateReddotHeroList() {
  // The array must exist before the refreshes below: a badge condition that asks IsOnHeroReddot
  // would otherwise find no checks and start this method again, without end.
  if (!m_reddotHeroChecks) m_reddotHeroChecks.emplace();
  const HeroManager::HeroList heroes =
      HeroManager::Instance()->FindHeroListbyProperty(PropertyType::None);
  const int count = heroes ? static_cast<int>(heroes->size()) : 0;
  for (int i = 0; i < REDDOT_HERO_CHECK_COUNT; ++i) {
    // With a roster of three, positions 3 and 4 get a null hero and are stored as false.
    const auto& hero = i < count ? (*heroes)[i] : nullptr;
    (*m_reddotHeroChecks)[i] =
        hero != nullptr && HeroManager::Instance()->CheckHeroSmartEquipment(hero->equips, *hero);
  }
  Refresh(RedDotType::HERO_MENU);
  Refresh(RedDotType::HERO_TAB);
}

bool RedDotManager::IsOnHeroReddot() {
  if (!m_reddotHeroChecks) UpdateReddotHeroList();
  return std::ranges::any_of(*m_reddotHeroChecks, [](bool b) { return b; });
}

bool RedDotManager::IsOnHeroReddot(int index) {
  if (!m_reddotHeroChecks) UpdateReddotHeroList();
  // The range test comes before the array access, so -1 or 5 answers false.
  return index >= 0 && index < REDDOT_HERO_CHECK_COUNT && (*m_reddotHeroChecks)[index];
}

bool RedDotManager::InitInstance() {
  // Removed before it is added, so a repeated start leaves one subscription and not two.
  OnEquipmentButtonEvent.remove(this, &RedDotManager::HandleRedDotEventSmartEquip);
  OnEquipmentButtonEvent.add<&RedDotManager::HandleRedDotEventSmartEquip>(this);
  // Drops results from an earlier start; the next question or refresh computes them anew.
  m_reddotHeroChecks.reset();
  // Only stores the flags; the badges change when a refresh re-checks them.
  AccountRequestHooks::AccountTopDots = [](bool fr, bool cashshop, bool guild, bool bounty) {
    RedDotManager* self = Instance();
    self->newFriendAccountTop = fr;
    self->newCashShopAccountTop = cashshop;
    self->newGuildAccountTop = guild;
    self->newBountyAccountTop = bounty;
  };
  AccountRequestHooks::RedDotAllRefresh = [] { AllRefresh(); };
  HeroHooks::RefreshRedDot = [](HeroHooks::RedDot dot) {
    switch (dot) {
      case HeroHooks::RedDot::ASEND:
        Refresh(RedDotType::ASEND);
        break;
      case HeroHooks::RedDot::RELATION:
        Refresh(RedDotType::RELATION);
        break;
      case HeroHooks::RedDot::CAMP_MENU:
        Refresh(RedDotType::CAMP_MENU);
        break;
      case HeroHooks::RedDot::FRIEND:
        Refresh(RedDotType::FRIEND);
        break;
    }
  };
  CashShopHooks::AccountTopReddot = [] { return Instance()->newCashShopAccountTop; };
  CashShopHooks::RefreshMailReddot = [] { Refresh(RedDotType::MAIL); };
  CashShopHooks::RefreshCashShopReddot = [] { Refresh(RedDotType::CASH_SHOP); };
  QuestHooks::RefreshQuestRedDot = [] { Refresh(RedDotType::QUEST); };
  return true;
}

void RedDotManager::ReleaseInstance() {
  OnRedDotEvent.clear();
  OnEquipmentButtonEvent.remove(this, &RedDotManager::HandleRedDotEventSmartEquip);
  for (int32_t t = 0; t < static_cast<int32_t>(RedDotType::End); ++t) {
    DelDicsAll(static_cast<RedDotType>(t));
  }
  AccountRequestHooks::AccountTopDots = nullptr;
  AccountRequestHooks::RedDotAllRefresh = nullptr;
  HeroHooks::RefreshRedDot = nullptr;
  CashShopHooks::AccountTopReddot = nullptr;
  CashShopHooks::RefreshMailReddot = nullptr;
  CashShopHooks::RefreshCashShopReddot = nullptr;
  QuestHooks::RefreshQuestRedDot = nullptr;
}
