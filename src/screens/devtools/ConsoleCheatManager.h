#pragma once
// The developer console's command interpreter. Every line typed into the console window comes
// here: it runs one of the client's commands (battle cheats, debug overlay, account snapshots,
// table checks, the developer tools) or goes to the game server's admin console, whose reply
// brings the client's copies of the changed state up to date. Result texts go back to the window
// through OnCallReturnMessage; after every admin reply OnCheatRefreshEvent tells open screens to
// redraw. The manager checks no rights: the window opens only for administrator accounts and the
// game server checks the rights of every admin call itself.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"

namespace ServerProtocol {
struct ResAdminConsole;
}  // namespace ServerProtocol

class CheatKeyWindow;

// What the console asks of the scene router and the run game above or beside it, installed by
// start-up; unset, the scene is "Main", the main scene is not reached and the run game is not
// reset (logged).
struct ConsoleCheatHooks {
  static inline engine::Hook<std::string()> SceneName{"ConsoleCheatHooks::SceneName"};
  static inline engine::Hook<void()> GotoMainScene{"ConsoleCheatHooks::GotoMainScene"};
  // Clears the run game's rest times and today's reward counts and closes its popup when shown.
  static inline engine::Hook<void()> ResetRunGame{"ConsoleCheatHooks::ResetRunGame"};
};

class ConsoleCheatManager : public Singleton::Data::SingletonData<ConsoleCheatManager> {
 public:
  static inline engine::Signal<> OnCheatRefreshEvent;
  static inline engine::Signal<std::string> OnCallReturnMessage;

  // The rendering interval (frames rendered once every interval) and the target frame rate: kept
  // as application settings, as nothing is drawn by this client.
  static inline int32_t RenderFrameInterval = 1;
  static inline int32_t TargetFrameRate = 60;

  // The snapshot folder (the asset cache's folder); tests set another.
  static inline std::string SnapshotFolderOverride;

  // Runs one console line.
  void Send_ConsoleCheat(std::string input);
  void SetCheatKeyWindow(CheatKeyWindow* window) { m_CheatKeyWindow = window; }
  CheatKeyWindow* GetCheatKeyWindow() const { return m_CheatKeyWindow; }

  // The admin console's reply: the client's copies per key, then the refresh and the output.
  // signatureHeroId: the hero a signature removal was sent for (0 for another line).
  static void HandleConsoleReply(const ServerProtocol::ResAdminConsole& reply,
                                 int32_t signatureHeroId = 0);

  // The client commands' help list: entries whose name holds `filter` (upper-cased), numbered
  // from offset + 1.
  static std::string HelpText(std::string_view filter, int32_t offset);
  // The fourteen amounts of a currency reply, in the bag's order; nothing unless there are
  // fourteen 64-bit integers.
  static std::optional<std::vector<int64_t>> ParseCurrencies(std::string_view text);
  // Whether the bytes start with one of the snapshot signatures.
  static bool IsSnapshot(std::span<const uint8_t> bytes);
  // "{folder}/{yyyyMMdd_HHmmss}_{nick}.sss": the nickname without spaces and with path
  // separators, reserved and control characters replaced by "_".
  static std::string SnapshotPath(std::string_view folder, engine::DateTime local,
                                  std::string_view nick);
  // The ".sss" file names of the folder, sorted.
  static std::vector<std::string> GetSSSFileNames(const std::string& folder);
  // The path without the Android storage prefix.
  static std::string NormalizeAndroidPath(std::string path);
  // The reward string giving one of each furniture of the set (higher grade first, then id);
  // nothing when a row's grade is unknown.
  static std::optional<std::string> FurnitureSetListing(std::string_view setName);
  // The gacha table check: per gacha row, a finding when the units' summed drop percentages of
  // the normal or elite grade miss the row's drop pattern by 0.1 or more.
  static std::vector<std::string> GachaCheck(int32_t faction);
  static std::string SnapshotFolder();

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  static void Deliver(const std::string& text);
  void Export();
  void Import(const std::string& line);
  void SendToServer(std::string line);

  CheatKeyWindow* m_CheatKeyWindow = nullptr;
};
