#pragma once
// Hero list pages that pick one hero for another feature: the heroes other players offer for
// lending (one row per hero kind, a tap opens the kind's lenders); the runner of the run game
// (the best copy of each kind, resting kinds shaded with their rest time, the previous runner or
// the strongest free kind chosen by default); and the hero to put into a
// resonance slot (the heroes at their own level, without the top five unless resonance is
// unlimited; the first is chosen on every rebuild).

#include <cstdint>
#include <map>
#include <vector>

#include "content/mercenary/MercenaryManager.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/minigames/run/RunGameManager.h"

class HeroInventoryPage_Rent : public HeroInventoryPage {
 public:
  engine::Ref<engine::SceneObject> m_EmptyText;
  std::vector<MercenaryPlayerSet> m_curRepresentativeMercenary;
  std::map<int32_t, std::vector<MercenaryPlayerSet>> m_dicPropertyRepresentative;
  int32_t _nCurType = 0;

  // Called by the friends' mercenary window when it opens.
  void InitializePage();
  void InitializeDictionary();
  void OnEnter() override {}
  void OnLeave() override {}
  void OnDelete() override {}
  void InitInventory() override;
  // The row's hero, with the request mark when the player already asked for that kind.
  void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) override;
  // The kind's lenders.
  void CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) override;
  // The records of the faction shown (all of them for None).
  const std::vector<MercenaryPlayerSet>& Shown();

 private:
  std::vector<MercenaryPlayerSet>& CheckVaildDictionary(int32_t faction) {
    return m_dicPropertyRepresentative[faction];
  }
};

class HeroInventoryPage_RunGame : public HeroInventoryPage {
 public:
  // The row template of the run game's list.
  static constexpr const char* kRowTemplate = "UI/Slot/HeroSlotInventory_RunGame";
  static constexpr float kTopMargin = 100.0f;

  std::vector<Shared<ZKShare::Define::SHero>> liTopHeroes;
  Shared<ZKShare::Define::SHero> selectHero;  // none: nothing chosen
  std::function<void()> OnSelectCallback;

  // Follows a change of the roster by the hero popup or a developer console command.
  void InitalizeEvent();
  void DeleteEvent();
  void HandleChangeHeroEvent() { InitInventory(); }

  // Chooses none and shows every faction.
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override { DeleteEvent(); }
  void InitInventory() override;
  void HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) override;
  // Chooses the hero (nothing for the one chosen), remembers its kind as the previous runner,
  // re-marks the built rows by kind and calls back.
  void CallbackEntityEvent(Shared<ZKShare::Define::SHero> hero) override;
  const Shared<ZKShare::Define::SHero>& GetHero() const { return selectHero; }
  void SetHero(Shared<ZKShare::Define::SHero> hero) { CallbackEntityEvent(std::move(hero)); }
  void SetSelectCallback(std::function<void()> callback) { OnSelectCallback = std::move(callback); }
  void ClearSelectCallback() { OnSelectCallback = nullptr; }
  // Every built row's rest time from the list (free without an entry).
  void RenewTimers(const std::vector<RunGameManager::RunHeroSpanTime>& rests);

  static void RegisterTemplate();

 private:
  std::vector<HeroSlotInventory_RunGame*> BuiltRows() const;
  void ChooseDefault();
};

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
