/*
 * Keeps the chat state: the channels, a bounded message log for each room, and the effects of hub
 * events on unread counts, notices and the chat window. Channels and logs are separate maps joined
 * by the same key, the group id for a group room or the other player's id as text for a whisper.
 * Incoming messages pass the blacklist first, then are logged and, where they count as unread,
 * added to the stored count. A login answer rebuilds both maps from the server's rooms, and the
 * other events change them in place.
 */
#include "content/chat/ChatServerLogger.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "account/AccountManager.h"
#include "content/chat/ChatHooks.h"
#include "content/friends/FriendManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "tables/Hooks.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace Chatting = DataStorage::DATA_CHATTING;
using ZKShare::Define::ChannelType;

// The channel of a login room; none for a kind that is neither group nor private.
Shared<ChatSystem::ChannelInfo> LoginRoomChannel(const ChatServerLogger::Room& room) {
  // A whisper channel is keyed by the other player's id in decimal, the same key that
  // TCChatPrivateAck and CTChatPrivateReq use, so stored, received and sent whispers meet in one
  // log.
  if (room.channeltype == static_cast<int32_t>(ChannelType::WHISPER))
    return std::make_shared<ChatSystem::ChannelInfo>(room.nickname,
                                                     std::to_string(room.toplayerid));
  if (room.channeltype == static_cast<int32_t>(ChannelType::GROUP))
    return std::make_shared<ChatSystem::ChannelInfo>(room.groupid);
  return nullptr;
}

}  // namespace

// ---- Channels ----

void ChatServerLogger::ClearChannelInfo() {
  // The selected channel is dropped with the map, so it cannot point to a channel that is no
  // longer listed. The logs are left alone.
  liChannelMap.Clear();
  currentChannel = nullptr;
}

void ChatServerLogger::AddChannelInfo(Shared<ChannelInfo> info) {
  if (!info) return;
  // Copied first, because info is moved away in the next statement.
  const std::string key = info->uniquekey;
  liChannelMap.Set(key, std::move(info));
}

void ChatServerLogger::DeleteChannelInfo(const std::string& uniquekey) {
  liChannelMap.Remove(uniquekey);
}

// Removes at most one channel, the first match of the walk. The key is only noted during the walk
// and removed after it, so the map does not change while it is being walked.
void ChatServerLogger::DeleteChannelKeyword(const std::string& keyword) {
  std::string found;
  const bool any = liChannelMap.Until([&](const std::string& key, Shared<ChannelInfo>& info) {
    if (!info || !info->IsGroupOf(keyword.c_str())) return false;
    found = key;
    return true;
  });
  if (any) liChannelMap.Remove(found);
}

std::vector<Shared<ChatSystem::ChannelInfo>> ChatServerLogger::GetInfoList() {
  std::vector<Shared<ChannelInfo>> out;
  out.reserve(liChannelMap.Size());
  liChannelMap.Until([&](const std::string&, Shared<ChannelInfo>& info) {
    out.push_back(info);
    // Returning false keeps the walk going, so every channel is collected.
    return false;
  });
  return out;
}

Shared<ChatSystem::ChannelInfo> ChatServerLogger::FindChannelInfo(const std::string& uniquekey) {
  Shared<ChannelInfo>* info = liChannelMap.Find(uniquekey);
  return info ? *info : nullptr;
}

// Compares by key, not by object: another ChannelInfo with the same uniquekey also counts as
// existing.
bool ChatServerLogger::IsExistChannelInfo(const Shared<ChannelInfo>& info) {
  return info && liChannelMap.Find(info->uniquekey) != nullptr;
}

// ---- Logs ----

Shared<ChatSystem::ChatLog> ChatServerLogger::AddChatLog(const std::string& uniquekey,
                                                         Shared<SMessage> msg) {
  // Finds or creates the room's log, appends the message, drops the oldest entries above the limit
  // per room, then lets BoundLogs limit the number of rooms.
  LogList* list = dicChannelLog.Find(uniquekey);
  if (!list) list = &dicChannelLog.Set(uniquekey, {});
  list->push_back(std::make_shared<ChatLog>(std::move(msg)));
  Shared<ChatLog> entry = list->back();
  while (list->size() > static_cast<size_t>(ChatSystem::kLogEntriesPerRoom)) list->pop_front();
  BoundLogs(uniquekey);
  return entry;
}

// Limits how many rooms keep a log by dropping those written to longest ago. logWrites holds each
// written key once, oldest write first. With a limit of 2, logs A and B present and A selected, a
// write to C gives the order A, B, C: A is passed over as the current room and B is removed.
void ChatServerLogger::BoundLogs(const std::string& written) {
  std::erase(logWrites, written);
  logWrites.push_back(written);
  const std::string current = currentChannel ? currentChannel->uniquekey : std::string();
  auto next = logWrites.begin();
  while (dicChannelLog.Size() > static_cast<size_t>(ChatSystem::kLoggedRooms) &&
         next != logWrites.end()) {
    // The room just written and the selected one are never dropped, even if the total then stays
    // above the limit. AddChatLog depends on this for the log it has just filled.
    if (*next == written || *next == current) {
      ++next;
      continue;
    }
    dicChannelLog.Remove(*next);
    next = logWrites.erase(next);
  }
}

Shared<ChatSystem::ChatLog> ChatServerLogger::AddChatLog(const ChannelInfo& info,
                                                         Shared<SMessage> msg) {
  return AddChatLog(info.uniquekey, std::move(msg));
}

// Never fails: an unknown room gets an empty log. ChatLogCount goes through here too, so even
// asking for a count creates one.
ChatServerLogger::LogList& ChatServerLogger::GetChatLogs(const ChannelInfo& info) {
  if (LogList* list = dicChannelLog.Find(info.uniquekey)) return *list;
  return dicChannelLog.Set(info.uniquekey, {});
}

int32_t ChatServerLogger::ChatLogCount(const ChannelInfo& info) {
  return static_cast<int32_t>(GetChatLogs(info).size());
}

void ChatServerLogger::RemovePartsChatLog(const std::string& uniquekey, int32_t safeLimitAmount) {
  LogList* list = dicChannelLog.Find(uniquekey);
  if (!list) return;
  // Zero or a negative limit empties the log but leaves its entry in the map. Without the test a
  // negative number would turn into a huge size and nothing would be removed. With 5 entries and a
  // limit of 3, the 2 oldest go.
  const size_t keep = safeLimitAmount > 0 ? static_cast<size_t>(safeLimitAmount) : 0;
  while (list->size() > keep) list->pop_front();
}

void ChatServerLogger::RemoveChatLog(const std::string& uniquekey) {
  dicChannelLog.Remove(uniquekey);
  // The key leaves both containers together, so logWrites does not keep naming a removed log.
  std::erase(logWrites, uniquekey);
}

void ChatServerLogger::ClearAllChatLog() {
  dicChannelLog.Clear();
  logWrites.clear();
}

// ---- Events ----

bool ChatServerLogger::IsBlocked(const Shared<SMessage>& msg) {
  // Reads msg without a null check, as IsMine does, so callers must test the message first.
  return FriendManager::Instance()->IsMyBlacklistPlayer(msg->playerid);
}

bool ChatServerLogger::IsMine(const Shared<SMessage>& msg) {
  return msg->playerid == AccountManager::Instance()->PlayerID();
}

bool ChatServerLogger::IsOpenChatWindow() {
  return Hooks::Value(ChatHooks::IsOpenChatWindow, false);
}

// Starts from nothing, since the answer carries the full set of rooms; a null list leaves no
// channels and no logs. Blocked senders are skipped, and the player's own messages are logged but
// not counted as unread.
void ChatServerLogger::TCLoginAck(const SharedList<Shared<Room>>& rooms) {
  ClearChannelInfo();
  ClearAllChatLog();
  if (rooms) {
    for (const Shared<Room>& room : *rooms) {
      // ReadRoomList leaves a null where an element was not a room.
      if (!room) continue;
      Shared<ChannelInfo> info = LoginRoomChannel(*room);
      if (!info) {
        engine::log::info("chat: a login room of channel type " +
                          std::to_string(room->channeltype) + " was skipped");
        continue;
      }
      AddChannelInfo(info);
      const int64_t since = Chatting::GetReadInChattingTime(info->uniquekey);
      // The channel has already been added, so a room without stored messages is still listed.
      if (!room->records) continue;
      for (const Shared<SMessage>& record : *room->records) {
        if (!record || IsBlocked(record)) continue;
        // The stored time is on the server's clock, and so is the record until it is logged
        // (logging moves it to the device's clock for display): compare the two as received.
        const int64_t sent = record->time.ticks();
        AddChatLog(*info, record);
        // A message sent at exactly the stored time counts as unread: with a stored time of 100
        // ticks, 100 is counted and 99 is not.
        if (sent >= since && !IsMine(record)) Chatting::AddReadInChattingCount(info->uniquekey, 1);
      }
    }
  }
  // Comes last, so that the window rebuilds itself from the finished channels and logs.
  if (IsOpenChatWindow()) Hooks::Call(ChatHooks::ChannelInitalize);
}

void ChatServerLogger::TCChatGroupAck(int32_t result, const std::string& groupid,
                                      Shared<SMessage> chat) {
  (void)result;  // the connection passes only result 0
  if (!chat || IsBlocked(chat)) return;
  // Done for each message, so a room the client did not list yet appears with its first one.
  AddChannelInfo(std::make_shared<ChannelInfo>(groupid));
  AddChatLog(groupid, chat);
  if (IsMine(chat)) return;
  if (!currentChannel || currentChannel->uniquekey != groupid)
    Chatting::AddReadInChattingCount(groupid, 1);
}

void ChatServerLogger::TCChatPrivateAck(Shared<SMessage> chat) {
  if (!chat || IsBlocked(chat)) return;
  // Key and nickname are copied out here because chat is moved into the log below, and both are
  // still needed after that.
  const std::string key = std::to_string(chat->playerid);
  const std::string nickname = chat->nickname;
  AddChannelInfo(std::make_shared<ChannelInfo>(nickname, key));
  AddChatLog(key, std::move(chat));
  // A whisper in the conversation being read is logged only: no unread count and no banner.
  if (IsOpenChatWindow() && currentChannel && currentChannel->uniquekey == key) return;
  Chatting::AddReadInChattingCount(key, 1);
  // The option silences only the banner; the unread count above is kept either way.
  if (!DataStorage::Option_Game::LoadWhisperNotice()) return;
  // Queued before the signal is raised, so a listener finds the nickname already there.
  if (whisperQueue) whisperQueue->push_back(nickname);
  ChatHooks::OnWhisper.raise();
}

// Replaces the language room. The old log and channel are removed before the new room is added,
// because the search goes by a mark within the key and could otherwise hit the new room. A null
// newroom only removes the old one. The new room's stored messages are logged without being
// counted as unread.
void ChatServerLogger::TCMoveLangChannelAck(const Shared<Room>& newroom) {
  std::string oldLog;
  if (dicChannelLog.Until([&](const std::string& key, LogList&) {
        if (key.find(ChatSystem::kLangRoom) == std::string::npos) return false;
        oldLog = key;
        return true;
      })) {
    RemoveChatLog(oldLog);
  }
  DeleteChannelKeyword(ChatSystem::kLangRoom);
  if (newroom) {
    AddChannelInfo(std::make_shared<ChannelInfo>(newroom->groupid));
    if (newroom->records) {
      for (const Shared<SMessage>& record : *newroom->records) {
        if (record && !IsBlocked(record)) AddChatLog(newroom->groupid, record);
      }
    }
  }
  if (IsOpenChatWindow()) Hooks::Call(ChatHooks::ChannelInitalize);
}

// The event carries only the unit's id, so name, grade and colour are looked up locally; a unit
// missing from the table cannot be shown.
void ChatServerLogger::TCLuckyAck(int32_t unitid, const std::string& nickname) {
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(unitid);
  if (!unit) {
    engine::log::info("chat: a lucky notice of unit " + std::to_string(unitid) +
                      ", which the unit table does not have, was skipped");
    return;
  }
  const int32_t grade = unit->INITGrade;
  const engine::Color color =
      Hooks::Value(ChatHooks::HeroGradeColor, engine::Color{1, 1, 1, 1}, grade);
  Hooks::Call(ChatHooks::LuckyNotice, nickname, engine::html_rgb(color),
              Hooks::Value(ChatHooks::UnitGradeName, std::string(), grade),
              Localize::TextOrKey(unit->Name));
}

void ChatServerLogger::TCAdminNoticeAck(const std::string& notice) {
  Hooks::Call(ChatHooks::AdminNotice, notice);
}

// Sends nothing; it records the player's own whisper under the recipient's id, where the replies
// are logged too. The time is the server's, like that of received messages, because logging
// converts from that clock.
void ChatServerLogger::CTChatPrivateReq(int64_t toplayerid, const std::string& msg) {
  AccountManager* account = AccountManager::Instance();
  auto own = std::make_shared<SMessage>();
  own->time = TimeManager::Instance()->GetServerNow();
  own->playerid = account->PlayerID();
  own->nickname = account->NickName();
  own->profileids = account->GetPlayer().profileids;
  own->msg = msg;
  AddChatLog(std::to_string(toplayerid), std::move(own));
}

// Only the channel goes, not its log. A later whisper from the same player adds the channel again,
// and the earlier messages show up if the log is still kept.
void ChatServerLogger::CTExitPrivateReq(int64_t playerid) {
  DeleteChannelInfo(std::to_string(playerid));
}
