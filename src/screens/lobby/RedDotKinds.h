#pragma once
// The red-dot kinds: one component per badge condition, placed on a button's badge image by its
// template (or added by class name, ButtonTapBase::AddRedDot). Each kind sets its type when its
// object is created and re-checks on every refresh of its type, on the global refresh and at the
// moments its RedDotKind parameters name: when created, each time it is shown.

#include <cstdint>

#include "ui/service/RedDotBase.h"

namespace RedDotCheck {
inline constexpr uint8_t None = 0, Created = 1, Shown = 2;
}

template <RedDotType Type, uint8_t Checks>
class RedDotKind : public RedDotBase {
 public:
  void OnAwake() override {
    m_RedDotType = Type;
    RedDotBase::OnAwake();
    if (Checks & RedDotCheck::Created) HandleRedDotEvent();
  }
  void OnEnableMethod() override {
    RedDotBase::OnEnableMethod();
    if (Checks & RedDotCheck::Shown) HandleRedDotEvent();
  }
};

namespace RedDotKinds {
using RedDotCheck::Created;
using RedDotCheck::Shown;
// Registers every kind with the type registry by class name.
void Register();
}  // namespace RedDotKinds

#define ZK_REDDOT_KIND(Name, Type, Checks)                   \
  class Name : public RedDotKind<RedDotType::Type, Checks> { \
   public:                                                   \
    void HandleRedDotEvent() override;                       \
  };

ZK_REDDOT_KIND(RedDotChat, CHAT, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotMail, MAIL, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotInventory, INVENTORY, RedDotCheck::Created | RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotFastIdle, IDLEREWARD, RedDotCheck::Created)
ZK_REDDOT_KIND(RedDotRankingBoard, RANKINGBOARD, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotQuest, QUEST, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotHeroTab, HERO_TAB, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotAsend, ASEND, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotCamp, CAMP_MENU, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotChatTab, CHAT_TAB, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotNotice, NOTICE, RedDotCheck::Shown)
ZK_REDDOT_KIND(ReddotEvent, EVENT, RedDotCheck::Created | RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotResonance, RESONANCE, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotGuild, GUILD, RedDotCheck::Created | RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotBounty, BOUNTY, RedDotCheck::Created | RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotRaceReward, RACE_REWARD, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotArea, AREA_MENU, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotRelation, RELATION, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotHousingLike, HOUSINGLIKE, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotAbility, ABILITY, RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotEventBoss, EVENTBOSS, RedDotCheck::Created | RedDotCheck::Shown)
ZK_REDDOT_KIND(RedDotRoulette, EVENTROULETTE, RedDotCheck::Created | RedDotCheck::Shown)
#undef ZK_REDDOT_KIND

// Friends: with m_checkAccountTop the server's news flag alone; without it any enabled check.
class RedDotFriend : public RedDotKind<RedDotType::FRIEND, RedDotCheck::Shown> {
 public:
  bool m_checkAccountTop = true;
  bool m_checkRequestFriend = true;
  bool m_checkFriendPoint = true;
  bool m_checkLend = true;
  bool m_checkRentSlot = true;  // cleared each time the badge is shown; no condition reads it
  bool m_checkNewMercenary = false;
  void OnEnableMethod() override;
  void HandleRedDotEvent() override;
};

// One shop category and tab; Null (4) with Null (12) is the whole shop.
// Also re-checks on the shop's end-of-sale refresh, a purchase, and a page's opening and closing.
class RedDotCashShop : public RedDotKind<RedDotType::CASH_SHOP, RedDotCheck::Shown> {
 public:
  int32_t m_cashShopCategoryType = 4;
  int32_t m_cashShopTabType = 12;
  void OnEnableMethod() override;
  void OnDisableMethod() override;
  void HandleRedDotEvent() override;
};

// A badge that also re-checks, while shown, when the book popup changes the book's rewards.
template <RedDotType Type>
class RedDotBookKind : public RedDotKind<Type, RedDotCheck::Shown> {
 public:
  void OnEnableMethod() override;
  void OnDisableMethod() override;
};

// The book's rewards.
class RedDotBookTab : public RedDotBookKind<RedDotType::BOOK_TAB> {
 public:
  void HandleRedDotEvent() override;
};

// The book's rewards or a hero's better equipment.
class RedDotHeroMenu : public RedDotBookKind<RedDotType::HERO_MENU> {
 public:
  void HandleRedDotEvent() override;
};

// Shown by a confirmed skill level-up (Show); every re-check hides it.
class RedDotSkill : public RedDotKind<RedDotType::HERO_SKILL, RedDotCheck::Shown> {
 public:
  void HandleRedDotEvent() override { EnableDot(false); }
  void Show() { EnableDot(true); }
  void OnEnableMethod() override;
  void OnDisableMethod() override;
};

// The hero, attic and furniture gachas; also re-checks when the player's info changes.
class RedDotGacha : public RedDotKind<RedDotType::GACHA, RedDotCheck::Shown> {
 public:
  bool useNormalGacha = true;
  bool useHighGacha = false;
  bool useFurnitureGacha = false;
  void OnEnableMethod() override;
  void OnDisableMethod() override;
  void HandleRedDotEvent() override;
};

class RedDotMinigame : public RedDotKind<RedDotType::MINIGAME, RedDotCheck::Shown> {
 public:
  bool m_isRace = false;
  bool m_isRun = false;
  void HandleRedDotEvent() override;
};

// A badge of one slot (world boss mission, ad); index -1 keeps it hidden.
template <RedDotType Type>
class RedDotIndexed : public RedDotKind<Type, RedDotCheck::Created | RedDotCheck::Shown> {
 public:
  int32_t m_index = -1;
  void InitReddot(int32_t index) {
    m_index = index;
    this->HandleRedDotEvent();
  }
};

class RedDotWorldBoss : public RedDotIndexed<RedDotType::WORLDBOSS> {
 public:
  void HandleRedDotEvent() override;
};

class RedDotAds : public RedDotIndexed<RedDotType::ADS> {
 public:
  void HandleRedDotEvent() override;
};

// The condition of the ascension badge, which the camp badge repeats: some hero of the roster of
// a grade of at most A+ can be promoted.
bool RedDotAsendCondition();
// The friendship-point condition of the friend badge.
bool RedDotFriendPointCondition();
// The camp badge's six steps, in order.
bool RedDotCampCondition();
