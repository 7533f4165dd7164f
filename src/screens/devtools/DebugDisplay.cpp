/*
 * Draws the debug overlay by turning the current mode into a colour and one block of text, which
 * OnGUI hands to the immediate-mode label in each late update. In Frame mode on_update feeds the
 * running average that OnGUI prints; the record and memory texts are rebuilt from their sources at
 * drawing time. The label's rectangle and font size rest on the size stored by TakeScreenSize, so
 * a changed screen size has no effect until that runs again.
 */
#include "screens/devtools/DebugDisplay.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "battle/InGameServices.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/texture.h"

namespace {

engine::Color ModeColor(Debug::DebugType type) {
  switch (type) {
    case Debug::DebugType::Normal:
      return DebugDisplay::COLOR_NORMAL;
    case Debug::DebugType::Warning:
      return DebugDisplay::COLOR_WARNING;
    case Debug::DebugType::Error:
      return DebugDisplay::COLOR_ERROR;
    case Debug::DebugType::Frame:
      return DebugDisplay::COLOR_FRAME;
    case Debug::DebugType::Memory:
      return DebugDisplay::COLOR_MEMORY;
    default:
      return engine::Color{1, 1, 1, 1};
  }
}

const char* ModeName(Debug::DebugType type) {
  switch (type) {
    case Debug::DebugType::Normal:
      return "Normal";
    case Debug::DebugType::Warning:
      return "Warning";
    case Debug::DebugType::Error:
      return "Error";
    default:
      return "";
  }
}

}  // namespace

// Linux's statm counts in pages, with the total mapped size first and the resident size second, so
// both are multiplied by the page size to give bytes. If the file can't be opened or parsed, the
// three figures stay 0.
DebugDisplay::MemoryFigures DebugDisplay::ProcessMemory() {
  MemoryFigures figures;
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  if (statm >> size >> resident) {
    const int64_t page = static_cast<int64_t>(sysconf(_SC_PAGESIZE));
    figures.reserved = size * page;
    figures.allocated = resident * page;
    figures.unusedReserved = figures.reserved - figures.allocated;
  }
  return figures;
}

std::string DebugDisplay::MemoryText(const MemoryFigures& m) {
  constexpr int64_t kMB = 1048576;
  // Each division drops its remainder separately, so the shown figures need not add up: 204800000
  // bytes reserved and 49152000 allocated print as 195 and 46, with 148 unused rather than 149.
  return engine::format("할당메모리 : {0}mb\n예약메모리 : {1}mb\n미사용메모리 : {2}mb",
                        m.allocated / kMB, m.reserved / kMB, m.unusedReserved / kMB);
}

void DebugDisplay::TakeScreenSize() {
  w = engine::Screen::width();
  h = engine::Screen::height();
  rect = engine::ui::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
}

void DebugDisplay::UpdateFrameTime(float unscaledDelta) {
  // Moves a tenth of the way to the newest frame time. From 0, steady frames of 0.016 s give
  // 0.0016, then 0.00304, so the shown rate starts far too high and takes about 22 frames to come
  // within 10 percent.
  deltaTime += (unscaledDelta - deltaTime) * 0.1f;
}

void DebugDisplay::on_update() {
  InGameServices* services = InGameServices::Installed;
  if (services && services->AllCameraDisabled()) return;
  if (!isEnable || Debug::CurrentDebugType != Debug::DebugType::Frame) return;
  UpdateFrameTime(object().world().time().unscaled_delta());
}

void DebugDisplay::SetBackground(bool on) {
  // The flag is compared instead of the object's own state, so set_active is called only when the
  // mode's need for a backdrop changes.
  if (m_bBackgroundOn == on) return;
  m_bBackgroundOn = on;
  if (engine::SceneObject* back = m_Background.get()) back->set_active(on);
}

std::string DebugDisplay::RecordLine(const Debug::DebugInfo& info) {
  return engine::format("\n[{0}:{1}:{2}] {3}", info.time.hour(), info.time.minute(),
                        info.time.second(), info.text);
}

void DebugDisplay::OnGUI() {
  const Debug::DebugType mode = Debug::CurrentDebugType;
  if (!isEnable || mode == Debug::DebugType::None) return;
  SetBackground(mode != Debug::DebugType::Frame && mode != Debug::DebugType::Memory);

  style.alignment = engine::ImmediateGui::Anchor::UpperLeft;
  // The fraction is cut off: a height of 1080 gives 21.6, hence size 21.
  style.font_size = static_cast<int>(static_cast<float>(h) * FONT_SIZE_MULT);
  style.word_wrap = true;
  style.text_color = ModeColor(mode);

  switch (mode) {
    case Debug::DebugType::Normal:
    case Debug::DebugType::Warning:
    case Debug::DebugType::Error: {
      m_lisDebugInfo = Debug::GetCurrentDebugInfoList();
      text = std::string("Debug Mode : ") + ModeName(mode);
      if (m_lisDebugInfo) {
        int shown = 0;
        // Walks from the back of the list so its last entries come first, and stops at the line
        // limit; a null list leaves the heading alone.
        for (auto it = m_lisDebugInfo->rbegin();
             it != m_lisDebugInfo->rend() && shown < Debug::DebugModeMaxTextLine; ++it, ++shown) {
          text += RecordLine(*it);
        }
      }
      break;
    }
    case Debug::DebugType::Frame:
      // Before the first smoothed frame the rate is 0 rather than a division by zero.
      text = engine::format("{0:F2} ms ({1:F1} fps)", deltaTime * 1000.0f,
                            deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f);
      break;
    case Debug::DebugType::Memory:
      text = MemoryText(ProcessMemory());
      break;
    default:
      break;  // End: the previous text
  }
  engine::ImmediateGui::label(rect, text, style);
}
