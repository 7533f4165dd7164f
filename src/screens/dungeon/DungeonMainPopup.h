#pragma once
// The dungeon scene's screen: it hosts the map and forwards the touch surface's taps and drags
// to it, fades the bomb counter out when a bomb is cleared, and carries the move dice: a move
// tile asks for the dice (OnPlayMoveDice with the steps and the way's letter), and once the dice
// has rolled OnEndMoveDiceEffect is raised, on which the party walks the forced way.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "ui/popups/PopupBase.h"

class DungeonBombUI;
class DungeonMap;

class DungeonMainPopup : public PopupBase {
 public:
  static inline engine::Signal<int32_t, char> OnPlayMoveDice;
  static inline engine::Signal<int32_t, char> OnEndMoveDiceEffect;

  // How long the bomb counter fades when a bomb is cleared.
  static constexpr float kBombFadeTime = 0.6f;

  engine::Ref<DungeonMap> m_dungeonMap;
  engine::Ref<DungeonBombUI> m_dungeonBombUI;

  // A tap of the touch surface at the screen position, for the map.
  void ClickMap(engine::Vec3 position);
  // A drag of the touch surface, for the map.
  void DragMap(engine::Vec3 dir);
  void SetBombFadeOut();
};
