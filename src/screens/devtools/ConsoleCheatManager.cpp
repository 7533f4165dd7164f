/*
 * Interprets a line from the developer console: commands the client knows run here, and a line
 * that matches none of them goes to the server. Send_ConsoleCheat tries its branches in a fixed
 * order, some by a word anywhere in the line and some by the whole line or its beginning, so an
 * earlier branch takes a line that a later one would match too. A server reply comes back through
 * HandleConsoleReply, which brings the account, the screens or the scene in line with it. Texts
 * for the player leave through Deliver. Snapshot export, import and listing share one folder and
 * one sorted list of names.
 */
#include "screens/devtools/ConsoleCheatManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroManager.h"
#include "content/mail/MailManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/AssetBundleManager.h"
#include "core/Debug.h"
#include "core/GameRestart.h"
#include "core/TimeManager.h"
#include "engine/base/device_clock.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "model/GachaFactionType.h"
#include "model/define/Data.h"
#include "model/define/SCurrency.h"
#include "model/define/ServerEnums.h"
#include "model/define/Versions.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkEnvironment.h"
#include "net/NetworkManager.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "platform/DravManager.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/devtools/HousingDebugPopup.h"
#include "screens/devtools/ReplayCheatManager.h"
#include "screens/devtools/RewardExportPopup.h"
#include "screens/heroes/growth/AbilityScreens.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/housing/HousingPopup.h"
#include "screens/lobby/DialogManager.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/registry/Gacha.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Unit.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/windows/GuiManager.h"

namespace {

using ZKShare::Define::ServerCheatKey;
namespace fs = std::filesystem;

// Typed lines are lower-cased before they are compared, so the upper-case key names are brought to
// the same form: EXPORT becomes "export".
std::string Lower(ServerCheatKey key) { return engine::to_lower_ascii(engine::enum_name(key)); }

std::string WithoutSpaces(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Splits at spaces and ";", dropping empty fields.
std::vector<std::string> SplitWords(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == ';') {
      if (!cur.empty()) out.push_back(std::move(cur));
      // The string may just have been moved from, which leaves its content unspecified; clearing
      // makes it fit for the next word.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// A positive number too large for a float, which its parse reads as no number (and no number
// means the speed 1): the speed command refuses it as it refuses infinity.
bool BeyondFloat(std::string_view text) {
  const std::string s(engine::trim(text));
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text has to be a number: "1e50" is beyond the float range and counts, while "1e50x"
  // stops short of the end and does not.
  return end == s.c_str() + s.size() && v > std::numeric_limits<float>::max();
}

bool Contains(std::string_view s, std::string_view word) {
  return s.find(word) != std::string_view::npos;
}

struct HelpEntry {
  const char* name;
  const char* args;
  const char* desc;
};

// The names must be in capitals, because HelpText upper-cases the filter before it searches them.
// The order here is the order and numbering of the printed list.
constexpr HelpEntry kHelp[] = {
    {"RESTART", "", "게임을 재시작한다."},
    {"ONEKILL", "", "적을 한번의 공격으로 사망시킨다."},
    {"INVINCIBLE", "", "데미지를 받지 않고 무적이 된다."},
    {"SPEED", ";float", "전투를 float배속시킨다."},
    {"BUILD", "", "Build Flag를 확인한다."},
    {"SERVER", "", "접속중인 게임서버 주소를 확인한다."},
    {"RENDER", ";int", "int 만큼 렌더링 프레임을 분할한다"},
    {"DEBUG", ";int;int or ;clean",
     "int 모드로 디버그 모드를 실행하고 마지막 기록부터 int 개수만큼 출력한다. clean 입력시 현재 "
     "모드 모든 기록 삭제"},
    {"SSSPATH", "", "sss파일 보관 경로를 확인한다."},
    {"SSSLIST", "", "sss파일 이름을 전부 확인한다."},
    {"FASTMAZE", "", "메이즈 이동 연출등을 전부 보여주지 않습니다."},
    {"TUTORIALSKIP", "", "튜토리얼을 전부 클리어 상태로 만듭니다."},
    {"REVERTFREE", "",
     "반환조건을 패싱할수 있는 상태로 만듭니다. 한번더 사용하면 패싱효과가 사라집니다."},
    {"REPLAY_ARENA", ";int", "Replay ID가 int인 아레나의 리플레이를 재생한다."},
    {"DPS", "", "DPS 모드를 실행한다."},
    {"GACHA_PER", ";int0", "가챠 확률에 이상이 없는지 체크합니다."},
    {"CHECK_DUNGEON", "", "지하던전 데이터 체크합니다."},
};

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

std::string Pad2(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Logs in as this guest account with the device's push token; on a normal reply runs `stored`,
// copies the reply into the user data, refreshes the account (New, then First) and runs `done`.
void LoginAs(std::string guestId, std::function<void()> stored, std::function<void()> done) {
  // The three arguments are moved into the callback, since the push token and the replies may
  // arrive after this call has returned.
  DravManager::Instance()->GetPushToken([guestId = std::move(guestId), stored = std::move(stored),
                                         done = std::move(done)](const engine::Secret& push) {
    ServerProtocol::ReqAccountLogin request(GameServer::UserIP, guestId, "", push.reveal(),
                                            NetworkEnvironment::PurchaseBillingType);
    NetworkManager::Instance()->Send_AccountLogin(
        true, std::move(request),
        [stored, done](std::shared_ptr<ServerProtocol::ResAccountLogin> reply) {
          // With no reply or one of another kind neither callback runs and the current user data
          // stays. The check is also what makes the cast to the normal reply below valid.
          if (!reply || reply->kind != ServerProtocol::ResAccountLoginKind::ResAccountLogin_Normal)
            return;
          // Runs before the user data changes, and only for an accepted login, so a refused guest
          // id is not stored.
          if (stored) stored();
          auto* account = AccountManager::Instance();
          account->SetUserDataInfo(
              static_cast<const ServerProtocol::ResAccountLogin_Normal&>(*reply));
          // The second request is sent from the first one's callback, which keeps their order;
          // `done` waits for the second.
          account->Send_AccountNew([done] { AccountManager::Instance()->Send_AccountFirst(done); });
        },
        nullptr);
  });
}

}  // namespace

// With no listener the text is dropped and not kept for a console that appears later.
void ConsoleCheatManager::Deliver(const std::string& text) {
  if (!OnCallReturnMessage.empty()) OnCallReturnMessage.raise(text);
}

// Export, import, the file list and the path command all ask here, so an override moves them
// together.
std::string ConsoleCheatManager::SnapshotFolder() {
  return SnapshotFolderOverride.empty() ? AssetBundleManager::cachePath() : SnapshotFolderOverride;
}

// For display only: files are opened with the full path. "/storage/emulated/0/Download" is shown
// as "/Download", and a path elsewhere comes back unchanged.
std::string ConsoleCheatManager::NormalizeAndroidPath(std::string path) {
  constexpr std::string_view kPrefix = "/storage/emulated/0";
  if (path.starts_with(kPrefix)) return path.substr(kPrefix.size());
  return path;
}

bool ConsoleCheatManager::IsSnapshot(std::span<const uint8_t> bytes) {
  // The comparison below reads as many bytes as a signature has, so this minimum must not be
  // smaller than the longest signature.
  if (bytes.size() < 4) return false;
  for (const auto& sig : {ZKShare::Define::SSSFile::Header, ZKShare::Define::SSSFile::HeaderV2,
                          ZKShare::Define::SSSFile::HeaderV3}) {
    if (std::equal(sig.begin(), sig.end(), bytes.begin(),
                   [](int8_t a, uint8_t b) { return static_cast<uint8_t>(a) == b; }))
      return true;
  }
  return false;
}

std::string ConsoleCheatManager::SnapshotPath(std::string_view folder, engine::DateTime t,
                                              std::string_view nick) {
  std::string name;
  // Read as unsigned so that the bytes of non-ASCII letters, 0x80 and above, are not negative and
  // taken for control characters; they pass unchanged. The nickname "A b/c" becomes "Ab_c".
  for (unsigned char c : nick) {
    if (c == ' ') continue;
    const bool bad =
        c < 0x20 || c == 0x7f ||
        std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
    name += bad ? '_' : static_cast<char>(c);
  }
  // Two dots in a row turn all dots of the name into underscores: "a..b.c" becomes "a__b_c".
  // Single dots alone are kept.
  if (name.find("..") != std::string::npos) std::replace(name.begin(), name.end(), '.', '_');
  // Year first and two digits for each later part, so sorting by file name also sorts by time.
  std::string stamp = std::to_string(t.year()) + Pad2(t.month()) + Pad2(t.day()) + "_" +
                      Pad2(t.hour()) + Pad2(t.minute()) + Pad2(t.second());
  return std::string(folder) + "/" + stamp + "_" + name + ".sss";
}

std::vector<std::string> ConsoleCheatManager::GetSSSFileNames(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error-code overloads keep a missing or unreadable folder from throwing. A folder that
  // cannot be opened gives an empty list, and a failure on the way keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".sss")
      out.push_back(it->path().filename().string());
  }
  // The directory's own order is unspecified. Sorting gives the numbers printed by the list
  // command the same meaning in Import.
  std::sort(out.begin(), out.end());
  return out;
}

// An empty filter lists all entries, otherwise those whose name contains it in any case; arguments
// and descriptions are not searched. Numbers count matches only and continue after `offset`: with
// an offset of 20 the first match is printed as "21)".
std::string ConsoleCheatManager::HelpText(std::string_view filter, int32_t offset) {
  const std::string upper = engine::to_upper_ascii(filter);
  std::string out;
  int64_t i = 0;
  for (const HelpEntry& e : kHelp) {
    if (!upper.empty() && !Contains(e.name, upper)) continue;
    ++i;
    if (i > 1) out += "\n";
    // The sum is made in 64 bits, so a large offset from the reply cannot overflow it.
    out += std::to_string(i + offset) + ") " + e.name + e.args + "\n" + " " + e.desc + "\n";
  }
  return out;
}

std::optional<std::vector<int64_t>> ConsoleCheatManager::ParseCurrencies(std::string_view text) {
  std::vector<int64_t> out;
  for (const std::string& f : engine::split(text, ';')) {
    auto v = engine::parse_int64(engine::trim(f));
    // One field that is no integer rejects the whole list, because skipping it would shift the
    // later amounts to the wrong currencies.
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  if (out.size() < 14) return std::nullopt;
  // Amounts after the fourteenth are ignored; the caller reads fixed positions 0 to 13.
  out.resize(14);
  return out;
}

std::optional<std::string> ConsoleCheatManager::FurnitureSetListing(std::string_view setName) {
  // Both sides are upper-cased, as the console has already lower-cased what was typed.
  const std::string set = engine::to_upper_ascii(setName);
  struct Item {
    int32_t rank;
    int32_t id;
  };
  std::vector<Item> items;
  for (const auto& row : TableManager::Housing::Furniture::FindAll()) {
    if (engine::to_upper_ascii(row->FurnitureSet) != set) continue;
    const int* rank = ZKShare::Define::Data::HousingGradeMap.find(row->Furniture_Grade);
    // One unknown grade gives up the whole listing, since the item could not be sorted. A set name
    // that matches no row is different: it yields "[]".
    if (!rank) return std::nullopt;
    items.push_back({*rank, row->FurnitureID});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // The highest rank comes first and equal ranks go by ascending id, which makes the output the
    // same on each run.
    return a.rank != b.rank ? a.rank > b.rank : a.id < b.id;
  });
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ",";
    // Each item is a type, an id and a count, so ids 12 and 15 give
    // ["furniture","12","1","furniture","15","1"].
    out += "\"furniture\",\"" + std::to_string(items[i].id) + "\",\"1\"";
  }
  return out + "]";
}

// Compares, for each gacha row, the elite and normal percentages its drop pattern promises with
// the sums of the single units' percentages. Each mismatch adds one line, so an empty result means
// that none was found.
std::vector<std::string> ConsoleCheatManager::GachaCheck(int32_t faction) {
  std::vector<std::string> out;
  for (const auto& [category, rows] : TableManager::Gacha::FindBaseDics()) {
    for (const auto& row : rows) {
      // The unit loop below has no column for this value; its sums would stay at zero and be
      // reported as misses.
      if (row->UnitDropPercent == "UnitDropPercent4") continue;
      // These values stand when the row has no drop pattern or its pattern names a single grade.
      float elite = 100.f, normal = 0.f;
      if (const auto* pattern = TableManager::Gacha::DropPattern::Find(row->DropPattern)) {
        if (engine::split(pattern->DropGrade, ',').size() != 1) {
          const std::vector<std::string> percent = engine::split(pattern->DropPercent, ',');
          // The first percentage is the elite one and the second the normal one, so "20,80"
          // expects 20 and 80. A missing or unreadable part counts as 0.
          elite = percent.size() > 0 ? engine::parse_float(engine::trim(percent[0])).value_or(0.f)
                                     : 0.f;
          normal = percent.size() > 1 ? engine::parse_float(engine::trim(percent[1])).value_or(0.f)
                                      : 0.f;
        }
      }
      const GachaFactionType* kind = engine::enum_table<GachaFactionType>().find(row->FactionType);
      const bool perFaction =
          kind && (*kind == GachaFactionType::Rotation || *kind == GachaFactionType::Select);
      // Faction 0 sums the units of all factions, so the expected values of a per-faction row grow
      // with them: elite 20 becomes 80. With one faction chosen, only its units are summed and 20
      // stays.
      if (perFaction && faction == 0) {
        elite *= 4;
        normal *= 4;
      }
      float eliteSum = 0.f, normalSum = 0.f;
      for (const auto& percentRow : TableManager::Gacha::UnitPercent::FindAll()) {
        const auto* unit = TableManager::Unit::Base::Find(percentRow->Index);
        // Units of initial grade 1 and percentages without a unit row are left out of both sums.
        // Grade 2 goes to the normal sum and the remaining grades to the elite sum.
        if (!unit || unit->INITGrade == 1) continue;
        if (perFaction && faction != 0 && unit->FactionID != faction) continue;
        float value = 0.f;
        if (row->UnitDropPercent == "UnitDropPercent1")
          value = percentRow->UnitDropPercent1;
        else if (row->UnitDropPercent == "UnitDropPercent2")
          value = percentRow->UnitDropPercent2;
        else if (row->UnitDropPercent == "UnitDropPercent3")
          value = percentRow->UnitDropPercent3;
        (unit->INITGrade == 2 ? normalSum : eliteSum) += value;
      }
      const std::string index = std::to_string(row->Index);
      // The margin absorbs float rounding in the long sums: against an expected 80, a sum of 79.95
      // passes and one of 79.8 is reported.
      if (std::abs(normal - normalSum) >= 0.1f)
        out.push_back("GachaData.csv index : " + index + " Noraml Percent Miss");
      if (std::abs(elite - eliteSum) >= 0.1f)
        out.push_back("GachaData.csv index : " + index + " Elite Percent Miss");
    }
  }
  return out;
}

void ConsoleCheatManager::Send_ConsoleCheat(std::string input) {
  if (input.empty()) return;
  std::string line = engine::to_lower_ascii(input);
  // Only the bare command is completed with the id of the hero on screen, as in
  // "unequipsignature;42". A line that already carries an id is not equal to the key and goes on
  // unchanged. Without a suitable hero screen nothing is sent or shown.
  if (line == Lower(ServerCheatKey::UNEQUIPSIGNATURE)) {
    auto* hero = GuiManager::Instance()->Find<HeroManagePopup>();
    if (!hero || !hero->IsUnEquipSignature() || !hero->GetHero()) return;
    line += ";" + std::to_string(hero->GetHero()->heroid);
  }
  const std::string upper = engine::to_upper_ascii(line);
  // Fields are cut from the line without its spaces, while the whole-line comparisons below use
  // the line with them. "demo; 101; 50" therefore still gives the fields "101" and "50".
  const std::string bare = WithoutSpaces(line);
  const std::vector<std::string> fields = engine::split(bare, ';');
  auto field = [&](size_t i) -> std::string { return i < fields.size() ? fields[i] : ""; };

  // Matches the word anywhere in the line, as do several branches below, so a new command whose
  // name contains "speed" has to be tested before this one.
  if (Contains(line, "speed")) {
    const size_t semi = bare.find(';');
    // "speed;2.5" leaves "2.5". Without a semicolon the whole word is tried as a number, fails and
    // ends as speed 1; with nothing after the semicolon the command does nothing.
    const std::string text = semi == std::string::npos ? bare : bare.substr(semi + 1);
    if (text.empty()) return;
    std::optional<float> parsed = engine::parse_float(text);
    if (!parsed && BeyondFloat(text)) parsed = std::numeric_limits<float>::infinity();
    // Infinity, NaN or a speed beyond the fastest stepping would leave the battle without steps.
    if (parsed && (!std::isfinite(*parsed) || *parsed > InGameController::kSimulationSpeedMult)) {
      Deliver(engine::format("SPEED;<FLOAT up to {0}>", InGameController::kSimulationSpeedMult));
      return;
    }
    float speed = parsed.value_or(0.f);
    // Catches zero, negative numbers and text that is no number.
    if (!(speed > 0.f)) speed = 1.f;
    InGameController::Instance()->SetCheatMultSpeed(speed);
    std::string shown = engine::format("{0}", speed);
    Deliver("게임 배속모드 : " + shown + "배속");
  } else if (Contains(upper, "DEMO")) {
    if (fields.size() < 3) {
      Deliver("DEMO;유닛ID;레벨 순서로 입력해주세요");
      return;
    }
    // A unit id or level that is no integer ends the command without a message; an id missing from
    // the unit table gets one.
    auto unit = engine::parse_int32(fields[1]);
    if (!unit) return;
    if (!TableManager::Unit::Base::Find(*unit)) {
      Deliver("해당 유닛 ID가 존재하지 않습니다.");
      return;
    }
    auto level = engine::parse_int32(fields[2]);
    if (!level) return;
    // The hero book screens open again once the player is back from the demo battle.
    Helper_GuiAction::OpenHeroInfo_HeroBook();
    InGameController::Instance()->CheatDemoUnitLevel = *level;
    BattleStageManager::Instance()->GoToBattleSceneForDemo(*unit, 0);
  } else if (Contains(line, "render")) {
    int32_t interval = engine::parse_int32(field(1)).value_or(1);
    // Keeps the division below from dividing by zero. An interval of 3 would turn a target of 60
    // into 20.
    if (interval < 1) interval = 1;
    RenderFrameInterval = interval;
    Deliver("현재 렌더링 프레임 : " + std::to_string(TargetFrameRate / interval));
  } else if (Contains(line, "debug")) {
    if (field(1) == "clean") {
      // Clears the records of the mode now in use and leaves the mode as it is.
      Debug::CleanDebugList(Debug::CurrentDebugType);
      Deliver("현재 디버그 모드 기록 삭제 완료");
      return;
    }
    Debug::DebugType mode = Debug::DebugType::None;
    // A missing, unreadable or out-of-range mode means None. The limits 0 to 6 also keep the index
    // into kNames inside its seven entries, which have to follow the order of DebugType.
    if (auto n = engine::parse_int32(field(1)); n && *n >= 0 && *n <= 6)
      mode = static_cast<Debug::DebugType>(*n);
    // A missing third field means 10 lines, while an unreadable one or one below 1 means a single
    // line: "debug;3;50" selects Error with 50 lines, "debug;3;x" Error with 1.
    int32_t lines = 10;
    if (fields.size() > 2) {
      lines = engine::parse_int32(fields[2]).value_or(1);
      if (lines < 1) lines = 1;
    }
    Debug::DebugModeMaxTextLine = lines;
    Debug::CurrentDebugType = mode;
    static constexpr const char* kNames[] = {"None",  "Normal", "Warning", "Error",
                                             "Frame", "Memory", "End"};
    Deliver(std::string("디버그 모드 : ") + kNames[static_cast<int>(mode)] +
            ", line 개수 : " + std::to_string(lines));
  } else if (Contains(line, "login")) {
    // Without a scene name hook the scene counts as "Main", so the command stays usable.
    const std::string scene =
        ConsoleCheatHooks::SceneName ? ConsoleCheatHooks::SceneName() : "Main";
    if (scene != "Main") {
      Deliver("메인 씬에서만 사용할 수 있습니다.");
    } else if (fields.size() != 2) {
      Deliver("login;<GUEST ID>");
    } else if (!fields[1].ends_with('x')) {
      Deliver("튜토리얼 패스 계정만 이용하실 수 있습니다.");
    } else {
      // The guest id is a credential: it goes into no log.
      const std::string guest = fields[1];
      LoginAs(
          guest, [guest] { DataStorage::Option_Game::SaveUserGuestID(engine::Secret(guest)); },
          [guest] {
            // Runs after the account has been refreshed, so the lobby is built from the new
            // account's data.
            auto* gui = GuiManager::Instance();
            gui->HideGuiBaseAll(false);
            if (auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true))
              lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
            Deliver(guest + " 계정으로 변경되었습니다.");
          });
    }
  } else if (line == "restart") {
    GameRestart::Request();
  } else if (line == "onekill") {
    Deliver("원샷원킬모드가 " + OnOff(InGameController::Instance()->ToggleCheatOneKill()) +
            " 되었습니다.");
  } else if (line == "invincible") {
    Deliver("무적모드가 " + OnOff(InGameController::Instance()->ToggleCheatInvincible()) +
            " 되었습니다.");
  } else if (line == "build") {
    Deliver("\n Server Mode : " + engine::enum_name(DefineManager::ServerMode) +
            "\n Asset Mode : " + engine::enum_name(DefineManager::AssetMode) +
            "\n Debugging Mode : " + engine::enum_name(DefineManager::DebuggingMode) +
            "\n Sdk Mode : " + engine::enum_name(DefineManager::SdkMode));
  } else if (line == "server") {
    Deliver(GameServer::curBaseAddress());
  } else if (line == "ssspath") {
    Deliver(NormalizeAndroidPath(SnapshotFolder()));
  } else if (line == "revertfree") {
    const bool on = AccountManager::Instance()->ToggleRevertFree();
    Deliver(" Revert Free Status : " + OnOff(on) + "\n");
  } else if (line == "ssslist") {
    std::string out;
    int i = 0;
    // Numbers start at 1 and follow the sorted list, the same count that Import takes.
    for (const std::string& name : GetSSSFileNames(SnapshotFolder()))
      out += "\n" + std::to_string(++i) + ") " + name;
    Deliver(out);
  } else if (line == Lower(ServerCheatKey::EXPORT)) {
    Export();
  } else if (line.starts_with(Lower(ServerCheatKey::IMPORT))) {
    // Tested by its beginning, as a file number or name follows the word.
    Import(line);
  } else if (upper == "FASTMAZE") {
    Deliver(MazeManager::Instance()->SetFastMaze() ? "FastMaze On" : "FastMaze Off");
  } else if (upper == "TUTORIALSKIP") {
    TutorialManager::Instance()->CheatSkipAllTutorial();
    Deliver("Tutorial Skip");
    GameRestart::Request();
  } else if (upper == "SHOWWELLCOME") {
    DialogManager::Instance()->CheatPlay();
    Deliver("Play");
  } else if (upper.starts_with("REPLAY_ARENA")) {
    // The replay id is the second field, as the help list documents.
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() < 2) {
      Deliver("REPLAY_ARENA;<REPLAY ID>");
      return;
    }
    auto* replay = ReplayCheatManager::Instance();
    replay->GameMode = Battle::GameModeType::ARENA;
    replay->ReplayID = words[1];
    replay->StartReplay();
  } else if (upper == "DPS") {
    BattleStageManager::Instance()->GoToBattleSceneForDPS();
  } else if (upper == "RAID") {
    InGameController::Instance()->WorldCheatBattle = true;
    BattleStageManager::Instance()->GoToBattleSceneForWorldBoss();
  } else if (upper == "ETA") {
    if (auto* p = GuiManager::Instance()->Show<AbilityPopup>(GuiManager::ELayerType::Front, true))
      p->InitPopup(DataStorage::DATA_ABILITY::GetSelecHeroTableId());
  } else if (upper == "HOUSING_CHECK") {
    GuiManager::Instance()->Show<HousingDebugPopup>(GuiManager::ELayerType::Front, true);
  } else if (upper == "REWARD") {
    if (auto* p =
            GuiManager::Instance()->Show<RewardExportPopup>(GuiManager::ELayerType::Front, true))
      p->InitPopup();
  } else if (Contains(upper, "GACHA_PER")) {
    const size_t semi = bare.find(';');
    // Without a semicolon the check covers all factions at once. A semicolon asks for a number:
    // "gacha_per;2" checks faction 2, and text that is no integer only shows the usage.
    int32_t faction = 0;
    if (semi != std::string::npos) {
      auto parsed = engine::parse_int32(field(1));
      if (!parsed) {
        Deliver("GACHA_PER;<FACTION ID>");
        return;
      }
      faction = *parsed;
    }
    // Only mismatches are shown, so a run without findings prints nothing.
    for (const std::string& finding : GachaCheck(faction)) Deliver(finding);
  } else if (Contains(upper, "CHECK_DUNGEON")) {
    DungeonManager::DebugDungeon();
  } else if (Contains(upper, "FURNITURE_SET")) {
    if (field(1).empty()) {
      Deliver("FURNITURE_SET;<SET NAME>");
      return;
    }
    auto listing = FurnitureSetListing(field(1));
    Deliver(listing ? *listing : "FURNITURE_SET: a furniture of the set has an unknown grade");
  } else {
    // Done after the lower-casing, so the letter reaches the server as a capital: "genhero;12;3+"
    // is sent as "genhero;12;3P".
    if (line.starts_with(Lower(ServerCheatKey::GENHERO)))
      std::replace(line.begin(), line.end(), '+', 'P');
    SendToServer(std::move(line));
  }
}

void ConsoleCheatManager::SendToServer(std::string line) {
  // The signature removal names its hero in the line: the reply is applied to that hero, whatever
  // the hero screen shows when it arrives.
  int32_t hero = 0;
  // The semicolon belongs to the prefix, so "unequipsignature;42" yields 42 and any line without
  // an id leaves 0. The id must be read before the line is moved into the request below.
  const std::string signature = Lower(ServerCheatKey::UNEQUIPSIGNATURE) + ";";
  if (line.starts_with(signature))
    hero = engine::parse_int32(WithoutSpaces(line.substr(signature.size()))).value_or(0);
  ServerProtocol::ReqAdminConsole request(AccountManager::Instance()->UserToken(), std::move(line));
  NetworkManager::Instance()->Send_AdminConsole(
      false, std::move(request), [hero](Shared<ServerProtocol::ResAdminConsole> reply) {
        // When no reply object arrives, nothing is shown and no listener is told.
        if (reply) HandleConsoleReply(*reply, hero);
      });
}

void ConsoleCheatManager::Export() {
  ServerProtocol::ReqAdminExport request(AccountManager::Instance()->UserToken());
  NetworkManager::Instance()->Send_AdminExport(false, std::move(request), [](std::string body) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(body.data()),
                                         body.size());
    // The body may be a snapshot or a plain message from the server, and only its first bytes tell
    // them apart. Anything without a known signature is shown as the reason for the failure, and
    // no file is created.
    if (!IsSnapshot(bytes)) {
      Deliver("Export 실패 : " + body);
      return;
    }
    const std::string path = SnapshotPath(SnapshotFolder(), engine::DeviceClock::local_now(),
                                          AccountManager::Instance()->NickName());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    // One check covers both steps: a file that could not be opened also makes the write fail. The
    // stream creates no folders, so the target folder has to exist.
    if (!out) {
      Deliver("Export 실패 : " + NormalizeAndroidPath(path));
      return;
    }
    Deliver(NormalizeAndroidPath(path) + " 파일이 생성되었습니다.");
  });
}

void ConsoleCheatManager::Import(const std::string& line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.size() < 2) {
    Deliver("import;<NUMBER or FILE NAME>");
    return;
  }
  // The folder is read again now, so a number refers to its present content; files added or
  // removed since the list was printed can shift it.
  const std::vector<std::string> names = GetSSSFileNames(SnapshotFolder());
  std::string name = words[1];
  if (auto n = engine::parse_int32(name)) {
    // Valid numbers run from 1 to the count of files, and "import 2" takes names[1]. Testing for
    // values below 1 first keeps a negative number from turning into a huge unsigned one.
    if (*n < 1 || static_cast<size_t>(*n) > names.size()) {
      Deliver("import: no snapshot numbered " + name);
      return;
    }
    name = names[static_cast<size_t>(*n) - 1];
  } else if (name.find_first_of("/\\") != std::string::npos || Contains(name, "..") ||
             std::find(names.begin(), names.end(), name) == names.end()) {
    Deliver("import: no snapshot named " + name);
    return;
  }
  std::ifstream in(SnapshotFolder() + "/" + name, std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // A file that could not be opened sets the fail bit without the end-of-file bit, which is the
  // case reported here.
  if (!in && !in.eof()) {
    Deliver("import: cannot read " + name);
    return;
  }
  ServerProtocol::ReqAdminImport request(AccountManager::Instance()->UserToken(),
                                         ServerProtocol::AdminImportFileText(bytes));
  NetworkManager::Instance()->Send_AdminImport(
      false, std::move(request), [](Shared<ServerProtocol::ResAdminImport> reply) {
        // The import changes the account on the server, so the client's copy is loaded again.
        AccountManager::Instance()->Send_AccountFirst(nullptr);
        Deliver(reply ? reply->output : "");
      });
}

void ConsoleCheatManager::HandleConsoleReply(const ServerProtocol::ResAdminConsole& reply,
                                             int32_t signatureHeroId) {
  std::string output = reply.output;
  // A key the client does not know skips the switch; its text is still shown and the refresh event
  // still raised.
  const ServerCheatKey* parsed = engine::enum_table<ServerCheatKey>().find(reply.key);
  if (parsed) {
    using K = ServerCheatKey;
    auto* account = AccountManager::Instance();
    switch (*parsed) {
      case K::HELP:
        // The client's own entries follow the server's text, with the same filter, and the reply's
        // second argument continues the numbering.
        output += HelpText(reply.arg1, reply.arg2);
        break;
      case K::ALLHERO:
      case K::GAIN:
      case K::GENEQUIP:
      case K::GENHERO:
      case K::GENITEM:
      case K::GETEQUIP:
      case K::CALLEQUIP:
      case K::GETITEM:
      case K::GETUNIT:
      case K::RLEVEL:
      case K::GENFURNITURE:
      case K::SETHERO:
      case K::SETEQUIP:
      case K::NEWRELATION:
      case K::NEWABILITY:
      case K::SETABILITY:
        // These commands change the roster, the items or the account on the server. The account is
        // fetched again as a whole and not patched piece by piece.
        account->Send_AccountFirst(nullptr);
        break;
      case K::CURRENCY:
      case K::GOLD:
      case K::STAR:
      case K::FSHIP:
      case K::CRYSTAL:
      case K::HERO_EXP:
      case K::DISMISS:
      case K::HEROCARD:
      case K::MAZECOIN:
      case K::GUILDCOIN:
      case K::ARENACOIN:
      case K::WORLDCOIN:
      case K::DUNGEONCOIN:
      case K::PVECOIN1:
      case K::PVECOIN2:
        // Without the apply flag only the reply's text is shown, here and in the other cases that
        // test it.
        if (!reply.apply) break;
        if (auto v = ParseCurrencies(reply.arg1)) {
          auto c = std::make_shared<ZKShare::Define::SCurrency>();
          const auto& a = *v;
          // The order of the amounts is fixed: a list that starts "100;5" sets gold to 100 and
          // star to 5.
          c->gold = a[0], c->star = a[1], c->heroexp = a[2], c->fship = a[3], c->crystal = a[4];
          c->dismiss = a[5], c->herocard = a[6], c->mazecoin = a[7], c->guildcoin = a[8];
          c->arenacoin = a[9], c->worldcoin = a[10], c->dungeoncoin = a[11];
          c->pvecoin1 = a[12], c->pvecoin2 = a[13];
          // Replaces the whole currency record at once, which is why a list with fewer than
          // fourteen amounts is refused and not filled up.
          account->UpdateSAsset(std::move(c));
        } else {
          output += "\n(the currency list does not hold fourteen amounts: the bag is kept)";
        }
        break;
      case K::FORMAT:
      case K::JUMP:
      case K::JUMPH:
        if (!reply.apply) break;
        // Logs in again with the guest id already stored, hence no callback to store it. The
        // campaign screen is rebuilt only after the refresh, and only if it is showing.
        LoginAs(GameServer::GuestID().reveal(), nullptr, [] {
          auto* gui = GuiManager::Instance();
          if (!gui->IsShowExistGUI<CampainMainWindow>()) return;
          StageManager::Instance()->LastJoinStage =
              StageManager::Instance()->GetCurrentNormalStageNumber();
          if (auto* w = gui->Find<CampainMainWindow>()) w->InitalizeCampain();
        });
        break;
      case K::FUTURE:
      case K::GMOFF:
      case K::JUMPT:
      case K::JUMPFIRE:
      case K::JUMPWIND:
      case K::JUMPNATURAL:
      case K::JUMPWATER:
      case K::QUIT:
      case K::TRAINING:
      case K::ARTIFACT:
      case K::CPLV:
        if (reply.apply) GameRestart::Request();
        break;
      case K::GENMAIL:
        MailManager::Instance()->Send_SearchMail(nullptr);
        break;
      case K::IDLE:
        account->LastIdle(reply.arg0);
        break;
      case K::MOVELAST:
      case K::NEWMAZE:
      case K::NEXTHEAL:
      case K::NEXTREVIVAL:
        // Leaves for the main scene only from the maze; elsewhere the reply's text is all that
        // happens.
        if (ConsoleCheatHooks::SceneName && ConsoleCheatHooks::SceneName() == "Maze" &&
            ConsoleCheatHooks::GotoMainScene)
          ConsoleCheatHooks::GotoMainScene();
        break;
      case K::PASSEXP:
        EventManager::Instance()->IncreasePassPoint(
            ZKShare::Define::SPassPoint(reply.arg1, reply.arg2));
        break;
      case K::UNEQUIPSIGNATURE: {
        // Looked up by the id that went out with the request. It is 0 when the line carried no
        // readable id, and then the roster search decides whether a hero is found.
        Shared<ZKShare::Define::SHero> hero =
            HeroManager::Instance()->FindHerobyHeroID(signatureHeroId);
        if (!hero) {
          output += "\n(no hero " + std::to_string(signatureHeroId) + " in the roster)";
          break;
        }
        // Changes the hero in the roster directly, so this case needs no reload of the account.
        hero->signature = -1;
        // The hero screen is shown again only when it shows that hero.
        auto* gui = GuiManager::Instance();
        auto* popup = gui->Find<HeroManagePopup>();
        if (!popup || !popup->GetHero() || popup->GetHero()->heroid != hero->heroid) break;
        if (auto* shown = gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true))
          shown->InitalizeHero(hero->heroid, 0, true, true);
        break;
      }
      case K::USERLEVEL:
        if (!reply.apply) break;
        // The level and the experience are set together or not at all: "12a" as experience keeps
        // both.
        if (auto exp = engine::parse_int64(reply.arg1))
          account->SetUserLevel(reply.arg2, *exp);
        else
          output += "\n(the experience is no integer: the level is kept)";
        break;
      case K::NEWRUNGAME:
        if (ConsoleCheatHooks::ResetRunGame)
          ConsoleCheatHooks::ResetRunGame();
        else
          engine::log::warning("console: no run game to reset");
        break;
      case K::NEWHOUSING:
        // The housing popup closes in the callback, after the account has been loaded again, and
        // only if it is visible at that moment.
        account->Send_AccountFirst([] {
          if (auto* h = GuiManager::Instance()->Find<HousingPopup>();
              h && h->object().active_in_hierarchy())
            h->OnExit();
        });
        break;
      default:
        break;
    }
  }
  // Listeners are told before the text is shown. Requests started above may still be on their way,
  // so a listener cannot count on reloaded account data here.
  OnCheatRefreshEvent.raise();
  Deliver(output);
}
