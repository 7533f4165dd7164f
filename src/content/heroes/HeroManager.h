#pragma once
// The player's heroes: the roster in roster order, an index of it by faction, the hero book (one
// entry per hero type ever owned), the queue of newly met hero types waiting for their
// announcement, and the hero requests whose replies patch these records (the heroes borrowed
// from other players are MercenaryManager's rentals). Filled once from the first data after
// login, then changed only here: gains from rewards, losses from dismissal and feeds, and single
// records replaced after replies. The manager raises no roster event of its own; screens follow the
// account's total-power, currency and item events and re-read records through FindHerobyHeroID.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/PropertyType.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"

class HeroManager : public Singleton::Data::SingletonData<HeroManager> {
 public:
  using HeroList = SharedList<Shared<ZKShare::Define::SHero>>;
  using BookEntries = SharedList<Shared<ZKShare::Define::SBook>>;
  using HeroCallback = std::function<void(Shared<ZKShare::Define::SHero>)>;

  HeroManager();

  // The roster, in roster order.
  HeroList m_liHeroList;
  // Records of heroes of newly met types, waiting for their announcement.
  std::vector<Shared<ZKShare::Define::SHero>> m_llNewHeroPopupWaitList;
  // Table ids whose announcement was put off while a new-hero popup was shown; the last one is
  // the top.
  std::vector<int32_t> m_newHeroPopupWaitStack;
  // The roster by the faction of each hero's unit row; lists for factions 1 to 6 always exist.
  std::map<int32_t, HeroList> m_dicPropertyHero;
  // Scratch of the reply handlers and the list operations; meaningful only during one call.
  int32_t _nCurIndex = -1;
  int32_t _nStartCount = 0;
  int32_t _nEndCount = 0;
  Shared<ZKShare::Define::SHero> _CurHeroInfo;

  // Asks for the announcement of the new hero of this type (-1: the newest one).
  engine::Signal<int32_t> OnShowNewHero;
  // A new-hero popup closed; the next postponed announcement may follow.
  engine::Signal<> OnShowNewHeroSweepStack;

  // ---- The book ----
  const BookEntries& GetBookList() const { return m_liBookList; }
  void SetBookList(BookEntries books);

  // ---- Loading ----
  // The list object becomes the roster (no copy); none empties it. Then the roster is sorted.
  void SetHeroList(HeroList heroes);
  // Sorts that list in roster order, then rebuilds the index from the roster.
  void SortHeroList(const HeroList& heroes);
  // Rebuilds the faction index from the roster.
  void InitalizeDictionary();

  // ---- Queries ----
  int32_t HeroCount() const {
    return m_liHeroList ? static_cast<int32_t>(m_liHeroList->size()) : 0;
  }
  // The login token every hero request carries.
  const engine::Secret& UserToken() const;
  const HeroList& GetHeroList() const { return m_liHeroList; }
  // None: the roster list itself; a faction: its index list; any other value an empty list.
  HeroList FindHeroListbyProperty(PropertyType type) const;
  HeroList GetTypeHeroList(int32_t factionId) const;
  Shared<ZKShare::Define::SHero> FindHerobyHeroID(int32_t heroID) const;
  Shared<ZKShare::Define::SHero> GetHeroData(int32_t heroID) const {
    return FindHerobyHeroID(heroID);
  }
  // Player id 0: the roster record; otherwise the rented hero of that lender.
  Shared<ZKShare::Define::SHero> GetHeroData(int32_t heroID, int64_t playerID) const;
  Shared<ZKShare::Define::SHero> FindHerobyHeroIDandPlayerID(int32_t heroID,
                                                             int64_t playerID) const;
  bool IsExistHeroID(int32_t heroID) const { return FindHerobyHeroID(heroID) != nullptr; }
  // Player id 0: as above; otherwise whether a rented hero of that lender with that id (above 0)
  // is held.
  bool IsExistHeroID(int32_t heroID, int64_t playerID) const;
  Shared<ZKShare::Define::SHero> FindFirstByTableID(int32_t tableID) const;
  Shared<ZKShare::Define::SHero> FindEquipArtifactHero(int32_t artifactID) const;
  // The position of the hero in the roster (faction 0) or in that faction's list; -1 when absent.
  int32_t GetHeroListIndex(const ZKShare::Define::SHero& hero, int32_t factionId) const;
  int32_t GetHeroListIndex(int32_t heroID, int32_t factionId) const;
  // The record before the given one, wrapping to the last; the given one when it is not listed.
  Shared<ZKShare::Define::SHero> GetPreviousHero(const Shared<ZKShare::Define::SHero>& hero,
                                                 int32_t factionId) const;
  // The record after the given one, wrapping to the first (also when it is not listed); none for
  // an empty list.
  Shared<ZKShare::Define::SHero> GetNextHero(const Shared<ZKShare::Define::SHero>& hero,
                                             int32_t factionId) const;
  // At most five roster records in roster order, one per table id (the lobby's idle battle).
  std::vector<Shared<ZKShare::Define::SHero>> FindIdleHeroListNoOverlapTableID() const;
  // Whether the hero may be promoted: only one hero of a type may hold the overlap grade.
  bool IsPromote(const Shared<ZKShare::Define::SHero>& hero) const;
  // The grade named by the configuration key "Hero.Grade.Overlap"; 0 when it names none.
  static int32_t OverlapGrade();
  bool IsNewHero(int32_t tableID) const;
  bool CheckUseHero(int32_t tableID) const { return FindSBook(tableID) != nullptr; }
  // The book entry of the table id; a new blank entry, not added to the book, when there is none.
  Shared<ZKShare::Define::SBook> FindSBookUnitID(int32_t tableID) const;
  bool HaveBookReward() const;
  // Whether `count` more heroes would exceed the hero slots; shows the toast when they would.
  bool IsOutRangeInventory(int32_t count) const;
  // Whether an owned unworn piece would serve the hero better than a worn one, or fills an empty
  // part.
  bool CheckHeroSmartEquipment(const SharedList<Shared<ZKShare::Define::SEquip>>& worn,
                               const ZKShare::Define::SHero& hero) const;
  bool CheckHeroSmartEquipmentALL(int32_t count) const;
  // The number of hero types of the game (unit rows of type HERO).
  static int32_t GetHeroTableCount();

  // ---- Changes ----
  void IncreaseHero(const ZKShare::Define::SLittleHero& gained);
  void IncreaseHero(const SharedList<Shared<ZKShare::Define::SLittleHero>>& gained);
  void DecreaseHero(const ZKShare::Define::SHero& hero);
  void DecreaseHero(const HeroList& heroes);
  void DecreseHerobyID(const SharedList<int32_t>& heroIDs);
  // Replaces the stored record of the same hero id; `ignorelv` keeps the stored level.
  void OverWriteGradebyHero(const Shared<ZKShare::Define::SHero>& hero, bool ignorelv);
  void OverWriteAbilityHero(int32_t tableID, const SharedList<int32_t>& abilitys);
  void ChangeAllSkinHero(int32_t tableID, int32_t skinID);
  // Raises the book's best grade of the hero's type when the hero's grade is above it.
  void ChangeMaxGradeSBook(const ZKShare::Define::SCoreHero& hero) {
    ChangeMaxGradeSBook(hero.tableid, hero.grade);
  }
  void ChangeMaxGradeSBook(const ZKShare::Define::SHero& hero) {
    ChangeMaxGradeSBook(hero.tableid, hero.grade);
  }
  void AddDicsHero(const Shared<ZKShare::Define::SHero>& hero);
  void DeleteDicsHero(const ZKShare::Define::SHero& hero);

  // ---- The new-hero queue ----
  void BindNewHeroEvent();
  void DeleteNewHeroEvent();
  void HandleShowNewHero(int32_t tableID);
  void HandleShowSweepStack();

  // ---- Requests ----
  // None passes a failure handler but the level-up: a failure goes to the network client's error
  // filter and the callback is not called. A reply naming a hero not in the roster changes
  // nothing and calls nothing.
  void Send_EquipHero(int32_t heroID, int32_t equipID, HeroCallback callback);
  void Send_AutoEquipHero(int32_t heroID, HeroCallback callback);
  void Send_UnequipHero(int32_t heroID, int32_t equipID, HeroCallback callback);
  void Send_UnequipAllHero(int32_t heroID, HeroCallback callback);
  void Send_PromoteHero(std::function<void()> callback, int32_t heroID,
                        std::span<const int32_t> feedHeroIDs);
  // `levelBefore` is the stored level before any local raise of the hold-to-level control (-1:
  // none was made, the stored level is the old one). On a failure `failed` gets the code (so the
  // control can restore its raise), and the code still goes to the error filter.
  void Send_LevelupHero(int32_t heroID, int32_t count, bool fast, HeroCallback callback,
                        int32_t levelBefore = -1, std::function<void(int32_t)> failed = nullptr);
  void Send_LockHero(int32_t heroID, bool locking, HeroCallback callback);
  void Send_ExtendSlot(std::function<void()> callback);
  void Send_BookReward(std::function<void()> callback, int32_t tableID);
  void Send_ResetHero(std::function<void(int32_t)> callback, int32_t heroID);
  void Send_RevertHero(std::function<void(int32_t)> callback, int32_t heroID);
  // `gain` is what the dismissal screen computed and showed; it is displayed, not applied.
  void Send_DismissHero(HeroList heroes, Shared<ZKShare::Define::SProperty> gain,
                        std::function<void()> callback);

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  const HeroList* FindList(int32_t factionId) const;
  Shared<ZKShare::Define::SBook> FindSBook(int32_t tableID) const;
  void ChangeMaxGradeSBook(int32_t tableID, int32_t grade);
  // The roster position of the hero id, or -1.
  int32_t RosterIndex(int32_t heroID) const;
  // Removes the hero with its worn pieces back in the inventory, sorted or left for the caller to
  // sort; false when the hero is not in the roster.
  bool RemoveHero(const ZKShare::Define::SHero& hero, bool sortPieces);
  // The roster record at the noted index, or none.
  Shared<ZKShare::Define::SHero> RecordAtCurIndex() const;

  BookEntries m_liBookList;
};
