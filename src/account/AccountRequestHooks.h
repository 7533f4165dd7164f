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
#include "model/define/HeroRecords.h"
#include "net/protocol/AccountRecords.h"
#include "tables/Hooks.h"

namespace AccountRequestHooks {

using FirstStep = std::function<void(const ServerProtocol::ResAccountFirst&)>;

// ---- The first data, in the order they run ----
inline FirstStep Inventory;      // ItemManager::SetItemList(items), EquipManager::SetEquipList,
                                 // ArtifactManager::SetArtifactList
inline FirstStep Events;         // passrewards, SetExchangePacketList, SetBuyInAppFirst(firsts,
                                 // stores), evtbosses
inline FirstStep Heroes;         // HeroManager::SetHeroList(herolist), SetBookList(booklist)
inline FirstStep Mercenaries;    // SetRentedList(rentedlist), SetSModeCount(usemercenary)
inline FirstStep Resonance;      // SetUnlimited, nResonanceCrystalCount, SetResonanceLevel(lv, false)
inline FirstStep CashShop;       // products, subscripts, firsts, beginnerend, instants, defeat
inline FirstStep Friends;        // FriendManager::SetBlacklist(blackids)
inline FirstStep Skins;          // HeroSkinManager::SetEquipSkinUnit(skins, equipskins)
inline FirstStep Tower;          // StagetowerManager::SetChallengeCount(towergoups)
inline FirstStep Arena;          // decks, SetTraningLevel(statbonus's level, no power update),
                                 // nArenaWinCount
inline FirstStep Relations;      // RelationManager::SetRelationList(relations)
inline FirstStep Vip;            // VIPManager::AddRewardVIP(viprewardlvs)
inline FirstStep Gacha;          // m_liWishList(wishlist), m_liAutoDismiss(autodismiss)
inline FirstStep EventRefresh;   // EventManager::RefreshInit(), then m_rouletteFreeCount
inline std::function<void()> ResonanceMost;  // SetResonanceMost(Helper_Hero::SetMostFiveHeroes)
inline FirstStep WorldBossAttic; // m_attackBossIndexList, AtticManager::m_luckyHeroId
// RunGameManager: CurrentReward (never fewer than four), SetTimers(runheroes), LatestDateTime.
inline std::function<void(SharedList<int32_t> amounts,
                          SharedList<Shared<ZKShare::Define::SRunHero>> heroes, engine::DateTime)>
    RunGame;
inline FirstStep Housing;        // HousingManager::SetData(reply)
inline FirstStep Abilities;      // m_freeRollCount(freeability), m_abilityList(abilities)
inline FirstStep Ads;            // AdsManager::SetPickupRewards(ads)
// StageManager::SetCurrentDifficult: hard when true (it stores the choice again).
inline std::function<void(bool hard)> SetCurrentDifficult;

// ---- The other replies ----
// ItemManager::ImportItem of each stack, in order.
inline std::function<void(const SharedList<Shared<ZKShare::Define::SItem>>&)> ImportItems;
// The new flags, in this order: the ranking board, quests, notices, the race, the world-boss
// missions, housing likes, then the lobby's account dots and RedDotManager::AllRefresh.
inline std::function<void(bool)> RankBoardNew;
inline std::function<void(bool)> QuestNew;
inline std::function<void(bool)> NoticeNew;
inline std::function<void(bool)> RaceNew;
inline std::function<void(const SharedList<int32_t>&)> WorldBossMissionReddot;
inline std::function<void(bool)> HousingNewLike;
inline std::function<void(bool fr, bool cashshop, bool guild, bool bounty)> AccountTopDots;
inline std::function<void()> RedDotAllRefresh;
// QuestManager::Send_NewQuest without callback.
inline std::function<void()> SendNewQuest;
// HousingManager's m_visitLikeCount.
inline std::function<void(int64_t)> VisitLikeCount;
// DravManager::Logout.
inline std::function<void()> Logout;
// EventManager::UpdateAttendData(attends, attendrewards).
inline std::function<void(const ServerProtocol::ResAccountUpdateAttend&)> UpdateAttendData;

using Hooks::Call;

}  // namespace AccountRequestHooks
