#pragma once
// What a chapter is for the player, from the progress chapter and the chapter on show of the
// difficulty played: the chapter the progress has moved into but that is not yet on show is
// ready to be entered; a chapter past the progress is locked; a chapter other than the progress
// chapter is passed; the progress chapter on show is being played.

#include <cstdint>

enum class ChapterState { Ready, Locked, Passed, Playing };

constexpr ChapterState ChapterStateOf(int32_t chapter, int32_t progressChapter,
                                      int32_t viewChapter) {
  if (progressChapter == chapter && chapter == viewChapter + 1) return ChapterState::Ready;
  if (progressChapter < chapter) return ChapterState::Locked;
  if (progressChapter != chapter) return ChapterState::Passed;
  return ChapterState::Playing;
}
