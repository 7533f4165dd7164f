#pragma once
// The player's saved troop presets: named line-ups of up to five heroes that the formation editor
// loads, saves and overwrites and the troop page lists. The list is loaded on first need
// (Troop/Load) and then changes only through the six preset requests' replies and the local
// clean-up when a hero leaves the roster. A preset's `heroids` are its slots' hero ids joined by
// ";"; an item that is no number or names no owned hero is an empty slot, and presets are
// compared in the normalised form of CheckNotVaildHeroID.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "model/define/PlayerRecords.h"

class TroopManager : public Singleton::Data::SingletonData<TroopManager> {
 public:
  using TroopList = SharedList<Shared<ZKShare::Define::STroop>>;
  using Callback = std::function<void()>;

  // All presets in display order.
  TroopList m_liCurTroop = MakeSharedList<Shared<ZKShare::Define::STroop>>();
  // Scratch of one call: the preset being patched and the list position found last.
  Shared<ZKShare::Define::STroop> sCurTroop;
  int32_t nArrIndex = -1;

  // ---- Requests (each carries the login token; a failed reply changes nothing, calls nobody;
  // a reply naming a preset the list does not hold changes nothing and still calls back)
  // The list becomes the reply's presets (none: empty); the list counts as loaded from then on.
  void Send_LoadTroop(Callback callback);
  // The new preset is appended at the end. A hero id of 0 is an empty slot.
  void Send_MakeTroop(Callback callback, const std::string& name, std::span<const int32_t> heroIDs);
  void Send_RemoveTroop(Callback callback, int64_t index);
  void Send_UpdateTroopName(Callback callback, int64_t index, const std::string& name);
  // The preset gets the server's new index and moves to the front.
  void Send_UpdateTroopOrder(Callback callback, int64_t index);
  void Send_UpdateTroopHeroes(Callback callback, int64_t index, std::span<const int32_t> heroIDs);

  // ---- Queries
  // The list itself; callers read it, never change it.
  const TroopList& GetTroopList() const { return m_liCurTroop; }
  // The first preset in list order whose normalised heroes equal the normalised text; none when
  // there is none.
  Shared<ZKShare::Define::STroop> FindTroopSameHeroIds(std::string_view heroIDs) const;
  bool FindUseTroopSameHeroIds(std::string_view heroIDs) const {
    return FindTroopSameHeroIds(heroIDs) != nullptr;
  }
  // The list position of the first preset with that index, or -1 (also kept in nArrIndex).
  int32_t FindIndexTroop(int64_t index);
  // The text with each item replaced by its hero id when the player owns that hero, else "0".
  std::string CheckNotVaildHeroID(std::string_view heroIDs) const;
  bool IsLoadTroopInitialized() const { return m_bLoadTroopInitialized; }
  const engine::Secret& UserToken() const;

  // ---- Changes
  // A hero left the roster: in the first preset naming it, every item naming it becomes "0"; a
  // preset left without any hero is removed. Local only: the next Troop/Load replaces the list.
  void FindTroopDeleteHeroIds(int32_t heroID);
  // Nothing for a negative position or a new index below 1; else the preset takes the new index
  // and moves to position 0, the others keeping their order.
  void ChangeTroopOrder(int32_t position, int64_t newIndex);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // The preset at the list position, or none.
  Shared<ZKShare::Define::STroop> At(int32_t position) const;

  bool m_bLoadTroopInitialized = false;
};
