#pragma once
// Opening another player's profile: the account-detail request with where the player was seen
// (a campaign stage, a faction tower floor, an arena), then the profile popup filled with the
// reply on the Front layer.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "net/protocol/AccountRecords.h"

// What the profile popup of another player offers the helper; the popup window registered as
// "OtherProfileInfomationPopup" implements it.
class IOtherProfileInfomationPopup {
 public:
  virtual ~IOtherProfileInfomationPopup() = default;
  // The info tab, formation, friend and guild actions of the player.
  virtual void InitializeWindow(Shared<ServerProtocol::ResAccountDetail> res) = 0;
  // The same for the guild-member view.
  virtual void InitializeWindowGuild(Shared<ServerProtocol::ResAccountDetail> res) = 0;
};

class Helper_Account {
 public:
  static constexpr const char* kProfilePopup = "OtherProfileInfomationPopup";

  static void HandlerOpenProfile(int64_t playerid);
  static void HandlerOpenProfile(int64_t playerid, std::string campaign);
  // Sends nothing when the floor is 0 or less.
  static void HandlerOpenProfile(int64_t playerid, int32_t faction, int32_t floor);
  static void HandlerOpenProfile_Arena(int64_t playerid);
  static void HandlerOpenProfile_WorldArena(int64_t playerid);
  static void HandlerOpenProfile_Guild(int64_t playerid);

  // The request: AccountManager::Send_AccountDetail unless a test puts a stand-in here.
  using SenderSignature = void(std::function<void(Shared<ServerProtocol::ResAccountDetail>)>,
                               int64_t targetid, std::string campaign, int32_t faction,
                               int32_t floor, int32_t arena);
  using Sender = std::function<SenderSignature>;
  static inline engine::Hook<SenderSignature> SendDetail{"Helper_Account::SendDetail"};
};
