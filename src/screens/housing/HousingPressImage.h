#pragma once
// The gauge that fills while the player holds a finger on a piece: from empty to full over the
// given seconds of game time, then it calls back and hides. Releasing earlier hides it without
// the call.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "ui/widgets/AtlasImage.h"

class HousingPressImage : public engine::Component {
 public:
  // Over a fillable image, on a child of the gauge's object.
  engine::Ref<AtlasImage> m_image;
  float m_startTime = 0.0f;
  float m_destTime = 0.0f;
  std::function<void()> m_endCallBack;

  void Init(float destTime, std::function<void()> endCallBack);
  // The fill stopped and the gauge hidden.
  void Hide();
  // The fill stopped; the gauge stays as it is.
  void Clear() { m_fill.stop(); }
  bool IsFilling() const { return m_fill.running(); }

 private:
  engine::Sequence CoFill();
  float Now() const;
  void SetFill(float amount);
  engine::SequenceSlot m_fill;
};
