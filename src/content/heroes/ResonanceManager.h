#pragma once
// Resonance: heroes put into numbered slots are levelled to one shared level instead of their
// own. In normal mode the shared level is the lowest level of the player's five strongest heroes
// (the top five); the unlimited mode, opened once the top five reach the cap of grade 10, adds
// five slots and raises the shared level step by step with crystals (paid reinforcements fill
// the crystals, a paid level-up then raises the level by one).
//
// The manager holds the slots and their heroes, the slots cooling down, the top five, the shared
// level, the crystal count and the mode; it sends the resonance requests and patches the hero
// roster so that a resonating hero's record shows its synced level everywhere. The five values of
// the resonance configuration row are read when the manager is made, so the balance tables are
// loaded before its first use.
//
// Level rule of a resonating hero: the shared level capped at the unit's highest level (no cap
// for a type without a unit row), except that in unlimited mode a hero whose unit starts at grade
// 4 takes the shared level uncapped. The level-up reply and RefreshResonanceHero (both only
// reached in unlimited mode) apply the uncapped case by the starting grade alone.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"

class ResonanceManager : public Singleton::Data::SingletonData<ResonanceManager> {
 public:
  using HeroList = SharedList<Shared<ZKShare::Define::SHero>>;
  using ResonanceHeroes = std::vector<Shared<ZKShare::Define::SResonanceHero>>;
  using Slots = std::vector<Shared<ZKShare::Define::SResonanceSlot>>;

  // Reads the configuration values (all 0 without the configuration row).
  ResonanceManager();

  ResonanceHeroes liResonanceHero;  // the heroes in slots, one record each
  Slots liResonanceSlot;            // the slots cooling down after a hero left
  // The top five: the roster's own records (not copies); none until the login or an Enter reply
  // names them. In normal mode sorted by level ascending.
  HeroList liResonanceMostHero;
  // The roster heroes with levelsync above 0 at the last SetResonanceLevel.
  std::vector<Shared<ZKShare::Define::SHero>> liResonanceCacheHero;
  std::map<int32_t, int64_t> dicTotalPower;  // slot index -> combat power of its hero
  int32_t nResonanceSlot = 0;                // open slots: indices 0 to this minus 1
  int32_t nResonanceLevel = 0;               // the shared level
  int32_t nResonanceCrystalCount = 0;        // crystals filled toward the next level
  bool IsUnlimited = false;

  // From the configuration row: crystals before a level-up, levels added to the maximum per
  // hero type at grade 10 or above, slots the unlock adds, the base maximum of the shared level
  // (the cap of grade AddMaxLevelGrade) and its ceiling.
  int32_t CrystalMaxCount = 0;
  int32_t CrystalHeroLevelCount = 0;
  int32_t CrystalHeroIncreaseSlotCount = 5;
  int32_t HeroMaxLevel = 0;
  int32_t CrystalMaxLevel = 0;

  // ---- Requests (loading indicator shown; a failure changes nothing and calls nothing) ----
  // Refused with the toast "ui_localize_LvSync_Not_Used" (1 s) while the roster holds fewer
  // than 5 heroes.
  void Send_Enter(std::function<void()> callback);
  // nCurrencyType 0 pays with the slot currency, 1 with the price.
  void Send_Open(std::function<void()> callback, int32_t nCurrencyType);
  void Send_Clean(std::function<void()> callback, int32_t nSlotIndex);
  // The callback gets the hero's new roster record.
  void Send_Push(std::function<void(Shared<ZKShare::Define::SHero>)> callback, int32_t nSlotid,
                 int32_t nHeroid);
  void Send_Pop(std::function<void()> callback, int32_t nHeroid);
  void Send_Unlock(std::function<void()> callback);
  void Send_Reinforce(std::function<void()> callback);
  void Send_LevelUp(std::function<void()> callback);

  // ---- Queries ----
  const ResonanceHeroes& GetResonanceHeroes() const { return liResonanceHero; }
  const HeroList& GetResonanceMostHero() const { return liResonanceMostHero; }
  int32_t GetResonanceSlot() const { return nResonanceSlot; }
  int32_t GetResonanceLevel() const { return nResonanceLevel; }
  int32_t GetCrystalCount() const { return nResonanceCrystalCount; }
  int32_t GetCrystalHeroIncreaseSlotCount() const { return CrystalHeroIncreaseSlotCount; }
  // The first cool-down record of the slot; none when it is not cooling down.
  Shared<ZKShare::Define::SResonanceSlot> GetResonanceSlotTime(int32_t nSlotIndex) const;
  // The next step is a reinforcement (crystals below CrystalMaxCount), not a level-up.
  bool IsProportionCrystalLevel() const { return nResonanceCrystalCount < CrystalMaxCount; }
  // Whether a resonating hero is of that type.
  bool IsUseResonanceUnitID(int32_t nUnitID) const;
  // Not yet unlimited, and the lowest top-five level has reached the cap of grade 10.
  bool IsPossibleUnlimitCrystal() const;
  // The smaller of HeroMaxLevel + (distinct types at grade 10 or above) x CrystalHeroLevelCount
  // and CrystalMaxLevel.
  int32_t GetResonanceMaxLevel() const;
  // The shared level when above 0, else the first top-five hero's level; 0 without top five.
  int32_t GetMinResonanceLevel() const;
  // The level at and above which a hero may not be levelled on its own: the next multiple of the
  // configured step above GetMinResonanceLevel() plus the configured gap; 0 without a step.
  int32_t GetSyncLimitLevel() const;
  // GetSyncLimitLevel() less the configured gap: the level the hero screens name.
  int32_t GetSyncLimitLevelGap() const;
  // Unlimited: the shared level. Otherwise the lowest level of the top five from nIndex on, -1
  // when nIndex is at or past the end, 0 without top five.
  int32_t GetMostHeroMinLevel(int32_t nIndex) const;
  // The summed power of the resonating heroes.
  int64_t GetTotalPower() const;
  // The same after `offset` more levels, without the crystals' bonus: a hero not of starting
  // grade 4 or above gains the levels only while below the cap of its unit's highest grade.
  int64_t GetTotalPower(int32_t offset) const;
  // Clears the list and fills it with the cost of the next crystal step as the screens show it:
  // gold and hero experience, and item 1 for a level-up step.
  void GetCurrentCrystalMaterials(RewardList& reward) const;

  // ---- Setters ----
  // Sets the shared level and levels every resonating roster hero by the level rule, moving the
  // cached total power; with `sendHighCp` a new high total is reported. The slot records are not
  // touched.
  void SetResonanceLevel(int32_t nLevel, bool sendHighCp);
  // The top five by hero id with their levels: each found roster record takes the entry's
  // level (ids the roster does not hold are skipped), then SetResonanceMost(). Nothing for none.
  void SetResonanceMost(const SharedList<Shared<ZKShare::Define::SLvHero>>& member);
  void SetResonanceMost(const HeroList& member);
  // Normal mode with a top five: every top-five hero gets levelsync 0, the list is sorted by
  // level and the shared level becomes the lowest (1 for fewer than five heroes).
  void SetResonanceMost();
  void SetUnlimited(bool enable) { IsUnlimited = enable; }
  void SetCrystalCount(int32_t nCount) { nResonanceCrystalCount = nCount; }
  // Every slot's power again from its record; the form with a hero first gives that hero's slot
  // record its equipment and artifact.
  void RefreshTotalPower();
  void RefreshTotalPower(const ZKShare::Define::SHero& hero);
  // Every slot record levelled to the shared level (uncapped for starting grade 4).
  void RefreshResonanceHero();

  // ---- Conversions ----
  // A copy of the record's hero part: with bIsReal its own level and levelsync 0, else the synced
  // level and levelsync as stored.
  static Shared<ZKShare::Define::SHero> ConvertResonanceSHero(
      bool bIsReal, const ZKShare::Define::SResonanceHero& hero);
  // A slot record of the hero (lists shared) with its own level and levelsync by the mode.
  Shared<ZKShare::Define::SResonanceHero> ConvertSHeroResonance(
      int32_t nSlot, int32_t nLevel, const ZKShare::Define::SHero& hero) const;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  // The hero's level under the level rule; `uncapped` lets a starting grade 4 hero pass the cap.
  int32_t SyncedLevel(const ZKShare::Define::SHero& hero, bool uncapped) const;
  int64_t PowerOf(const Shared<ZKShare::Define::SResonanceHero>& hero, int32_t offset,
                  bool withCrystals) const;
  // dicTotalPower entry of every slot record from the record at its level.
  void StoreSlotPowers();
};
