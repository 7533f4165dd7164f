#pragma once
// The managers that the account requests' replies feed and that are not written yet. Each owner
// installs its operation when it starts; until then an entry without one does nothing.
//
// The first data after login reaches the managers step by step in one fixed order (see
// AccountManager::OnCallbackAccountFirst); each step's hook gets the whole reply and takes the
// fields named beside it.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/AccountRecords.h"
#include "tables/Hooks.h"

namespace AccountRequestHooks {

using FirstStep = engine::Hook<void(const ServerProtocol::ResAccountFirst&)>;

// ---- The first data, in the order they run ----
inline FirstStep Inventory{"AccountRequestHooks::Inventory"};  // ItemManager::SetItemList(items),
                                                               // EquipManager::SetEquipList,
                                                               // ArtifactManager::SetArtifactList
inline FirstStep Events{
    "AccountRequestHooks::Events"};  // passrewards, SetExchangePacketList, SetBuyInAppFirst(firsts,
                                     // stores), evtbosses
inline FirstStep Heroes{
    "AccountRequestHooks::Heroes"};  // HeroManager::SetHeroList(herolist), SetBookList(booklist)
inline FirstStep Mercenaries{
    "AccountRequestHooks::Mercenaries"};  // SetRentedList(rentedlist), SetSModeCount(usemercenary)
inline FirstStep Resonance{
    "AccountRequestHooks::Resonance"};  // SetUnlimited, nResonanceCrystalCount,
                                        // SetResonanceLevel(lv, false)
inline FirstStep CashShop{"AccountRequestHooks::CashShop"};  // products, subscripts, firsts,
                                                             // beginnerend, instants, defeat
inline FirstStep Friends{"AccountRequestHooks::Friends"};  // FriendManager::SetBlacklist(blackids)
inline FirstStep Skins{
    "AccountRequestHooks::Skins"};  // HeroSkinManager::SetEquipSkinUnit(skins, equipskins)
inline FirstStep Tower{
    "AccountRequestHooks::Tower"};  // StagetowerManager::SetChallengeCount(towergoups)
inline FirstStep Arena{"AccountRequestHooks::Arena"};  // decks, SetTraningLevel(statbonus's level,
                                                       // no power update), nArenaWinCount
inline FirstStep Relations{
    "AccountRequestHooks::Relations"};             // RelationManager::SetRelationList(relations)
inline FirstStep Vip{"AccountRequestHooks::Vip"};  // VIPManager::AddRewardVIP(viprewardlvs)
inline FirstStep Gacha{
    "AccountRequestHooks::Gacha"};  // m_liWishList(wishlist), m_liAutoDismiss(autodismiss)
inline FirstStep EventRefresh{
    "AccountRequestHooks::EventRefresh"};  // EventManager::RefreshInit(), then m_rouletteFreeCount
inline engine::Hook<void()> ResonanceMost{
    "AccountRequestHooks::ResonanceMost"};  // SetResonanceMost(Helper_Hero::SetMostFiveHeroes)
inline FirstStep WorldBossAttic{
    "AccountRequestHooks::WorldBossAttic"};  // m_attackBossIndexList, AtticManager::m_luckyHeroId
// RunGameManager: CurrentReward (never fewer than four), SetTimers(runheroes), LatestDateTime.
inline engine::Hook<void(SharedList<int32_t> amounts,
                         SharedList<Shared<ZKShare::Define::SRunHero>> heroes, engine::DateTime)>
    RunGame{"AccountRequestHooks::RunGame"};
inline FirstStep Housing{"AccountRequestHooks::Housing"};  // HousingManager::SetData(reply)
inline FirstStep Abilities{
    "AccountRequestHooks::Abilities"};  // m_freeRollCount(freeability), m_abilityList(abilities)
inline FirstStep Ads{"AccountRequestHooks::Ads"};  // AdsManager::SetPickupRewards(ads)
// StageManager::SetCurrentDifficult: hard when true (it stores the choice again).
inline engine::Hook<void(bool hard)> SetCurrentDifficult{
    "AccountRequestHooks::SetCurrentDifficult"};

// ---- The other replies ----
// ItemManager::ImportItem of each stack, in order.
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SItem>>&)> ImportItems{
    "AccountRequestHooks::ImportItems"};
// The new flags, in this order: the ranking board, quests, notices, the race, the world-boss
// missions, housing likes, then the lobby's account dots and RedDotManager::AllRefresh.
inline engine::Hook<void(bool)> RankBoardNew{"AccountRequestHooks::RankBoardNew"};
inline engine::Hook<void(bool)> QuestNew{"AccountRequestHooks::QuestNew"};
inline engine::Hook<void(bool)> NoticeNew{"AccountRequestHooks::NoticeNew"};
inline engine::Hook<void(bool)> RaceNew{"AccountRequestHooks::RaceNew"};
inline engine::Hook<void(const SharedList<int32_t>&)> WorldBossMissionReddot{
    "AccountRequestHooks::WorldBossMissionReddot"};
inline engine::Hook<void(bool)> HousingNewLike{"AccountRequestHooks::HousingNewLike"};
inline engine::Hook<void(bool fr, bool cashshop, bool guild, bool bounty)> AccountTopDots{
    "AccountRequestHooks::AccountTopDots"};
inline engine::Hook<void()> RedDotAllRefresh{"AccountRequestHooks::RedDotAllRefresh"};
// QuestManager::Send_NewQuest without callback.
inline engine::Hook<void()> SendNewQuest{"AccountRequestHooks::SendNewQuest"};
// HousingManager's m_visitLikeCount.
inline engine::Hook<void(int64_t)> VisitLikeCount{"AccountRequestHooks::VisitLikeCount"};
// DravManager::Logout.
inline engine::Hook<void()> Logout{"AccountRequestHooks::Logout"};
// EventManager::UpdateAttendData(attends, attendrewards).
inline engine::Hook<void(const ServerProtocol::ResAccountUpdateAttend&)> UpdateAttendData{
    "AccountRequestHooks::UpdateAttendData"};

using Hooks::Call;

}  // namespace AccountRequestHooks
