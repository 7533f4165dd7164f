#pragma once
// The entry point of the local settings: what the game applies of them at login, and the reset
// to the default options.

namespace DataStorage::Manager {

// Applies the settings of the game options, sound, player info, push notices, gacha and battle,
// in that order. Runs once per login, before the feature managers initialize.
void Init();
// Resets the game options (not the language), sound, push notices, player info and gacha, in
// that order. The flag has no effect.
void Reset(bool withUserInfo);
void Logout();

}  // namespace DataStorage::Manager
