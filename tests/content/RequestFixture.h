#pragma once
// What the content managers' request tests share: a logged-in player (the test token, 500 gold,
// player id 7) whose loopback game server answers with the balance checksum the client holds,
// and the scripted reply of a call with result 0, that checksum and the given members;
// RequestTestOn<Base>, a fixture over the network test that holds the loopback game server and
// these helpers; and QuietRewardUi, the base of the tests' reward popup stand-ins.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/items/EquipManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rewards/RewardEnvironment.h"

namespace contenttest {

inline constexpr const char* kDigest = "0f343b0931126a20f133d67c2b018a3b";

// Logs in the player above (the test token, 500 gold, player id 7) and has the game server
// answer with the checksum the client then holds.
void LogIn(gametest::LoopbackGameServer& game);

// `members`: the reply's own members as JSON text without braces ("" for none).
void Answer(gametest::LoopbackGameServer& game, gametest::Area area, gametest::Action action,
            const std::string& members);

// A request a test sends and what the server must read of it.
struct SentCall {
  const char* path;
  const char* method;
  std::function<void()> send;
  gametest::Fields fields;  // in the order sent
};

// Sends each call in turn, lets its reply arrive (`settle`), and checks that the server read one
// request more, at the call's address, with its method and its fields, into a request record.
void ExpectEachSent(gametest::LoopbackGameServer& game, std::span<const SentCall> calls,
                    const std::function<void()>& settle);

// A reward UI that shows nothing; a test's stand-in overrides what it traces (the reward bag).
class QuietRewardUi : public RewardUi {
 public:
  void ShowToastMessage(std::string, float) override {}
  void ShowRewardBag(Shared<ZKShare::Define::SProperty>, std::function<void()>,
                     std::vector<int32_t>) override {}
  void ShowRewardList(RewardList, bool, std::function<void()>) override {}
  void ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>>, std::function<void()>) override {
  }
  void ShowLevelup(int32_t) override {}
  void PlaySound(std::string, bool, float) override {}
};

// The request test's game server and its helpers, over a fixture that provides the network test's
// loopback HTTP server (`server_`) and `Settle()`.
template <class Base>
class RequestTestOn : public Base {
 protected:
  // Answers the call with this reply body (result 0 unless it says otherwise).
  void Answer(gametest::Area area, gametest::Action action, const std::string& members) {
    contenttest::Answer(game_, area, action, members);
  }
  void Done() { ASSERT_TRUE(this->Settle()); }
  // Lets a cash-shop purchase arrive: the check, the store's answer some frames later and the
  // purchase.
  void DoneThroughStore() {
    for (int i = 0; i < 3; ++i) {
      Done();
      this->tick(3);
    }
    Done();
  }
  // The addresses of the requests since the first `before`, in order.
  std::vector<std::string> PathsSince(size_t before) const {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) out.push_back(got[i].path);
    return out;
  }
  // The ids of the unworn pieces, in the inventory's order.
  static std::vector<int32_t> Owned() {
    std::vector<int32_t> out;
    for (const auto& p : *EquipManager::Instance()->GetEquipList()) out.push_back(p->equipid);
    return out;
  }

  gametest::LoopbackGameServer game_{this->server_};
};

}  // namespace contenttest
