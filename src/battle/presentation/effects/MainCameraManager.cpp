/*
 * Sizes, moves and measures the main camera. SetResolution turns the screen's aspect into an
 * orthographic size and stores the ratio it used, while the getters read the size from the camera
 * itself, so they reflect later changes to it.
 */
#include "battle/presentation/effects/MainCameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace {

struct AspectPair {
  int x = 9, y = 16;
};

// The whole-number pair x:y of a screen: the smallest y for which y × width ÷ height is whole to
// two decimal places (1080 × 2340 gives 6:13).
AspectPair ReduceAspect(int width, int height) {
  // A screen without a size gives the reference pair 9:16, which leads to the default size.
  if (width <= 0 || height <= 0) return {};
  const double ratio = static_cast<double>(width) / height;
  for (int y = 1; y <= height; ++y) {
    const double x = y * ratio;
    const long long hundredths = std::llround(x * 100.0);
    if (hundredths % 100 == 0) return {static_cast<int>(hundredths / 100), y};
  }
  return {width, height};
}

}  // namespace

void MainCameraManager::SetResolution() {
  engine::ui::Camera* camera = m_MainCamera.get();
  engine::World* world = engine::World::current();
  if (!camera || !world) return;
  const engine::Application& app = world->application();
  const AspectPair pair = ReduceAspect(app.screen_width(), app.screen_height());
  float a = static_cast<float>(pair.x), b = static_cast<float>(pair.y);
  // A wider screen is treated as 9:16 from here on, so the stored ratio is then 0.5625 and not the
  // screen's own.
  if (a / b > 0.5625f) {
    a = 9.0f;
    b = 16.0f;
  }
  m_fCurRatio = a / b;
  // The height of the screen when its width is scaled to 9 units. 1080 × 2340 reduces to 6:13, so
  // h is 13 ÷ (6 ÷ 9) = 19.5 and the size becomes 5 + 3.5 × 0.4 = 6.4.
  const float h = b / (a / m_vecDefaultRatio.x);
  const float extra = h > m_vecDefaultRatio.x ? (h - m_vecDefaultRatio.y) * m_fSizeOffest : 0.0f;
  camera->ortho_size = m_fDefaultSize + extra;
}

void MainCameraManager::SetCameraPosition(engine::Vec3 _vec, bool _local) {
  engine::ui::Camera* camera = m_MainCamera.get();
  if (!camera) return;
  if (_local) {
    camera->object().transform().set_position(_vec);
  } else {
    camera->object().transform().set_local_position(_vec);
  }
}

float MainCameraManager::GetCameraOrthographicSize(int) const {
  const engine::ui::Camera* camera = m_MainCamera.get();
  return camera ? camera->ortho_size : 0.0f;
}

float MainCameraManager::GetCameraOffsetSize(int) const {
  const float size = GetCameraOrthographicSize(0);
  return size > 0 ? std::min(1.0f, m_fDefaultSize / size) : 1.0f;
}
