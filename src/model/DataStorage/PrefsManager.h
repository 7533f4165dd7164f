#pragma once
// The device's key-value settings store, as the local settings use it: 32-bit integers, floats
// and texts by text key. Every read is synchronous and gives its default when the key is absent;
// every write replaces the value and is visible at once, and reaches the disk at Save, at the end
// of the frame it was made in (while a world runs its frames), when the application pauses (the
// game manager saves then) and when the program ends (a failure then is logged as well).
//
// One store serves the whole process. Init opens it in the data folder; a read or write before
// Init opens it there too.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/settings.h"

namespace DataStorage {

class PrefsManager {
 public:
  // File name of the store inside the data folder.
  static constexpr std::string_view kFileName = "settings.db";

  // Opens the store of the current data folder (keeping it when it is already the open one) and
  // keeps the hash of the data folder's path. A damaged store file is moved aside (logged) and a
  // fresh one started in its place, keeping what could still be read. A store that cannot be
  // opened even so is logged and replaced by one that keeps nothing, so the client still runs.
  static void Init();
  // Uses the given store from now on (tests, tools). The store in use before is saved first.
  static void Init(std::unique_ptr<engine::Settings> store);
  // The decimal text of the 32-bit hash of the data folder's path, kept by Init.
  static const std::string& GetPathHash();

  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes everything changed since the last save to the disk. A failure is logged; the values
  // stay in memory and the next Save writes them.
  static void Save();
};

}  // namespace DataStorage
