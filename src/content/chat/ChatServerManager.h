#pragma once
// The chat service: the chat state (the logger the hub's events reach) and, when the account has
// a chat address, the connection to the chat server. The lobby's main user window initializes it
// when it is created; a restart or the application's quit releases it.

#include <deque>
#include <memory>
#include <string>

#include "content/chat/ChatComponent.h"
#include "content/chat/ChatServerLogger.h"
#include "core/Singleton.h"

class ChatServerManager : public Singleton::Component::SingletonComponent<ChatServerManager> {
 public:
  ~ChatServerManager() override;

  // Nicknames of whisper senders the whisper banner has not shown yet.
  std::deque<std::string> m_whisperQueue;
  std::unique_ptr<ChatServerLogger> logger;
  // The connection; none when the account has no chat address.
  std::unique_ptr<Assets::Scripts::ChatComponent> ChatServer;

  // The connection of the live service, or none (no service, no chat address, or released);
  // never creates the service.
  static Assets::Scripts::ChatComponent* Connection() { return s_connection; }
  // The live service's chat state, or none.
  static ChatServerLogger* Logger() { return s_logger; }

 protected:
  void AwakeInstance() override {}
  // Creates the logger when there is none and empties its channels and logs; with a chat address,
  // creates the connection and starts its connect loop without waiting for it. Succeeds either way.
  bool InitInstance() override;
  // Logs the connection out, then closes its stream and shuts its channel down once the logout
  // was answered (the connection is not left open after the service is gone).
  void ReleaseInstance() override;

 private:
  static inline Assets::Scripts::ChatComponent* s_connection = nullptr;
  static inline ChatServerLogger* s_logger = nullptr;
};
