#pragma once
// Fixed numbers of artifacts.

#include <cstdint>

namespace DefineArtifact {

inline constexpr int32_t MAX_ARTIFACT_LEVEL = 5;

}  // namespace DefineArtifact
