#pragma once
// The chat state the hub's events are handed to. Until the chat state's channels, logs and
// counts are built on them, the handlers record what arrived, oldest first (the last 500).

#include <cstdint>
#include <deque>
#include <string>

#include "content/chat/ChatRecords.h"
#include "engine/base/shared.h"

class ChatServerLogger {
 public:
  using Room = ChatApp::Shared::MessagePackObjects::Room;
  using SMessage = ChatApp::Shared::MessagePackObjects::SMessage;

  // One handler call as it arrived.
  struct Arrival {
    std::string handler;  // "TCLoginAck", "TCChatGroupAck", ...
    int32_t number = 0;   // the result (TCChatGroupAck) or the unit id (TCLuckyAck)
    std::string text;     // the group id, the nickname, the notice or the keyword
    SharedList<Shared<Room>> rooms;
    Shared<Room> room;
    Shared<SMessage> message;
  };
  static constexpr size_t kMaxArrivals = 500;

  // The hub's events, called by the connection on result 0 (the lucky and administrator notices
  // always).
  void TCLoginAck(SharedList<Shared<Room>> rooms);
  void TCChatGroupAck(int32_t result, const std::string& groupid, Shared<SMessage> chat);
  void TCChatPrivateAck(Shared<SMessage> chat);
  void TCMoveLangChannelAck(Shared<Room> newroom);
  void TCLuckyAck(int32_t unitid, const std::string& nickname);
  void TCAdminNoticeAck(const std::string& notice);
  // The guild manager drops the channel whose name contains the keyword ("Guild").
  void DeleteChannelKeyword(const std::string& keyword);

  // Empties what was logged (the service's initialization does).
  void ClearAllChatLog();

  const std::deque<Arrival>& Arrivals() const { return m_arrivals; }

 private:
  void Record(Arrival arrival);

  std::deque<Arrival> m_arrivals;
};
