#pragma once
// The tip bubble: a fixed text at a world position that closes on the next touch. The guild
// war's score bubble behaves the same with its own template.

#include <string>

#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ClickMessagePopup : public PopupBase {
 public:
  engine::Ref<engine::ui::RectTransform> m_RectParent;
  engine::Ref<LocalizeString> m_Text;
  // Armed to close on the next touch. Each bubble keeps its own: with one flag shared by both
  // bubbles, the first to close would disarm the other, which then stayed open.
  bool m_bInitialized = false;

  // An empty text does nothing; any other is shown as it is at vPosition and arms the bubble.
  void Initialize(std::string sText, engine::Vec3 vPosition);
  // Hides the bubble and disarms it.
  void OnExit() override;

 protected:
  void on_update() override;
};

class ClickMessagePopup_GuildWarScore : public ClickMessagePopup {};
