/*
 * Builds two maps from code to text key out of the enumerations' names, one for actions and one
 * for errors, and answers lookups from them. AwakeInstance must run before a lookup can find a
 * key; ReleaseInstance empties both maps again.
 */
#include "localization/LocalizeKeyManager.h"

namespace {

// Adds the keys of one group's codes in ascending order of value; a number keeps its first key.
template <engine::NamedEnum E>
void AddKeys(std::map<int32_t, std::string>& dic, std::string_view separator) {
  const auto& table = engine::enum_table<E>();
  for (const auto& member : table.by_value()) {
    dic.try_emplace(
        engine::to_underlying(member.value),
        std::string(table.type_name()) + std::string(separator) + std::string(member.name));
  }
}

}  // namespace

void LocalizeKeyManager::AwakeInstance() {
  // Action 101 becomes "Login_AlreadyLogin"; the blocks of 100 keep the groups from claiming the
  // same number.
  AddKeys<ActionCode::Common>(actionDic, "_");
  AddKeys<ActionCode::Login>(actionDic, "_");
  AddKeys<ActionCode::Account>(actionDic, "_");
  AddKeys<ErrorEnum::Common>(codeDic, "_err__");
  AddKeys<ErrorEnum::Login>(codeDic, "_err__");
  AddKeys<ErrorEnum::Account>(codeDic, "_err__");
}

void LocalizeKeyManager::ReleaseInstance() {
  actionDic.clear();
  codeDic.clear();
}

std::string LocalizeKeyManager::FindActionKey(int32_t action) const {
  auto it = actionDic.find(action);
  return it == actionDic.end() ? std::string() : it->second;
}

std::string LocalizeKeyManager::FindErrorKey(int32_t code) const {
  auto it = codeDic.find(code);
  return it == codeDic.end() ? std::string() : it->second;
}
