#include "core/RegularExpression.h"

#include <array>

#include "engine/base/utf16.h"

namespace RegularExpression {
namespace {

struct Range {
  char16_t first;
  char16_t last;
};

// The three rejected classes, each range inclusive: Latin (controls, blanks, punctuation and
// symbols up to U+00BF), stand-alone Hangul letters, and special characters.
constexpr std::array<Range, 16> kRejected{{
    {0x0000, 0x002F},
    {0x003A, 0x0040},
    {0x005B, 0x0060},
    {0x007B, 0x00BF},
    {0x1100, 0x11F9},
    {0x3131, 0x318E},
    {0x200C, 0x303F},
    {0x3200, 0x33FF},
    {0xA4F8, 0xABFF},
    {0xD7B0, 0xF8FF},
    {0xFB00, 0xFB06},
    {0xFEFF, 0xFF0F},
    {0xFF1A, 0xFF20},
    {0xFF3B, 0xFF40},
    {0xFF5B, 0xFF65},
    {0xFFE2, 0xFFFF},
}};

bool Passes(std::string_view input) {
  bool ok = true;
  engine::for_each_unit16(input, [&](char16_t unit) {
    if (IsRejectedUnit(unit)) ok = false;
    return ok;
  });
  return ok;
}

}  // namespace

bool IsRejectedUnit(char16_t unit) {
  for (const Range& r : kRejected) {
    if (unit >= r.first && unit <= r.last) return true;
  }
  return false;
}

bool CheckNickNAme(std::string_view input) { return Passes(input); }

bool CheckGuildName(std::string_view input) { return Passes(input); }

}  // namespace RegularExpression
