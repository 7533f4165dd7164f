#pragma once
// The grid of hero kinds a player ticks for a standing choice (the kinds dismissed automatically
// when a draw yields them, the kinds the dismantle's select-all takes): every hero type of maximum
// grade 5 as a hero slot, a tap flipping its tick (shaded and selected). The layout has kSlotCount
// slots; slots beyond the listed types hide. What a tick starts as, what a flip stores and what
// confirming returns belong to the popup built on it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupTemplates.h"

class HeroKindChoicePopup : public PopupBase {
 public:
  using Unitbase = TableData::TableData_Unitbase;

  static constexpr int32_t kSlotCount = 12;
  static constexpr int32_t kKindGrade = 5;

  std::vector<engine::Ref<HeroSlot>> m_dismissSlots;
  std::vector<const Unitbase*> m_tableList;
  std::vector<bool> m_selectList;

  // A slot's tap: plays the tap sound and flips the row's tick.
  void HandleClickEvent(const Unitbase* row);
  // Back: the pending callback is dropped, the popup hides, the back sound plays.
  void OnExit() override;

 protected:
  // Lists the kinds of grade 5 in the slots, each ticked as `ticked` says, and plays the opening
  // sound.
  void FillKinds(const std::function<bool(const Unitbase&)>& ticked);
  // After a flip: what the popup stores of the new tick (nothing by default).
  virtual void OnTickChanged(const Unitbase& /*row*/, bool /*ticked*/) {}
  // Drops the callback a confirmation would have answered.
  virtual void ForgetCallback() = 0;

 private:
  void ShowTick(size_t index);
};

namespace HeroKindChoiceTemplates {

// The template of a kind grid popup P on the root: its dimming background, and in "Main" the
// slots "Slot0".."Slot11" in rows of four, "Select" (P::OnClickSelect) and "Close" (P::OnExit).
template <class P>
void Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<P>(root);
  engine::SceneObject* main = Child(root, "Main", {0, 0}, {1000, 1000});
  constexpr int32_t kColumns = 4;
  for (int32_t i = 0; i < HeroKindChoicePopup::kSlotCount; ++i) {
    const float x = -330.0f + 220.0f * static_cast<float>(i % kColumns);
    const float y = 330.0f - 220.0f * static_cast<float>(i / kColumns);
    const std::string name = "Slot" + std::to_string(i);
    engine::SceneObject* slot = Child(*main, name.c_str(), {x, y}, {150, 150});
    popup->m_dismissSlots.emplace_back(HeroSlotTemplates::Build<HeroSlot>(*slot));
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*main, "Select", {0, -420}, &label)
      ->on_click.add(popup, &P::OnClickSelect);
  PopupTemplates::ButtonWithLabel(*main, "Close", {440, 440}, &label)
      ->on_click.add(popup, &P::OnExit);
}

}  // namespace HeroKindChoiceTemplates
