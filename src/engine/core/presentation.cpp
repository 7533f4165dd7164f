/*
 * Keeps one process-wide switch in a local static, built on first use.
 */
#include "engine/core/presentation.h"

namespace engine {

Presentation& presentation() {
  static Presentation instance;
  return instance;
}

}  // namespace engine
