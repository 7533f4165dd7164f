#pragma once
// Hero list pages that pick one hero for another feature: the hero to put into a resonance slot
// (the heroes at their own level, without the top five unless resonance is unlimited; the first
// is chosen on every rebuild).

#include <cstdint>
#include <vector>

#include "screens/heroes/ui/HeroInventoryPage.h"

class HeroInventoryPage_SelectResonance : public HeroInventoryPage {
 public:
  engine::Ref<engine::SceneObject> m_EmptyText;
  std::vector<Shared<ZKShare::Define::SHero>> m_liResonanceHero;
  Shared<ZKShare::Define::SHero> selectHero = std::make_shared<ZKShare::Define::SHero>();

  void OnEnter() override;
  void OnLeave() override {}
  void OnDelete() override {}
  void InitInventory() override;
  void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) override;
  void CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) override { SelectHero(hero); }
  // Chooses the hero and re-marks its row and the previous one's; choosing the chosen one again
  // changes nothing.
  void SelectHero(const Shared<ZKShare::Define::SHero>& hero);
  void SetActiveSelect(int32_t index, HeroSlot* slot);
  const Shared<ZKShare::Define::SHero>& GetSelectHero() const { return selectHero; }
  bool VaildSelectHero() const { return selectHero && selectHero->heroid != 0; }
  void ResetSelectHero();

 private:
  void Remark(int32_t heroid);
};
