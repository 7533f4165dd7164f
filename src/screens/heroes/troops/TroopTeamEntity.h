#pragma once
// The preset rows: the small hero slot of a row (HeroTroopSlot, a plus for an empty slot), the
// troop page's row of one saved preset (TroopTeamEntity: a tap opens the editor on it, a long
// press opens its edit menu to rename, move to the front or delete it) and the formation editor's
// preset-panel row (TroopTeamEntitySelector: a tap loads the preset). Preset names are the
// player's own text and are shown as plain text.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class HeroTroopSlot : public HeroSlot {
 public:
  engine::Ref<AtlasImage> m_PlusIcon;

  using HeroSlot::Init;
  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) override;
  void SetActivePlusIcon(bool enable);
  // A slot with a hero shows its portrait, level and faction; an empty one only the plus.
  void SetActiveObject(bool enable);
};

namespace TroopRows {
// The label of an unnamed preset: the text of "ui_localize_team" followed by the number.
std::string DefaultName(int32_t number);
// Fills the slots from the preset's items: the owned hero of a readable item, else a plus.
void ShowHeroes(const std::vector<engine::Ref<HeroTroopSlot>>& slots,
                const std::vector<std::string>& items);
}  // namespace TroopRows

class TroopTeamEntity : public engine::Component,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler,
                        public engine::ui::PointerClickHandler {
 public:
  // A reorder or removal reply arrived (the troop page rebuilds its list).
  static inline engine::Signal<> OnProtocolChangeEvent;
  // Opens the rename popup on the preset; installed by that popup (nothing until then).
  static inline engine::Hook<void(Shared<ZKShare::Define::STroop>)> OpenRenamePopup{
      "TroopTeamEntity::OpenRenamePopup"};

  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::SceneObject> m_EditParent;
  engine::Ref<engine::ui::Text> m_TroopName;
  std::vector<engine::Ref<HeroTroopSlot>> m_liHeroSlot;
  float m_MouseWaitTime = 1.0f;
  int32_t m_nIndex = 0;
  bool m_isUseTroopData = false;
  bool m_isOpenMenu = false;
  Shared<ZKShare::Define::STroop> m_TroopInfo;
  std::vector<std::string> m_arrHeroIds;
  engine::SequenceHandle m_iMouseTimer;
  float m_fMouseTime = 0.0f;

  // An empty row: a new local preset (index 0) with the default name.
  void InitializeEntity(int32_t index);
  void InitializeEntity(int32_t index, Shared<ZKShare::Define::STroop> preset);
  void SetTroopName(const std::string& name);
  void SetActiveEdit(bool enable);
  virtual void OnPointerDown();
  virtual void OnPointerClick();
  void ShowTroopPopup();
  void OnChangeNameButton();
  void OnSortButton();
  void OnDeleteButton();
  void StartMouseTimer(bool stop);

  void on_pointer_down(engine::ui::Vec2) override { OnPointerDown(); }
  void on_pointer_up(engine::ui::Vec2) override { m_bHeld = false; }
  void on_pointer_click(engine::ui::Vec2) override { OnPointerClick(); }

 protected:
  void on_destroy() override;

 private:
  engine::Sequence CoMouseDownTimer();
  bool m_bHeld = false;
};

class TroopTeamEntitySelector : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  // A row was tapped: the editor loads its preset.
  static inline engine::Signal<Shared<ZKShare::Define::STroop>> OnSelectEvent;

  engine::Ref<AtlasImage> m_Frame;
  engine::Ref<engine::ui::Text> m_TroopName;
  std::vector<engine::Ref<HeroTroopSlot>> m_liHeroSlot;
  int32_t m_nIndex = 0;
  Shared<ZKShare::Define::STroop> m_TroopInfo;
  std::vector<std::string> m_arrHeroIds;

  void InitializeEntity(int32_t index, Shared<ZKShare::Define::STroop> preset, bool marked);
  virtual void OnPointerClick();
  void on_pointer_click(engine::ui::Vec2) override { OnPointerClick(); }
};
