#include "content/chat/ChatServerLogger.h"

#include <utility>

void ChatServerLogger::Record(Arrival arrival) {
  if (m_arrivals.size() >= kMaxArrivals) m_arrivals.pop_front();
  m_arrivals.push_back(std::move(arrival));
}

void ChatServerLogger::TCLoginAck(SharedList<Shared<Room>> rooms) {
  Arrival a;
  a.handler = "TCLoginAck";
  a.rooms = std::move(rooms);
  Record(std::move(a));
}

void ChatServerLogger::TCChatGroupAck(int32_t result, const std::string& groupid,
                                      Shared<SMessage> chat) {
  Arrival a;
  a.handler = "TCChatGroupAck";
  a.number = result;
  a.text = groupid;
  a.message = std::move(chat);
  Record(std::move(a));
}

void ChatServerLogger::TCChatPrivateAck(Shared<SMessage> chat) {
  Arrival a;
  a.handler = "TCChatPrivateAck";
  a.message = std::move(chat);
  Record(std::move(a));
}

void ChatServerLogger::TCMoveLangChannelAck(Shared<Room> newroom) {
  Arrival a;
  a.handler = "TCMoveLangChannelAck";
  a.room = std::move(newroom);
  Record(std::move(a));
}

void ChatServerLogger::TCLuckyAck(int32_t unitid, const std::string& nickname) {
  Arrival a;
  a.handler = "TCLuckyAck";
  a.number = unitid;
  a.text = nickname;
  Record(std::move(a));
}

void ChatServerLogger::TCAdminNoticeAck(const std::string& notice) {
  Arrival a;
  a.handler = "TCAdminNoticeAck";
  a.text = notice;
  Record(std::move(a));
}

void ChatServerLogger::DeleteChannelKeyword(const std::string& keyword) {
  Arrival a;
  a.handler = "DeleteChannelKeyword";
  a.text = keyword;
  Record(std::move(a));
}

void ChatServerLogger::ClearAllChatLog() { m_arrivals.clear(); }
