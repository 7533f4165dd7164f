#pragma once
// The lines a dialogue popup plays: the lobby's greeting and the story dialogues of a content
// (a dungeon's dialogue groups) build them; the dialogue popup of the screens plays them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

// Where a line's speaker stands; CENTER is a title line without a speaker's side.
#define ZK_ENUM_DIALOG_TYPE(X) X(LEFT, 0) X(RIGHT, 1) X(CENTER, 2)
ENGINE_ENUM(DIALOG_TYPE, int32_t, ZK_ENUM_DIALOG_TYPE)
#define ZK_ENUM_DIALOG_PLAY_TYPE(X) X(NORMAL, 0) X(AUTOPLAY, 1) X(AUTOPLAY_AUTOCLOSE, 2)
ENGINE_ENUM(DIALOG_PLAY_TYPE, int32_t, ZK_ENUM_DIALOG_PLAY_TYPE)

// The lines a dialogue popup plays.
struct DialogData {
  struct Line {
    float delay = 0;
    bool clear = false;
    DIALOG_TYPE type = DIALOG_TYPE::LEFT;
    int32_t character = 0;  // the unit row's id
    std::string textKey;
    DIALOG_PLAY_TYPE playType = DIALOG_PLAY_TYPE::NORMAL;
    const TableData::TableData_Voice* voice = nullptr;
    std::string skin;  // a figure's skin name in place of a unit row ("npc_01")
  };
  std::vector<Line> lines;
};
