/*
 * Decides for the lobby's red-dot badges whether each is lit, and registers the badge types by
 * name. A HandleRedDotEvent here works out a yes or no from the managers and the RedDotSources
 * hooks and passes it to EnableDot. Conditions needed by several badges are shared functions, so a
 * badge that sums up a menu agrees with the badges inside it. Kinds that react to further signals
 * subscribe in OnEnableMethod and unsubscribe in OnDisableMethod, after calling the base version.
 */
#include "screens/lobby/RedDotKinds.h"

#include <algorithm>
#include <array>
#include <string>

#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/RelationManager.h"
#include "content/items/ItemManager.h"
#include "content/mail/MailManager.h"
#include "engine/core/type_registry.h"
#include "model/DataStorage/DataAreas.h"
#include "model/HEROGRADE.h"
#include "platform/AdsManager.h"
#include "screens/lobby/RedDotSources.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/service/ServiceManager.h"

using RedDotSources::Ask;

namespace {

bool Unlocked(ContentType content) { return Ask(RedDotSources::IsUnlockContent, content); }

// Subscribes the badge's method once (removing it first).
template <auto Method, class Dot>
void ListenTo(engine::Signal<>& signal, Dot* dot) {
  signal.remove(dot, Method);
  signal.template add<Method>(dot);
}

// Enabling and disabling both walk this one list, so a signal added here is subscribed and removed
// alike; the array size has to grow with it.
std::array<engine::Signal<>*, 4> CashShopEvents() {
  return {&RedDotSources::OnCashShopRefreshEndShop, &RedDotSources::OnCashShopPurchase,
          &RedDotSources::OnCashShopJoinPage, &RedDotSources::OnCashShopExitPage};
}

bool AnyChatUnread() {
  // With no source of channel keys set, nothing counts as unread.
  if (!RedDotSources::ChatChannelKeys) return false;
  const std::vector<std::string> keys = RedDotSources::ChatChannelKeys();
  // Stops at the first channel with unread messages: for counts 0, 3 and 1 the third is not asked.
  return std::ranges::any_of(keys, [](const std::string& key) {
    return DataStorage::DATA_CHATTING::GetReadInChattingCount(key) > 0;
  });
}

// Shared by the camp, resonance and ability badges. The unlock test is inside, so callers need
// none of their own.
bool AbilityRollReady() {
  return Unlocked(ContentType::Ability) && Ask(RedDotSources::AbilityFreeRoll);
}

bool TenDrawAffordable() {
  return Ask(RedDotSources::GachaPriceCount, RedDotManager::REDDOT_GACHA_CHECK_COUNT);
}

RedDotManager& Dots() { return *RedDotManager::Instance(); }

}  // namespace

// Lit when at least one hero can be promoted. A missing hook or hero list reads as no.
bool RedDotAsendCondition() {
  if (!RedDotSources::EnablePromote) return false;
  const HeroManager::HeroList heroes =
      HeroManager::Instance()->FindHeroListbyProperty(PropertyType::None);
  if (!heroes) return false;
  return std::ranges::any_of(*heroes, [&](const auto& hero) {
    // Empty entries are skipped, and the grade is compared as a number, so this relies on the
    // order of the HEROGRADE values. A hero at A_Plus goes on to EnablePromote; one graded above
    // it is turned down without that call, which is given the whole list as well as the hero.
    return hero && hero->grade <= static_cast<int32_t>(HEROGRADE::A_Plus) &&
           RedDotSources::EnablePromote(heroes, *hero);
  });
}

bool RedDotFriendPointCondition() {
  if (!RedDotSources::FriendPointState) return false;
  const RedDotSources::FriendPoints p = RedDotSources::FriendPointState();
  const bool canReceive = p.recvToday < p.recvLimit;
  // With the daily receipts used up and the giving done, no friend could match below, so the list
  // is not searched.
  if (!canReceive && p.giveDone) return false;
  return std::ranges::any_of(p.friends, [&](const RedDotSources::FriendPoints::Friend& f) {
    // Each half counts only while its action is still open. With 20 of 20 received and giving not
    // done, a friend with recvstate 1 does not light the dot, but one with sendstate 0 does.
    return (canReceive && f.recvstate == 1) || (!p.giveDone && f.sendstate == 0);
  });
}

// The first condition that holds decides, and later ones are not evaluated. Each is tied to its
// content being unlocked, so locked content cannot light the camp badge.
bool RedDotCampCondition() {
  if (Unlocked(ContentType::Drav) && TenDrawAffordable()) return true;
  if (Unlocked(ContentType::RankingBoard) && Ask(RedDotSources::RankBoardReward)) return true;
  if (Unlocked(ContentType::GoddessTemple) && RedDotAsendCondition()) return true;
  if (Unlocked(ContentType::Guild) && Dots().newGuildAccountTop) return true;
  if (Unlocked(ContentType::Relation) &&
      RelationManager::Instance()->IsPossiableActivateRelation()) {
    return true;
  }
  return AbilityRollReady();
}

void RedDotChat::HandleRedDotEvent() {
  const int32_t menu = Hooks::Value(RedDotSources::LobbyMainMenu, -1);
  // Unread messages alone are not enough: the badge stays dark when the menu reads -1 and while
  // the lobby is at the chat window's own menu. RedDotChatTab has neither limit.
  EnableDot(Ask(RedDotSources::ChatLoggerExists) && AnyChatUnread() && menu != -1 &&
            menu != static_cast<int32_t>(MainMenuType::ChatMainWindow));
}

void RedDotMail::HandleRedDotEvent() {
  EnableDot(AccountManager::Instance()->GetUserData().newmail ||
            MailManager::Instance()->GetEnableUseMail());
}

void RedDotInventory::HandleRedDotEvent() { EnableDot(ItemManager::Instance()->GetItemReddot()); }

void RedDotFastIdle::HandleRedDotEvent() {
  EnableDot(AccountManager::Instance()->GetUserData().fastidleCount > 0);
}

void RedDotRankingBoard::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::RankBoardReward)); }

void RedDotQuest::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::QuestClear)); }

void RedDotFriend::OnEnableMethod() {
  RedDotKind::OnEnableMethod();
  m_checkRentSlot = false;
}

void RedDotFriend::HandleRedDotEvent() {
  // This flag takes over the badge: when it is set, the four flags below are ignored.
  if (m_checkAccountTop) {
    EnableDot(Dots().newFriendAccountTop);
    return;
  }
  // The flags choose which sources a badge listens to, so one with none set stays dark. With only
  // m_checkRequestFriend set, waiting friend points do not light it.
  EnableDot(
      (m_checkRequestFriend && Ask(RedDotSources::FriendNewRequest)) ||
      (m_checkFriendPoint && RedDotFriendPointCondition()) ||
      (m_checkLend && Unlocked(ContentType::Mercenary) && Ask(RedDotSources::FriendNewMercenary)) ||
      (m_checkNewMercenary && Ask(RedDotSources::MercenaryLendRequest)));
}

void RedDotCashShop::HandleRedDotEvent() {
  EnableDot(Ask(RedDotSources::CashShopReddot, m_cashShopCategoryType, m_cashShopTabType));
}

void RedDotCashShop::OnEnableMethod() {
  RedDotKind::OnEnableMethod();
  // These signals recheck the badge as soon as the shop changes, in addition to what the base
  // class arranges.
  for (engine::Signal<>* shop : CashShopEvents()) {
    ListenTo<&RedDotCashShop::HandleRedDotEvent>(*shop, this);
  }
}

void RedDotCashShop::OnDisableMethod() {
  RedDotKind::OnDisableMethod();
  // Without this, shop signals would go on rechecking a badge that has been disabled.
  for (engine::Signal<>* shop : CashShopEvents()) {
    shop->remove(this, &RedDotCashShop::HandleRedDotEvent);
  }
}

template <RedDotType Type>
void RedDotBookKind<Type>::OnEnableMethod() {
  RedDotKind<Type, RedDotCheck::Shown>::OnEnableMethod();
  // Subscribes the base class's method because this template has no condition of its own; the call
  // ends in the override of the concrete badge, such as RedDotBookTab.
  ListenTo<&RedDotBase::HandleRedDotEvent>(RedDotSources::OnBookChange, this);
}

template <RedDotType Type>
void RedDotBookKind<Type>::OnDisableMethod() {
  RedDotKind<Type, RedDotCheck::Shown>::OnDisableMethod();
  RedDotSources::OnBookChange.remove(this, &RedDotBase::HandleRedDotEvent);
}

// The template's methods are defined in this source file, so other files can link only to the
// types instantiated here. A further book kind needs its own line.
template class RedDotBookKind<RedDotType::BOOK_TAB>;
template class RedDotBookKind<RedDotType::HERO_MENU>;

void RedDotBookTab::HandleRedDotEvent() { EnableDot(HeroManager::Instance()->HaveBookReward()); }

void RedDotHeroMenu::HandleRedDotEvent() {
  // The menu is lit by the same two conditions as the book tab and the hero tab, so it shows
  // whenever either of them would.
  EnableDot(HeroManager::Instance()->HaveBookReward() || Dots().IsOnHeroReddot());
}

void RedDotHeroTab::HandleRedDotEvent() { EnableDot(Dots().IsOnHeroReddot()); }

void RedDotAsend::HandleRedDotEvent() { EnableDot(RedDotAsendCondition()); }

void RedDotSkill::OnEnableMethod() {
  RedDotKind::OnEnableMethod();
  // Unlike the other subscriptions here, this signal calls Show and not HandleRedDotEvent: the
  // event itself is the reason to light the badge.
  ListenTo<&RedDotSkill::Show>(RedDotSources::OnSkillUpConfirm, this);
}

void RedDotSkill::OnDisableMethod() {
  RedDotKind::OnDisableMethod();
  RedDotSources::OnSkillUpConfirm.remove(this, &RedDotSkill::Show);
}

void RedDotCamp::HandleRedDotEvent() {
  // The dot is switched off before the conditions are worked out, so it is not left lit from an
  // earlier check while they run.
  EnableDot(false);
  if (RedDotCampCondition()) EnableDot(true);
}

void RedDotGacha::OnEnableMethod() {
  RedDotKind::OnEnableMethod();
  // User info changes can alter what the player can afford, so they trigger a recheck. Removing
  // first keeps a single subscription if the badge is enabled twice.
  AccountManager::OnChangeUserInfo.remove(this, &RedDotGacha::HandleRedDotEvent);
  AccountManager::OnChangeUserInfo.add<&RedDotGacha::HandleRedDotEvent>(this);
}

void RedDotGacha::OnDisableMethod() {
  RedDotKind::OnDisableMethod();
  AccountManager::OnChangeUserInfo.remove(this, &RedDotGacha::HandleRedDotEvent);
}

void RedDotGacha::HandleRedDotEvent() {
  const int32_t count = RedDotManager::REDDOT_GACHA_CHECK_COUNT;
  // Each flag adds one kind of draw, and one that holds is enough. Only the high draw is tied to
  // an unlock here; a badge with just useHighGacha set ignores an affordable normal draw.
  EnableDot((useNormalGacha && TenDrawAffordable()) ||
            (useHighGacha && Unlocked(ContentType::HighGacha) &&
             Ask(RedDotSources::AtticPriceCount, count)) ||
            (useFurnitureGacha && Ask(RedDotSources::FurniturePriceCount)));
}

void RedDotChatTab::HandleRedDotEvent() { EnableDot(AnyChatUnread()); }

void RedDotNotice::HandleRedDotEvent() {
  ServiceManager* service = ServiceManager::Instance();
  // GetNewNotice is asked only when CheckNewNotice finds nothing.
  EnableDot(service->CheckNewNotice() || service->GetNewNotice());
}

void ReddotEvent::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::EventReddot)); }

void RedDotResonance::HandleRedDotEvent() { EnableDot(AbilityRollReady()); }

void RedDotGuild::HandleRedDotEvent() { EnableDot(Dots().newGuildAccountTop); }

void RedDotMinigame::HandleRedDotEvent() {
  EnableDot((m_isRace && Ask(RedDotSources::RaceNew)) ||
            (m_isRun && Ask(RedDotSources::RunGameReddot)));
}

void RedDotBounty::HandleRedDotEvent() { EnableDot(Dots().newBountyAccountTop); }

void RedDotRaceReward::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::RaceNewReward)); }

void RedDotArea::HandleRedDotEvent() {
  // Sums up two contents and tests their unlocks itself, because RedDotMinigame and RedDotBounty
  // do not.
  EnableDot((Unlocked(ContentType::Minigame) && Ask(RedDotSources::RaceNew)) ||
            (Unlocked(ContentType::Bounty) && Dots().newBountyAccountTop));
}

void RedDotRelation::HandleRedDotEvent() {
  EnableDot(RelationManager::Instance()->IsPossiableActivateRelation());
}

void RedDotWorldBoss::HandleRedDotEvent() {
  // An index of -1 means no boss is assigned: the badge stays dark and the hook is not called.
  EnableDot(m_index != -1 && Ask(RedDotSources::WorldBossMissionReddot, m_index));
}

void RedDotHousingLike::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::HousingLikeReddot)); }

void RedDotAbility::HandleRedDotEvent() { EnableDot(AbilityRollReady()); }

// No boss event running reads false: the badge never shows for a boss that is not there.
void RedDotEventBoss::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::EventBossReddot)); }

void RedDotRoulette::HandleRedDotEvent() { EnableDot(Ask(RedDotSources::EventRouletteReddot)); }

void RedDotAds::HandleRedDotEvent() {
  // The index only switches the badge on: it is not passed to the manager, so any value but -1
  // gives the same answer.
  EnableDot(m_index != -1 && AdsManager::Instance()->IsNotCompleteAdsReward());
}

void RedDotKinds::Register() {
  using engine::TypeRegistry;
  // The strings are lookup keys and follow the class names exactly, including the differing
  // spelling of ReddotEvent. Renaming a class must not change its key unless whatever looks it up
  // changes too, and a new badge kind needs an entry here to be found by name.
  TypeRegistry::add<RedDotChat>("RedDotChat");
  TypeRegistry::add<RedDotMail>("RedDotMail");
  TypeRegistry::add<RedDotInventory>("RedDotInventory");
  TypeRegistry::add<RedDotFastIdle>("RedDotFastIdle");
  TypeRegistry::add<RedDotRankingBoard>("RedDotRankingBoard");
  TypeRegistry::add<RedDotQuest>("RedDotQuest");
  TypeRegistry::add<RedDotFriend>("RedDotFriend");
  TypeRegistry::add<RedDotCashShop>("RedDotCashShop");
  TypeRegistry::add<RedDotBookTab>("RedDotBookTab");
  TypeRegistry::add<RedDotHeroMenu>("RedDotHeroMenu");
  TypeRegistry::add<RedDotHeroTab>("RedDotHeroTab");
  TypeRegistry::add<RedDotSkill>("RedDotSkill");
  TypeRegistry::add<RedDotAsend>("RedDotAsend");
  TypeRegistry::add<RedDotCamp>("RedDotCamp");
  TypeRegistry::add<RedDotGacha>("RedDotGacha");
  TypeRegistry::add<RedDotChatTab>("RedDotChatTab");
  TypeRegistry::add<RedDotNotice>("RedDotNotice");
  TypeRegistry::add<ReddotEvent>("ReddotEvent");
  TypeRegistry::add<RedDotResonance>("RedDotResonance");
  TypeRegistry::add<RedDotGuild>("RedDotGuild");
  TypeRegistry::add<RedDotMinigame>("RedDotMinigame");
  TypeRegistry::add<RedDotBounty>("RedDotBounty");
  TypeRegistry::add<RedDotRaceReward>("RedDotRaceReward");
  TypeRegistry::add<RedDotArea>("RedDotArea");
  TypeRegistry::add<RedDotRelation>("RedDotRelation");
  TypeRegistry::add<RedDotWorldBoss>("RedDotWorldBoss");
  TypeRegistry::add<RedDotHousingLike>("RedDotHousingLike");
  TypeRegistry::add<RedDotAbility>("RedDotAbility");
  TypeRegistry::add<RedDotEventBoss>("RedDotEventBoss");
  TypeRegistry::add<RedDotRoulette>("RedDotRoulette");
  TypeRegistry::add<RedDotAds>("RedDotAds");
}
