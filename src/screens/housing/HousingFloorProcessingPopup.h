#pragma once
// The opening of the next floor while it runs: the time left, re-read from the server clock every
// game second, and the price in stars of finishing it now, which falls with the time left. At zero
// it shows the completion texts and its button finishes the opening; before that the button asks
// for a confirmation and finishes at once for the price. Either way the new floor shows behind the
// black wipe. A tap while a request runs does nothing; after a refused request, or a confirmation
// closed without an answer, the button stays inert until the popup is opened again.

#include <cstdint>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class HousingFloorProcessingPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_title;
  std::vector<engine::Ref<LocalizeString>> m_amounts;
  engine::Ref<engine::SceneObject> m_starIcon;
  engine::Ref<LocalizeString> m_amountText;
  engine::Ref<LocalizeString> m_openTime;
  double m_leftTime = 0;
  int32_t m_price = 0;
  // A request is under way (until its reply or its failure).
  bool m_isOpen = false;
  // When the opening ends.
  engine::DateTime m_end;

  void InitPopup();
  // Ended by the clock (not the countdown's last second): Housing/OpenEnd; else the fast
  // opening's question, whose yes sends Housing/FastOpen. One request at a time.
  void OnClick();
  void OnExit() override;
  bool IsCounting() const { return m_update.running(); }

  static void Register();

 private:
  engine::Sequence CoUpdate();
  void ShowPrice(bool show);
  engine::SequenceSlot m_update;
};
