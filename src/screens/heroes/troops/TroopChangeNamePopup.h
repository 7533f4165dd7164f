#pragma once
// Two small popups around the saved troops. TroopChangeNamePopup renames a preset; the troop
// page row's edit menu opens it. OptionEditTroopPopup picks representative heroes from the
// roster into its fixed slots: no screen opens it yet and its save does nothing, so where the
// chosen heroes are kept is still open.

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScrollContent.h"

class TroopChangeNamePopup : public PopupBase {
 public:
  // A rename reply arrived (handed to the request as its callback); the troop page redraws.
  static inline engine::Signal<> OnChangeNameEvent;

  engine::Ref<engine::ui::InputField> m_InputField;
  Shared<ZKShare::Define::STroop> m_TroopInfo;

  // The input shows the preset's current name.
  void InitializePopup(Shared<ZKShare::Define::STroop> preset);
  // An unchanged name closes without a request; a name of spaces only keeps the popup open;
  // any other name is sent as typed and the popup closes.
  void OnConfirm();
  void OnExit() override;

  // The template and class, and the troop rows' rename opening.
  static void Register();

 protected:
  void OnEnter() override;
};

// A representative slot and a row of the roster list: the selection mark and a name frame.
class HeroOptionTroopSlot : public HeroSlot {
 public:
  engine::Ref<engine::SceneObject> m_NameFrame;

  // Portrait, level and faction shown, the selection mark hidden.
  void EnableTroopSlot();
  // An empty hero with those parts hidden; the name frame and the selection mark shown.
  void DisableTroopSlot();
  void SetSelect(bool select) { SetActiveSelected(select); }

  // A slot of 150 under `root` with its hidden name frame "NameFrame".
  static HeroOptionTroopSlot* Build(engine::SceneObject& root);
};

class ScrollContent_HeroOptionTroopSlot : public ScrollContent<HeroOptionTroopSlot> {};

class OptionEditTroopPopup : public PopupBase {
 public:
  // Raised by CallbackSaveMainforce.
  static inline engine::Signal<> OnChangeViewEntity;

  // The representative slots; their number is the limit.
  std::vector<engine::Ref<HeroOptionTroopSlot>> m_SlotTroop;
  engine::Ref<ScrollContent_HeroOptionTroopSlot> m_cScrollEditorTroop;
  std::vector<Shared<ZKShare::Define::SHero>> m_curtHerosTroop;
  std::vector<Shared<ZKShare::Define::SHero>> m_curMyHeros;
  Shared<ZKShare::Define::SHero> RegisterHero;
  Shared<ZKShare::Define::SHero> ReleaseHero;

  // The chosen heroes become the given ones that are heroes (id 1 or more); the list shows the
  // whole roster.
  void InitTroop(const std::vector<Shared<ZKShare::Define::SHero>>& heroes);
  void ViewCurrentRepresentative();
  void HandlerTroop(int32_t index, HeroOptionTroopSlot* row);
  // A hero not chosen yet is appended while a slot is free; a chosen one is removed.
  void OnClickEventInven(const Shared<ZKShare::Define::SHero>& hero);
  void OnClickRepresentativeSlot(const Shared<ZKShare::Define::SHero>& hero);
  void RegisterTroopSlot(const Shared<ZKShare::Define::SHero>& hero);
  void ReleaseTroopSlot(const Shared<ZKShare::Define::SHero>& hero);
  // Saving is not decided yet: the button does nothing.
  void OnClick_Save() {}
  void CallbackSaveMainforce();

 protected:
  void OnStart() override;

 private:
  void RefreshList();
};
