/*
 * Keeps three push choices in the local store, each as a text flag and a topic under two separate
 * keys. The public savers and loaders only choose the key pair and hand it to two shared helpers,
 * so both directions must name the same pair.
 */
#include "model/DataStorage/OPTION_ALRAM.h"

#include "model/DataStorage/Encodings.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"

namespace DataStorage::OPTION_ALRAM {
namespace {

// Flag and topic are both set before the single save, so they are written out together.
void SavePush(std::string_view enableKey, std::string_view topicKey, bool enable,
              std::string_view topic) {
  Encodings::SetTextFlag(enableKey, enable);
  PrefsManager::SetString(topicKey, topic);
  PrefsManager::Save();
}

// A stored flag that is neither "True" nor "False" reads as off, while the topic is still returned
// as stored.
std::pair<bool, std::string> LoadPush(std::string_view enableKey, std::string_view topicKey) {
  return {Encodings::GetTextFlag(enableKey, false), PrefsManager::GetString(topicKey)};
}

}  // namespace

void ApplyOption() {}

void Reset() {
  // Needs no save of its own, because SavePushGeneric saves the store right after it.
  PrefsManager::SetString(KEY_PUSH_TIMEZONE, "");
  SavePushGeneric(false, "");
  SavePushGenericNight(false, "");
  SavePushAdverse(false, "");
}

void SavePushGeneric(bool enable, std::string_view topic) {
  SavePush(KEY_PUSH_GENERIC_ENABLE, KEY_PUSH_GENERIC, enable, topic);
}
std::pair<bool, std::string> LoadPushGeneric() {
  return LoadPush(KEY_PUSH_GENERIC_ENABLE, KEY_PUSH_GENERIC);
}
void SavePushGenericNight(bool enable, std::string_view topic) {
  SavePush(KEY_PUSH_GENERIC_NIGHT_ENABLE, KEY_PUSH_GENERIC_NIGHT, enable, topic);
}
std::pair<bool, std::string> LoadPushGenericNight() {
  return LoadPush(KEY_PUSH_GENERIC_NIGHT_ENABLE, KEY_PUSH_GENERIC_NIGHT);
}
void SavePushAdverse(bool enable, std::string_view topic) {
  SavePush(KEY_PUSH_ADVERSE_ENABLE, KEY_PUSH_ADVERSE, enable, topic);
}
std::pair<bool, std::string> LoadPushAdvertise() {
  return LoadPush(KEY_PUSH_ADVERSE_ENABLE, KEY_PUSH_ADVERSE);
}

void SaveCurrentTimeZone() {
  PrefsManager::SetString(KEY_PUSH_TIMEZONE, Environment::GetTimeZoneName());
  PrefsManager::Save();
}

std::string LoadCurrentTimeZone() { return PrefsManager::GetString(KEY_PUSH_TIMEZONE); }

}  // namespace DataStorage::OPTION_ALRAM
