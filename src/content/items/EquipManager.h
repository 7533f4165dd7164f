#pragma once
// The player's equipment as far as the stat code reads it: the owned pieces that no hero wears,
// found by slot and equipment family. The inventory's requests and the worn pieces are not built
// yet.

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

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
