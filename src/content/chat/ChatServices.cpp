/*
 * Connects the account and guild layers to chat through callbacks and a hub object, so those
 * layers call chat without including it. Nothing here holds a connection: the target is looked up
 * on each call.
 */
#include "content/chat/ChatServices.h"

#include <memory>

#include "account/AccountEnvironment.h"
#include "content/chat/ChatServerManager.h"
#include "content/chat/InitialSettings.h"
#include "content/guild/GuildManager.h"
#include "content/guild/GuildUi.h"

namespace {

using Assets::Scripts::ChatComponent;

// Stateless, so it can be installed before the chat service exists and stays usable after its
// release.
class ChatGuildHub final : public GuildChatHub {
 public:
  void Login(const engine::Secret& token) override {
    if (ChatComponent* chat = ChatServerManager::Connection()) chat->Login(token);
  }
  // Goes to the logger and not to the connection, so the channel is dropped even when the account
  // has no chat address.
  void DeleteChannelKeyword(const std::string& keyword) override {
    if (ChatServerLogger* logger = ChatServerManager::Logger())
      logger->DeleteChannelKeyword(keyword);
  }
  void UpdateGuildWarDefenseDeck(int64_t playerId, int32_t heroId, int64_t cp) override {
    ChatComponent* chat = ChatServerManager::Connection();
    if (!chat) return;
    ChatComponent::WarJoinInfo entry;
    entry.playerid = playerId;
    entry.heroid = heroId;
    entry.cp = cp;
    chat->UpdateGuildWarDefenseDeck({entry});
  }
  void UpdateGuildWarCp(int64_t cp) override {
    if (ChatComponent* chat = ChatServerManager::Connection()) (void)chat->UpdateGuildWarCp(cp);
  }
};

}  // namespace

namespace ChatServices {

void Install() {
  // The options come first because a chat channel created earlier would get gRPC's defaults.
  Assets::Scripts::InitialSettings::OnRuntimeInitialize();
  namespace env = AccountEnvironment;
  env::ChatConnected = [] { return ChatServerManager::Connection() != nullptr; };
  env::UpdateAllCp = [](int64_t cp) {
    if (ChatComponent* chat = ChatServerManager::Connection()) (void)chat->UpdateAllCp(cp);
  };
  env::UpdateArenaCp = [](int64_t cp) {
    if (ChatComponent* chat = ChatServerManager::Connection()) (void)chat->UpdateArenaCp(cp);
  };
  env::UpdateWorldArenaCp = [](int64_t cp) {
    if (ChatComponent* chat = ChatServerManager::Connection()) (void)chat->UpdateWorldArenaCp(cp);
  };
  GuildManager::SetChatHub(std::make_shared<ChatGuildHub>());
}

}  // namespace ChatServices
