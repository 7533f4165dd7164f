/*
 * Passes login and reset on to the setting areas in a fixed order and keeps no state of its own.
 */
#include "model/DataStorage/Manager.h"

#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"

namespace DataStorage::Manager {

void Init() {
  Option_Game::ApplyOption();
  Option_Sound::ApplyOption();
  DATA_PLAYINFO::ApplyOption();
  OPTION_ALRAM::ApplyOption();
  DATA_GACHA::ApplyOption();
  DATA_BATTLE::ApplyOption();
}

void Reset(bool /*withUserInfo*/) {
  Option_Game::Reset(false);
  Option_Sound::Reset();
  OPTION_ALRAM::Reset();
  DATA_PLAYINFO::Reset();
  DATA_GACHA::Reset();
}

// Logging out also clears the stored guest id and region through Option_Game::Reset, but keeps the
// language.
void Logout() { Reset(false); }

}  // namespace DataStorage::Manager
