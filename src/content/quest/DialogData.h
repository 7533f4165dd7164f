#pragma once
// One line of a story dialogue: the lobby's greeting, a dungeon's dialogue groups and the guild
// house's keeper build them; the dialogue popup of the screens plays a list of them, and the talk
// bubbles of other screens show one.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/enum.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

// Which part shows a line: the speaker on the left or the right, or the title card.
#define ZK_ENUM_DIALOG_TYPE(X) X(LEFT, 0) X(RIGHT, 1) X(TITLE, 2)
ENGINE_ENUM(DIALOG_TYPE, int32_t, ZK_ENUM_DIALOG_TYPE)
// Advanced by taps, or played by itself and closed.
#define ZK_ENUM_DIALOG_PLAY_TYPE(X) X(NONE, 0) X(AUTOPLAY_AUTOCLOSE, 1)
ENGINE_ENUM(DIALOG_PLAY_TYPE, int32_t, ZK_ENUM_DIALOG_PLAY_TYPE)

struct DialogData {
  float delay = 0;     // seconds before the line's part starts
  bool clear = false;  // every part stopped and hidden before the line starts
  DIALOG_TYPE dialogType = DIALOG_TYPE::LEFT;
  int32_t characterId = -1;  // the speaker's hero id; -1 when the line names a skin directly
  std::string skinName;      // the speaker's skin; the hero id as decimal text when built from one
  std::string localizeKey;
  // The voice clip: Valuse is the clip's name, AssetbundleType the name of its bundle type. Rows
  // are the table registry's, shared and read-only.
  const TableData::TableData_Voice* voiceData = nullptr;
  DIALOG_PLAY_TYPE autoPlay = DIALOG_PLAY_TYPE::NONE;

  DialogData() = default;
  DialogData(float delay, bool clear, DIALOG_TYPE dialogType, int32_t characterId,
             std::string localizeKey, DIALOG_PLAY_TYPE autoPlay,
             const TableData::TableData_Voice* voiceData) {
    Init(delay, clear, dialogType, characterId, std::move(localizeKey), autoPlay, voiceData);
  }
  DialogData(float delay, bool clear, DIALOG_TYPE dialogType, std::string skinName,
             std::string localizeKey, DIALOG_PLAY_TYPE autoPlay,
             const TableData::TableData_Voice* voiceData) {
    Init(delay, clear, dialogType, std::move(skinName), std::move(localizeKey), autoPlay,
         voiceData);
  }

  // A hero's line: its skin is the hero id as text.
  void Init(float delay_, bool clear_, DIALOG_TYPE dialogType_, int32_t characterId_,
            std::string localizeKey_, DIALOG_PLAY_TYPE autoPlay_,
            const TableData::TableData_Voice* voiceData_) {
    Set(delay_, clear_, dialogType_, std::move(localizeKey_), autoPlay_, voiceData_);
    characterId = characterId_;
    skinName = std::to_string(characterId_);
  }
  // A line of a named skin without a hero.
  void Init(float delay_, bool clear_, DIALOG_TYPE dialogType_, std::string skinName_,
            std::string localizeKey_, DIALOG_PLAY_TYPE autoPlay_,
            const TableData::TableData_Voice* voiceData_) {
    Set(delay_, clear_, dialogType_, std::move(localizeKey_), autoPlay_, voiceData_);
    characterId = -1;
    skinName = std::move(skinName_);
  }

 private:
  void Set(float delay_, bool clear_, DIALOG_TYPE dialogType_, std::string localizeKey_,
           DIALOG_PLAY_TYPE autoPlay_, const TableData::TableData_Voice* voiceData_) {
    delay = delay_;
    clear = clear_;
    dialogType = dialogType_;
    localizeKey = std::move(localizeKey_);
    autoPlay = autoPlay_;
    voiceData = voiceData_;
  }
};
