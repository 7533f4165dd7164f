// Milestones reported to analytics through the event-log table (which of them are reported, and
// under which event name, is data), and the crash report's log lines and keys.

#include "engine/base/strings.h"
#include "platform/DravManager.h"
#include "tables/registry/Common.h"

using DRAVSDK::DravEventLogType;
using DRAVSDK::DravSDKProcesser;

const std::vector<Shared<const TableData::TableData_Fbeventlog>>& DravManager::GetEventLog() const {
  return TableManager::GetFirebaseLog();
}

// Finds the row by the enumerator's name as text, so renaming a DravEventLogType value changes
// what is looked up in the table. The result is a plain pointer to a row the table's shared
// handles own: use it at once and do not store it. It is null when the lookup finds no row.
const TableData::TableData_Fbeventlog* DravManager::GetEventLog(
    DravEventLogType type, const std::string& typeValue) const {
  return TableData::FindFBEventLog(GetEventLog(), engine::enum_name(type), typeValue);
}

// The shared path of nearly all milestones below: typeValue takes part in the row lookup and in
// the event's key, while addValue is only passed on as the event's value. A milestone without a
// row ends here silently, so callers need not know which ones are reported.
void DravManager::CheckEventLog(DravEventLogType type, const std::string& typeValue,
                                const std::string& addValue) {
  const TableData::TableData_Fbeventlog* row = GetEventLog(type, typeValue);
  if (!row) return;
  // With isSameKeyValue set, the detail itself becomes the event key: typeValue "10" is logged
  // under "10". Otherwise the key is built from the row and the detail.
  SetEventLog(row->isSameKeyValue ? typeValue : TableData::FBEventLogKey(*row, typeValue),
              addValue);
}

// Existing() rather than sdk(), so that a log call never creates the processer. Without one the
// event is dropped, and the processer itself drops events that come before its start-up succeeded.
// Nothing is queued for later.
void DravManager::SetEventLog(const std::string& key, const std::string& value) {
  if (DravSDKProcesser* p = DravSDKProcesser::Existing()) p->EventLog(key, value);
}

void DravManager::SetCrashlyticsLog(const std::string& text) {
  if (DravSDKProcesser* p = DravSDKProcesser::Existing()) p->SetCrashlyticsLog(text);
}

void DravManager::SetCrashlyticsKey(const std::string& key, const std::string& value) {
  if (DravSDKProcesser* p = DravSDKProcesser::Existing()) p->SetCrashlyticsKey(key, value);
}

// ---- Milestones ----------------------------------------------------------------------------

void DravManager::Log_ServerCheck(bool complete) {
  CheckEventLog(complete ? DravEventLogType::CHECKCOMPLETE : DravEventLogType::CHECK, "", "");
}

void DravManager::Log_AssetBundleDownload(bool complete) {
  // Goes past the event-log table: both names are fixed here and the event is sent whether or not
  // the table has a row for it.
  SetEventLog(complete ? "AssetBundleDownload_End" : "AssetBundleDownload_Start", "1");
}

// The provider's name is upper-cased before the lookup, so Google is looked up as "GOOGLE". The
// table's details have to use that spelling.
void DravManager::Log_LoginCheck(DravLoginType type, bool complete) {
  CheckEventLog(complete ? DravEventLogType::LOGINCOMPLETE : DravEventLogType::LOGIN,
                engine::to_upper_ascii(engine::enum_name(type)), "");
}

void DravManager::Log_Terms() { CheckEventLog(DravEventLogType::TERMS, "", ""); }
void DravManager::Log_CreateNickname() { CheckEventLog(DravEventLogType::CREATENICKNAME, "", ""); }
void DravManager::Log_FirstLobby() { CheckEventLog(DravEventLogType::FIRSTLOBBY, "", ""); }
void DravManager::Log_LoadDataComplete() {
  CheckEventLog(DravEventLogType::LOADDATACOMPLETE, "", "");
}

void DravManager::Log_Intro(bool complete) {
  CheckEventLog(complete ? DravEventLogType::INTROEND : DravEventLogType::INTRO, "", "");
}

void DravManager::Log_Stage(const std::string& stage, bool isStart) {
  CheckEventLog(isStart ? DravEventLogType::STAGESTART : DravEventLogType::STAGEEND, stage, "");
}

// The floor goes into the lookup as plain decimal text without padding: floor 7 is "7", not "07".
void DravManager::Log_Cromyanon(int32_t floor, bool isStart) {
  CheckEventLog(isStart ? DravEventLogType::CROMYANONSTART : DravEventLogType::CROMYANONEND,
                std::to_string(floor), "");
}

void DravManager::Log_Labyrinth(int32_t floor, bool isStart) {
  CheckEventLog(isStart ? DravEventLogType::LABYRINTHSTART : DravEventLogType::LABYRINTHEND,
                std::to_string(floor), "");
}

void DravManager::Log_ArenaStart() { CheckEventLog(DravEventLogType::ARENA_START, "", ""); }

void DravManager::Log_ArenaResult(bool isVictory) {
  CheckEventLog(isVictory ? DravEventLogType::ARENA_VICTORY : DravEventLogType::ARENA_DEFEAT, "",
                "");
}

void DravManager::Log_PlayerLevel(int32_t level) {
  CheckEventLog(DravEventLogType::PLAYERLEVEL, std::to_string(level), "");
}

// The count is part of the lookup, not a value sent along: a draw of 10 asks for the row of "10",
// and a count whose lookup finds no row reports nothing.
void DravManager::Log_GenericGacha(int32_t count) {
  CheckEventLog(DravEventLogType::CHARACTER_GACHA, std::to_string(count), "");
}

void DravManager::Log_FriendGacha(int32_t count) {
  CheckEventLog(DravEventLogType::FRIEND_GACHA, std::to_string(count), "");
}

void DravManager::Log_PropertiesGacha(int32_t count) {
  CheckEventLog(DravEventLogType::PROPERTIES_GACHA, std::to_string(count), "");
}

void DravManager::Log_CharacterEvolution(HEROGRADE grade) {
  CheckEventLog(DravEventLogType::EVOLUTION, engine::enum_name(grade), "");
}

// Here the product is the event's value and the lookup detail is empty, so one row serves
// whichever product was bought. Log_BuyProduct does the reverse: the product id selects the row
// and no value is sent.
void DravManager::Log_FirstProduct(const std::string& productid) {
  CheckEventLog(DravEventLogType::FIRSTPRODUCT, "", productid);
}

void DravManager::Log_SecondProduct(const std::string& productid) {
  CheckEventLog(DravEventLogType::SECONDPRODUCT, "", productid);
}

void DravManager::Log_ThirdProduct(const std::string& productid) {
  CheckEventLog(DravEventLogType::THIRDPRODUCT, "", productid);
}

void DravManager::Log_BuyProduct(const std::string& productid) {
  CheckEventLog(DravEventLogType::BUYPRODUCT, productid, "");
}

void DravManager::Log_AttendanceGuild() {
  CheckEventLog(DravEventLogType::ATTENDANCE_GUILD, "", "");
}

// Numbers from 8 up are reported as the one detail "all", lower ones as themselves: 7 gives "7", 8
// and 9 both give "all".
void DravManager::Log_Day7Event(int32_t number) {
  CheckEventLog(DravEventLogType::DAY7EVENTCOMPLETE, number >= 8 ? "all" : std::to_string(number),
                "");
}

void DravManager::Log_QuestAllClear(QuestGroupType group) {
  CheckEventLog(DravEventLogType::QUESTALLCLEAR, engine::enum_name(group), "");
}
