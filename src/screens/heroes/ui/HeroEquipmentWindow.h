#pragma once
// The equipment tab of the hero popup: the slots of the worn pieces, the signature item and the
// artifact around the hero. Until the equipment screens land it shows nothing; the popup already
// calls it where the tab changes.

#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "model/define/HeroRecords.h"

class HeroEquipmentWindow : public engine::Component {
 public:
  // The hero's slots; `isEquipEffect` plays the swap of a changed piece.
  void InitalizeEquipSlot(const Shared<ZKShare::Define::SHero>&, bool /*isEquipEffect*/) {}
  void UpdateReddot() {}
  // The equip-all and unequip-all buttons of the tab.
  void SetActiveEquipmentButton(bool /*active*/) {}
};
