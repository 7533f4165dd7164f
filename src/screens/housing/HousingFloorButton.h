#pragma once
// One row of a floor list: it stands for a floor (0 for all floors) and shows one of four looks.
// The next floor of the own house while its opening runs shows the processing look with a spinner
// turning -180 degrees a second until the opening's time is up; otherwise a floor above the open
// floor count (the visited player's in a visit) is locked, the shown floor selected and any other
// floor open. The labels read the localized floor name, or "ALL" for floor 0. A shown button
// redraws on every floor change and on every start and end of an opening.
//
// OnChangeFunc is the click rule the floor lists share: in a visit an open floor is fetched from
// the game server before the black wipe shows it; in the own house an open floor is switched to
// under the wipe and the next floor opens the floor-opening popup; any other floor does nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "ui/widgets/LocalizeString.h"

class HousingFloorButton : public engine::Component {
 public:
  using OnClick = std::function<void(int32_t)>;

  engine::Ref<engine::SceneObject> m_selectObject;
  engine::Ref<engine::SceneObject> m_openObject;
  engine::Ref<engine::SceneObject> m_lockObject;
  engine::Ref<engine::SceneObject> m_processingObject;
  engine::Ref<engine::SceneObject> m_processingIcon;
  std::vector<engine::Ref<LocalizeString>> m_floorTexts;
  engine::Ref<engine::SceneObject> m_effect;
  int32_t m_floor = 0;
  OnClick m_onClick;

  // The spinner turns this many degrees a second about its z axis.
  static constexpr float kSpinDegreesPerSecond = -180.0f;
  static constexpr const char* kAllFloors = "ALL";

  void InitButton(int32_t floor, OnClick onClick);
  // The same, then every label in that colour and the highlight shown or hidden as asked.
  void InitButton(int32_t floor, engine::Color floorColor, bool showEffect, OnClick onClick);
  void OnClickButton();
  bool IsProcessing() const { return m_processing.running(); }

  // The click rule of the floor lists.
  static void OnChangeFunc(int32_t floor);
  // Raised after the opening of a floor starts or ends: every shown button redraws.
  static engine::Signal<>& OnRefresh();
  // The black page wipe; then runs at the wipe's event, with the screen covered.
  static void PlayWipe(std::function<void()> then);

 protected:
  void on_enable() override { BindEvent(); }
  void on_disable() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void HandleUpdate();
  engine::Sequence CoUpdateProcessing(double leftSeconds);
  engine::SequenceSlot m_processing;
};
