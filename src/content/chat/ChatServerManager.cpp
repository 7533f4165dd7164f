/*
 * Starts, exposes and stops the chat service, publishing the live connection and logger through
 * static pointers that callers read without creating the service.
 */
#include "content/chat/ChatServerManager.h"

#include "account/AccountManager.h"

ChatServerManager::~ChatServerManager() {
  // Cleared only while it still points at this object's connection, so destroying one service
  // cannot wipe a pointer that another has published.
  if (ChatServer && s_connection == ChatServer.get()) s_connection = nullptr;
  if (logger && s_logger == logger.get()) s_logger = nullptr;
}

bool ChatServerManager::InitInstance() {
  if (!logger) logger = std::make_unique<ChatServerLogger>();
  logger->whisperQueue = &m_whisperQueue;
  logger->ClearChannelInfo();
  logger->ClearAllChatLog();
  s_logger = logger.get();
  const std::string address = AccountManager::Instance()->CurChatIP();
  if (address.empty()) return true;
  ChatServer = std::make_unique<Assets::Scripts::ChatComponent>(logger.get(), *this, address);
  s_connection = ChatServer.get();
  (void)ChatServer->InitializeClientAsync();
  return true;
}

void ChatServerManager::ReleaseInstance() {
  if (!ChatServer) return;
  // Unpublished before the logout starts, so callers of Connection() get none while the stream
  // closes.
  if (s_connection == ChatServer.get()) s_connection = nullptr;
  ChatServer->Logout();
  ChatServer->Shutdown();
  ChatServer.reset();
}
