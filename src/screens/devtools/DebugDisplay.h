#pragma once
// The debug overlay drawn over the whole screen in the mode the console's debug command chooses
// (Debug::CurrentDebugType): the newest records of one severity over a backdrop, the smoothed
// frame time, or the memory use. The frame's label is drawn in the late update, after every
// update of the frame, as the interface pass (engine::ImmediateGui records it headless). The
// memory figures are the process's own: the resident size as allocated, the mapped size as
// reserved, the difference as unused.

#include <cstdint>
#include <string>

#include "core/Debug.h"
#include "core/Singleton.h"
#include "engine/base/color.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"

class DebugDisplay : public Singleton::Component::SingletonComponent<DebugDisplay> {
 public:
  struct MemoryFigures {
    int64_t allocated = 0, reserved = 0, unusedReserved = 0;  // bytes
  };

  static constexpr engine::Color COLOR_NORMAL{1, 1, 1, 1};
  static constexpr engine::Color COLOR_WARNING{1, 0.92156863f, 0.015686275f, 1};
  static constexpr engine::Color COLOR_ERROR{1, 0, 0, 1};
  static constexpr engine::Color COLOR_FRAME{0, 0, 1, 1};
  static constexpr engine::Color COLOR_MEMORY{1, 0, 1, 1};
  static constexpr float FONT_SIZE_MULT = 0.02f;

  // The process's own figures: resident size as allocated, mapped size as reserved.
  static MemoryFigures ProcessMemory();
  // The memory mode's text: each figure in whole megabytes.
  static std::string MemoryText(const MemoryFigures& figures);

  bool isEnable = false;
  engine::Ref<engine::SceneObject> m_Background;
  bool m_bBackgroundOn = false;
  engine::ImmediateGui::Style style;
  float deltaTime = 0.0f;
  engine::ui::Rect rect;
  int h = 0, w = 0;
  std::string text;
  const Debug::DebugInfoList* m_lisDebugInfo = nullptr;

  // The screen's size now becomes the overlay's rectangle and font basis.
  void TakeScreenSize();
  // One frame's smoothing of the frame time (Frame mode only).
  void UpdateFrameTime(float unscaledDelta);
  // The interface pass: the backdrop and the label of the mode.
  void OnGUI();

  // A record's line: "\n[H:M:S] text", the numbers without padding.
  static std::string RecordLine(const Debug::DebugInfo& info);

 protected:
  void AwakeInstance() override { TakeScreenSize(); }
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
  void on_update() override;
  void on_late_update() override { OnGUI(); }

 private:
  void SetBackground(bool on);
};
