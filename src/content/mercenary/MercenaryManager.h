#pragma once
// Hero lending between players: the client's copy of the four lists of the exchange (the
// player's rentals, the heroes offered to the player, the requests for the player's own heroes
// and the own heroes lent out), the mercenary battles left per mode, the nine Mercenary requests
// whose replies patch those lists, and the questions the troop editor, the hero slots, the tower's
// troop check and the friends screens ask of them.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"

// A hero with the player it belongs to (0 for a representative offer) and whether the player has
// asked for it.
struct MercenaryPlayerSet {
  Shared<ZKShare::Define::SHero> hero;
  int64_t playerid = 0;
  bool myReq = false;
  // The hero a request asks for, kept even when the own roster lacks the hero record.
  int32_t heroid = 0;

  MercenaryPlayerSet(Shared<ZKShare::Define::SHero> h, int64_t player)
      : hero(std::move(h)), playerid(player) {}
  MercenaryPlayerSet(Shared<ZKShare::Define::SHero> h, bool req) : hero(std::move(h)), myReq(req) {}
};

// Offers by hero level, highest first, then by grade, highest first. Both orderings compare the
// same way; they are sorted stably, so offers equal in both keep their list order.
struct CMercenarySort_Grade {
  bool operator()(const Shared<ZKShare::Define::SMercenaryRent>& x,
                  const Shared<ZKShare::Define::SMercenaryRent>& y) const;
};
struct CMercenarySort_Rented : CMercenarySort_Grade {};

class MercenaryManager : public Singleton::Data::SingletonData<MercenaryManager> {
 public:
  using RentList = SharedList<Shared<ZKShare::Define::SMercenaryRent>>;
  using LendList = SharedList<Shared<ZKShare::Define::SMercenaryLend>>;
  using LendedList = SharedList<Shared<ZKShare::Define::SMercenaryLended>>;
  using Callback = std::function<void()>;

  // ---- Requests (each carries the login token; a failed reply changes nothing, calls nobody)
  void Send_RentList(Callback callback);
  void Send_Rent(Callback callback, int64_t playerID, int32_t heroID);
  void Send_CancelRent(Callback callback, int64_t playerID, int32_t heroID);
  void Send_ReturnRent(Callback callback, int64_t playerID, int32_t heroID);
  void Send_LendList(Callback callback);
  void Send_Lend(Callback callback, int64_t playerID, int32_t heroID);
  void Send_FastLend(Callback callback);
  void Send_DenyLend(Callback callback, int64_t playerID, int32_t heroID);
  void Send_DenyLendAll(Callback callback);

  // ---- Settings from the first data and the battle finishes
  // The rentals become a copy of each rented hero, its level sync cleared, its lender kept.
  void SetRentedList(const SharedList<Shared<ZKShare::Define::SMercenaryRented>>& rentedList);
  // The battles left per mode; a missing record keeps the present counts.
  void SetSModeCount(const Shared<ZKShare::Define::SModeCount>& counts);

  // ---- Queries
  const RentList& GetRentList() const { return m_curRentList; }
  const LendList& GetLendList() const { return m_curLendList; }
  const LendedList& GetLendedList() const { return m_curLendedList; }
  // 0 or below: the offers list itself; else a new list of the offers of that hero kind,
  // highest level first, then highest grade.
  RentList FindMercenaryList(int32_t tableid) const;
  // One set per hero kind among the offers: the kind's best offer, player 0, its request flag.
  // Sorts the offers list itself.
  std::vector<MercenaryPlayerSet> FindRepresentativeMercenaryToSHero();
  Shared<ZKShare::Define::SMercenaryRent> FindRentHero(int32_t heroID, int64_t playerID) const;
  // The rental's level; 0 when no rental matches.
  int32_t GetRentHeroLevel(int32_t heroID, int64_t playerID) const;
  // The rental of that hero id, else the offer of that hero id, else none.
  Shared<ZKShare::Define::SMercenaryRent> GetRantHeroID(int32_t heroID) const;
  bool IsVaildRentedMercenary(int64_t playerID, int32_t heroID) const;
  bool IsVaildRequestMercenary(int32_t tableid) const;
  // The player's open rent requests: the offers the player has asked for.
  int32_t GetRequestRentCount() const;
  // One row per asking player of each request entry, in order, with the own hero asked for.
  std::vector<MercenaryPlayerSet> GetLendPlayersList() const;
  bool GetIsLendReddot() const { return m_isLendRequest; }
  void SetHideLendReddot() { m_isLendRequest = false; }

  RentList m_curRentList = MakeSharedList<Shared<ZKShare::Define::SMercenaryRent>>();
  RentList m_curMercenaryList = MakeSharedList<Shared<ZKShare::Define::SMercenaryRent>>();
  LendList m_curLendList = MakeSharedList<Shared<ZKShare::Define::SMercenaryLend>>();
  LendedList m_curLendedList = MakeSharedList<Shared<ZKShare::Define::SMercenaryLended>>();
  CMercenarySort_Grade m_sortMercenaryGrade;
  CMercenarySort_Rented m_sortMercenaryRented;
  bool m_isLendRequest = false;
  ZKShare::Define::SModeCount UseMercenary;
  // Set by the friends screen once it has fetched the guild's members for the lending popup.
  static inline bool FirstGuildInitialize = false;

 protected:
  // Fetches the request entries and the lent heroes, without a callback.
  bool InitInstance() override;
  void ReleaseInstance() override { FirstGuildInitialize = false; }

 private:
  // The offer of that lender and hero gets the request flag and count; none matching: nothing.
  void OverwriteOffer(int64_t playerID, int32_t heroID, bool myreq, int32_t reqcount);
  // The lent hero joins the lent list and its request entry ends.
  void AddLended(const Shared<ZKShare::Define::SMercenaryLended>& lended);
};
