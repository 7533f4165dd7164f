#pragma once
// The chat state between the hub's events: the known channels in their order, each channel's
// message log (oldest first), the current channel of the chat window, and the unread counts kept
// per channel key on the device (DataStorage::DATA_CHATTING). The hub's events reach it through
// the connection; the chat window's sends and its leaving of a private chat through the window.
//
// Channel order: a new key goes last, except that after removals it takes the place of the most
// recently removed entry; replacing a key's record keeps its place; clearing starts over
// (A, B, C; remove B; add D gives A, D, C). The logs keep the same order by key.
//
// A message from a blocked player leaves no trace: no channel, no log, no count, no notice.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/chat/ChatRecords.h"
#include "content/chat/ChatSystem.h"
#include "engine/base/shared.h"

// Entries by key in the order described above: a removed entry's slot is reused first by the
// next new key (the most recently freed slot first).
template <class V>
class ChatKeyedSlots {
 public:
  V* Find(const std::string& key) {
    for (Slot& s : slots_) {
      if (s.entry && s.entry->first == key) return &s.entry->second;
    }
    return nullptr;
  }
  // Stores the value under the key: in the key's own slot, else in the most recently freed one,
  // else at the end.
  V& Set(const std::string& key, V value) {
    if (V* existing = Find(key)) return *existing = std::move(value);
    if (!free_.empty()) {
      Slot& s = slots_[free_.back()];
      free_.pop_back();
      s.entry.emplace(key, std::move(value));
      return s.entry->second;
    }
    slots_.push_back(Slot{std::make_pair(key, std::move(value))});
    return slots_.back().entry->second;
  }
  bool Remove(const std::string& key) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].entry && slots_[i].entry->first == key) {
        slots_[i].entry.reset();
        free_.push_back(i);
        return true;
      }
    }
    return false;
  }
  void Clear() {
    slots_.clear();
    free_.clear();
  }
  // Calls f(key, value) in order; stops when f returns true, answering true then.
  template <class F>
  bool Until(F&& f) {
    for (Slot& s : slots_) {
      if (s.entry && f(s.entry->first, s.entry->second)) return true;
    }
    return false;
  }
  size_t Size() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::optional<std::pair<std::string, V>> entry;
  };
  std::vector<Slot> slots_;
  std::vector<size_t> free_;
};

class ChatServerLogger {
 public:
  using Room = ChatApp::Shared::MessagePackObjects::Room;
  using SMessage = ChatApp::Shared::MessagePackObjects::SMessage;
  using ChannelInfo = ChatSystem::ChannelInfo;
  using ChatLog = ChatSystem::ChatLog;
  using LogList = std::deque<Shared<ChatLog>>;

  // ---- Channels ----
  // Empties the map; the current channel becomes none.
  void ClearChannelInfo();
  // Stores the record under its key, replacing the key's record in its place.
  void AddChannelInfo(Shared<ChannelInfo> info);
  // Removes the key's record; its log stays.
  void DeleteChannelInfo(const std::string& uniquekey);
  // Removes the first group channel, in channel order, whose name contains the keyword ("Lang",
  // and "Guild" when the player leaves the guild). A private channel's name is the partner's
  // nickname, which never stands for a room kind.
  void DeleteChannelKeyword(const std::string& keyword);
  std::vector<Shared<ChannelInfo>> GetInfoList();
  Shared<ChannelInfo> FindChannelInfo(const std::string& uniquekey);
  bool IsExistChannelInfo(const Shared<ChannelInfo>& info);
  const Shared<ChannelInfo>& GetCurrentChannel() const { return currentChannel; }
  void SetCurrentChannel(Shared<ChannelInfo> info) { currentChannel = std::move(info); }

  // ---- Logs ----
  // Wraps the message in a new entry (rewriting it) and appends it to the key's log, made when
  // missing; the entry. A log keeps its ChatSystem::kLogEntriesPerRoom newest entries; past
  // ChatSystem::kLoggedRooms logs, the log written longest ago (never the current channel's) goes.
  Shared<ChatLog> AddChatLog(const std::string& uniquekey, Shared<SMessage> msg);
  Shared<ChatLog> AddChatLog(const ChannelInfo& info, Shared<SMessage> msg);
  // The channel's log itself (made empty when missing): the window reads it live.
  LogList& GetChatLogs(const ChannelInfo& info);
  // The key's log when it has one, else nullptr, without making one: for a reader that only looks.
  const LogList* FindChatLogs(const std::string& uniquekey) {
    return dicChannelLog.Find(uniquekey);
  }
  int32_t ChatLogCount(const ChannelInfo& info);
  // Removes the oldest entries of an existing log until at most `safeLimitAmount` remain.
  void RemovePartsChatLog(const std::string& uniquekey, int32_t safeLimitAmount);
  void RemoveChatLog(const std::string& uniquekey);
  void RemoveChatLog(const ChannelInfo& info) { RemoveChatLog(info.uniquekey); }
  void ClearAllChatLog();

  // ---- The hub's events (result 0) and the window's own sends ----
  void TCLoginAck(const SharedList<Shared<Room>>& rooms);
  void TCChatGroupAck(int32_t result, const std::string& groupid, Shared<SMessage> chat);
  void TCChatPrivateAck(Shared<SMessage> chat);
  void TCMoveLangChannelAck(const Shared<Room>& newroom);
  void TCLuckyAck(int32_t unitid, const std::string& nickname);
  void TCAdminNoticeAck(const std::string& notice);
  // Logs the player's own private message under the partner's id (no channel record is added).
  void CTChatPrivateReq(int64_t toplayerid, const std::string& msg);
  // Removes the private channel of the player; its log stays until the next login answer.
  void CTExitPrivateReq(int64_t playerid);
  static bool IsOpenChatWindow();

  // Whisper senders' nicknames for the whisper banner; the service's queue (none: not queued).
  std::deque<std::string>* whisperQueue = nullptr;

 private:
  static bool IsBlocked(const Shared<SMessage>& msg);
  static bool IsMine(const Shared<SMessage>& msg);

  // Notes the key's log as the one written last, and drops the logs written longest ago while
  // there are more than the bound.
  void BoundLogs(const std::string& written);

  Shared<ChannelInfo> currentChannel;
  ChatKeyedSlots<Shared<ChannelInfo>> liChannelMap;
  ChatKeyedSlots<LogList> dicChannelLog;
  // The keys of the logs written, the one written longest ago first.
  std::deque<std::string> logWrites;
};
