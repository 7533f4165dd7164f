#pragma once
// The player's equipment that no hero wears, and the four equipment requests. The pieces a hero
// wears live in that hero's record (the roster's); the hero replies move pieces between the two
// (HeroManager). The owned list is the very list object handed to SetEquipList, sorted where the
// operations say so (EquipComparer_Sort); between those points appended pieces stay at the end.
//
// The replies of Reinforce, Promote and ConfirmFactionBonus change only the records of worn
// pieces, inside their heroes' records: the screens offer those actions for worn pieces only.
// A failed request changes nothing and calls back nobody.

#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

#include "content/items/HeroEquipSet.h"
#include "core/Singleton.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"

namespace TableData {
struct TableData_Equipment;
}

// The owned-list order: row Grade, piece level, part (the row's EquipSlot, unknown -1) and
// sub-type (the row's Type, unknown NONE), each higher first. A piece without row has grade 0,
// part -1 and sub-type NONE. The keys are read through EnumParserManager.
class EquipComparer_Sort {
 public:
  using Key = std::tuple<int32_t, int32_t, int32_t, int32_t>;

  // The four keys of a piece; a missing piece is below every other.
  static Key KeyOf(const Shared<ZKShare::Define::SEquip>& piece);
  // < 0 when `left` goes first, > 0 when `right` does, 0 when all four keys are equal. Each call
  // reads its own keys: nothing is kept between comparisons.
  static int Compare(const Shared<ZKShare::Define::SEquip>& left,
                     const Shared<ZKShare::Define::SEquip>& right);
};

class EquipManager : public Singleton::Data::SingletonData<EquipManager> {
 public:
  using EquipList = SharedList<Shared<ZKShare::Define::SEquip>>;
  using HeroEquipCallback =
      std::function<void(Shared<ZKShare::Define::SHero>, Shared<ZKShare::Define::SEquip>)>;

  EquipManager();

  // The owned pieces that no hero wears; never none.
  EquipList m_liEquipList;
  // The hero and piece of the last equipment reply handled.
  Shared<ZKShare::Define::SHero> _CurSHero;
  Shared<ZKShare::Define::SEquip> _CurSEquip;

  // The login token every request carries.
  const engine::Secret& UserToken() const;

  // ---- The owned list ----
  // The login data: that list object becomes the owned list and is sorted; none empties the
  // current list.
  void SetEquipList(EquipList pieces);
  // The owned list itself (live).
  const EquipList& GetEquipList() const { return m_liEquipList; }
  // The first owned piece with that id, or none.
  Shared<ZKShare::Define::SEquip> GetEquipId(int32_t equipID) const;
  // The unworn pieces whose row's EquipSlot is the name of `part` and whose ClassType is the
  // name of `type` (exact texts), in inventory order (a new list).
  std::vector<Shared<ZKShare::Define::SEquip>> FindEquipListToType(
      ZKShare::Define::EquipParts part, ZKShare::Define::EquipmentType type) const;

  // Appends the pieces and re-sorts the owned list; none does nothing.
  void IncreaseEquipment(const EquipList& pieces);
  // Appends one piece without sorting.
  void IncreaseEquipment(const Shared<ZKShare::Define::SEquip>& piece);
  // Removes the first owned piece with that id (the piece's id), if there is one.
  void DecreaseEquipment(int32_t equipID);
  void DecreaseEquipment(const Shared<ZKShare::Define::SEquip>& piece);
  // None does nothing; else a new owned list, in order, without every piece whose id is in
  // `pieces` (a caller holding the earlier list keeps it).
  void DecreaseEquipment(const EquipList& pieces);
  // The pieces before return (re-sorted), then each piece after leaves by its id: after an
  // automatic equip, pieces kept on the hero are added and removed again.
  void EqualChangeEquipment(const EquipList& before, const EquipList& after);
  // The hero's worn piece with that id returns to the owned list, which is re-sorted either way.
  void IncreaseEquipmentToHero(const ZKShare::Define::SHero& hero, int32_t equipID);
  // The owned list in EquipComparer_Sort order; pieces equal in all four keys keep their order.
  void SortEquip();

  // ---- Heroes and rows ----
  // For every owned hero in roster order other than `ignoreHeroid`, the hero with the first
  // piece it wears that matches `parts` and `type` as FindEquipListToType does; heroes without
  // one are left out.
  std::vector<HeroEquipSet> FindHeroEquipment(int32_t ignoreHeroid,
                                              ZKShare::Define::EquipParts parts,
                                              ZKShare::Define::EquipmentType type) const;
  // The first owned hero (roster order) wearing the piece; a new empty hero (heroid 0) when
  // nobody does.
  Shared<ZKShare::Define::SHero> FindHeroToEquipID(int32_t equipID) const;
  // The row of the same Type one Grade higher; an empty row (Index 0) when there is none.
  static TableData::TableData_Equipment FindNextAdvanceEquipmentTableData(
      const TableData::TableData_Equipment& row);

  // ---- Requests ----
  // Equip/ResetFactionBonus: the reply's items are imported one by one, then the callback gets
  // the proposed faction. Nothing else changes until it is confirmed.
  void Send_ResetFactionBonus(std::function<void(int32_t)> callback, int32_t equipid);
  // Equip/ConfirmFactionBonus: the wearer's piece takes the new bonus and the hero is written
  // back; for a piece nobody wears nothing is written and nobody is called back.
  void Send_ConfirmFactionBonus(HeroEquipCallback callback, int32_t equipid);
  // Equip/Reinforce (form POST): the fed pieces as Base64 ids, the items as "id;amount;..."
  // numbers. The reply removes the fed pieces, replaces the worn record, applies items and
  // currency, calls back with the piece and refreshes the quests.
  void Send_ReinforceEquip(std::function<void(Shared<ZKShare::Define::SEquip>)> callback,
                           int32_t equipid, std::span<const int32_t> materialItemID,
                           std::span<const int32_t> materialEquipID);
  // Equip/Promote: as Reinforce, currency before items, called back with the wearer (an empty
  // hero when nobody wears the piece) and the piece.
  void Send_PromoteEquip(HeroEquipCallback callback, int32_t equipid);

 protected:
  bool InitInstance() override { return true; }
  // Empties the owned list.
  void ReleaseInstance() override;

 private:
  // The wearer of `replyPiece` becomes _CurSHero; when somebody wears it, that hero's entry of
  // `equipid` takes the reply's record, the hero is written back and the guild-war power is
  // reported.
  void ReplaceWornPiece(const Shared<ZKShare::Define::SEquip>& replyPiece, int32_t equipid);
};
