// Developer console lines and the admin console reply's `arg1` readers. The first byte picks a
// command word that the rest follows (speed, render, debug, import, the server path, which a
// build without the console never sends; lines reaching the tables, the battle or the login are
// left out): a line never throws, the battle
// speed stays above 0 and the overlay shows at least one line. The currency list reads fourteen
// integers or nothing, the help filter lists at most every entry with their numbers counting on
// from the offset, and a snapshot name keeps the nickname out of other folders.
#include <string>

#include "battle/InGameController.h"
#include "core/Debug.h"
#include "engine/base/datetime.h"
#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "net/DefineManager.h"
#include "screens/devtools/ConsoleCheatManager.h"

ZK_FUZZ_TARGET(console_lines) {
  fuzz::SingletonWorld();
  DefineManager::DebuggingMode = DefineManager::DEBUGGING_MODE::EXCLUDE_DEBUGGING;
  ConsoleCheatManager::SnapshotFolderOverride = "/nonexistent-zk-console";
  const auto [pick, rest] = fuzz::Pick(data, size);
  static constexpr const char* kWords[] = {"speed", "render", "debug", "import", "genhero"};
  const std::string tail(rest);
  const std::string line = std::string(kWords[pick % std::size(kWords)]) + tail;
  const std::string lower = engine::to_lower_ascii(line);
  bool quiet = true;
  for (const char* away : {"demo", "login", "furniture_set", "check_dungeon", "gacha_per"})
    quiet = quiet && lower.find(away) == std::string::npos;
  if (quiet) {
    ConsoleCheatManager::Instance()->Send_ConsoleCheat(line);
    ZK_FUZZ_CHECK(InGameController::Instance()->Encryt_MultSpeed > 0.f);
    ZK_FUZZ_CHECK(Debug::DebugModeMaxTextLine >= 1);
    ZK_FUZZ_CHECK(ConsoleCheatManager::RenderFrameInterval >= 1);
  }

  if (auto amounts = ConsoleCheatManager::ParseCurrencies(tail))
    ZK_FUZZ_CHECK(amounts->size() == 14);
  const std::string help = ConsoleCheatManager::HelpText(tail, static_cast<int32_t>(pick) - 128);
  ZK_FUZZ_CHECK(help.empty() || help.find(") ") != std::string::npos);
  ZK_FUZZ_CHECK(help.size() <= ConsoleCheatManager::HelpText("", 0).size() + 17 * 4);
  const std::string path =
      ConsoleCheatManager::SnapshotPath("/c", *engine::DateTime::from_fields(2024, 3, 1), tail);
  // One folder, then a name of the time stamp and the nickname: no separator of its own.
  ZK_FUZZ_CHECK(path.rfind('/') == 2 && path.find('\\') == std::string::npos &&
                path.starts_with("/c/20240301_000000_") && path.ends_with(".sss"));
  return 0;
}
