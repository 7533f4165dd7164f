#pragma once
// The campaign's progress texts: a chapter and a stage number joined by "-" ("3-5"), the form of
// the account's progress, of a stage row's MappiontName and of other players' progress.

#include <cstdint>
#include <string_view>

// The chapter and stage numbers of a progress text "chapter-stage": the text split at every "-",
// the chapter the first part, the stage the second. A part that is missing or no decimal number
// reads as 0.
struct StageProgress {
  int32_t chapter = 0;
  int32_t stage = 0;

  static StageProgress Parse(std::string_view text);
  friend bool operator==(const StageProgress&, const StageProgress&) = default;
};
