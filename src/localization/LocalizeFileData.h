#pragma once
// One language's entry of the font list: the resource names of its five fonts, by font symbol.

#include <array>
#include <string>

#include "core/Localize.h"

struct LocalizeFileData {
  Localize::FontSymbol fontSymbol = Localize::FontSymbol::Font_Default;
  std::array<std::string, 5> fileName;
};
