#pragma once
// The player's equipment as far as the stat code and the hero replies reach it: the owned pieces
// that no hero wears, found by slot and equipment family, and the pieces that go back to them or
// leave them when heroes put equipment on and off. The inventory's requests are not built yet.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"

class EquipManager : public Singleton::Data::SingletonData<EquipManager> {
 public:
  // The owned pieces that no hero wears, in inventory order.
  std::vector<Shared<ZKShare::Define::SEquip>> liUnequipped;

  // The unworn pieces whose row's slot (EquipSlot) is `part` and whose family (ClassType) is
  // `type`, in inventory order (a new list).
  std::vector<Shared<ZKShare::Define::SEquip>> FindEquipListToType(
      ZKShare::Define::EquipParts part, ZKShare::Define::EquipmentType type) const;

  // Appends the pieces and re-sorts the owned list; none does nothing.
  void IncreaseEquipment(const SharedList<Shared<ZKShare::Define::SEquip>>& pieces);
  // Appends one piece without sorting.
  void IncreaseEquipment(const Shared<ZKShare::Define::SEquip>& piece);
  // Removes the owned piece with that id, if there is one.
  void DecreaseEquipment(int32_t equipID);
  // The pieces before return (re-sorted), then each piece after leaves by its id.
  void EqualChangeEquipment(const SharedList<Shared<ZKShare::Define::SEquip>>& before,
                            const SharedList<Shared<ZKShare::Define::SEquip>>& after);
  // The hero's worn piece with that id returns to the owned list, which is re-sorted.
  void IncreaseEquipmentToHero(const ZKShare::Define::SHero& hero, int32_t equipID);
  // The owned list by row grade, piece level, part and sub-type, each higher first; pieces equal
  // in all four keep their order.
  void SortEquip();

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
