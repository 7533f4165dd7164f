/*
 * Builds what a client needs to start up (zipped tables, bundles, login and first data) and routes
 * it on a loopback game server. A StartupData is filled first, by MakeStartupData and, where
 * wanted, UseBattleSamples and LoadPackedBundles; ServeStartupData then builds the replies from
 * it, so later changes to the data do not reach the routes already set. The balance digest ties
 * the parts together: it is computed with the archive and repeated as the "table" member of many
 * replies. The campaign's two routes share one state that moves on as stages are won.
 */
#include "support/net/LoopbackStartupData.h"

#include <array>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AssetBundleManager.h"
#include "engine/base/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "model/define/SProperty.h"
#include "model/define/Versions.h"
#include "net/NetworkManager.h"
#include "net/protocol/CampaignRecords.h"
#include "support/GeneratedTables.h"
#include "support/ZipTexts.h"
#include "support/net/LoopbackAdminConsole.h"
#include "tables/BalanceConfig.h"

namespace gametest {

namespace {

// The client's md5 field of a Balance/Data query, or empty.
std::string Md5Field(std::string_view query) {
  for (const auto& [name, value] : LoopbackGameServer::ParseQuery(query)) {
    if (name == "md5") return value;
  }
  return std::string();
}

std::string Ok(const std::string& members) {
  return "{\"result\":0" + (members.empty() ? std::string() : "," + members) + "}";
}

// The set's tables, each as "<Name>.csv" in name order (the same set gives the same bytes),
// zipped with the password, as the data's balance archive with its digest.
engine::Result<void> ArchiveTables(StartupData& data, const registrytest::GeneratedTables& set,
                                   const engine::Secret& password) {
  std::vector<std::pair<std::string, std::string>> files;
  // The digest is taken over the zipped bytes, so a varying file order would make equal tables
  // look like new data to a client that already holds them.
  const std::map<std::string, std::string> ordered(set.files.begin(), set.files.end());
  for (const auto& [name, text] : ordered) files.emplace_back(name + ".csv", text);
  auto balance = ZipTexts(files, password);
  if (!balance) return balance.error();
  data.balanceArchive = std::move(balance).value();
  const auto md5 = engine::crypto::md5(data.balanceArchive);
  // The digest is later compared as text with the client's md5 field, so the letter case is part
  // of the match.
  data.balanceDigest = engine::crypto::to_hex(md5, engine::crypto::Case::Lower);
  return {};
}

// The key of a stage ("1-2").
std::string StageKey(const TableData::TableData_Stage& row) {
  return std::to_string(row.ChapterID) + "-" + std::to_string(row.StageID);
}

// What the server plays the campaign with (from the data) and keeps between calls (the progress
// and the currencies, under the lock).
struct CampaignState {
  std::string digest;
  std::vector<int32_t> heroUnits;
  int32_t heroLevel = 1;
  int32_t seed = 0;
  std::vector<TableData::TableData_Stage> stages;
  // Guards the progress and the currency below it. The members above are filled before the routes
  // exist and only read afterwards, so the responders may read them without it.
  std::mutex lock;
  std::string progress;
  ZKShare::Define::SCurrency currency;
};

// The hero ids of a begin request's "heroids" ("1;2;;;"), by slot; 0 for an empty slot.
std::vector<int32_t> HeroIdsOf(std::string_view query) {
  std::vector<int32_t> ids;
  for (const auto& [name, value] : LoopbackGameServer::ParseQuery(query)) {
    if (name != "heroids") continue;
    // Text that is no number becomes 0 instead of being dropped, which keeps the later ids in
    // their slots: "1;;3" gives 1, 0, 3, and hero 3 stays in slot 2.
    for (const std::string& id : engine::split(value, ';'))
      ids.push_back(engine::parse_int32(id).value_or(0));
  }
  return ids;
}

// Campaign/Begin: the seed, the progress and the named heroes in their slots.
std::string CampaignBeginBody(CampaignState& state, const std::vector<int32_t>& heroids) {
  ServerProtocol::ResCampaignBegin reply;
  reply.table = state.digest;
  reply.randomseed = state.seed;
  {
    // A finish on another connection's thread may be changing the progress, so it is copied under
    // the lock; the rest of the reply needs no lock.
    const std::lock_guard<std::mutex> hold(state.lock);
    reply.campaign = state.progress;
  }
  reply.myheroes = std::make_shared<std::vector<Shared<ZKShare::Define::SBattleHero>>>();
  // At most five slots are filled, counted from 0; further ids are ignored.
  for (size_t slot = 0; slot < heroids.size() && slot < 5; ++slot) {
    const int32_t id = heroids[slot];
    // Hero ids are positions in heroUnits counted from 1, as HeroListJson hands them out: with
    // units 11 to 15, id 2 is unit 12. An empty slot (0) or an id past the list adds no hero, and
    // the heroes after it keep their own slot numbers.
    if (id < 1 || static_cast<size_t>(id) > state.heroUnits.size()) continue;
    auto hero = std::make_shared<ZKShare::Define::SBattleHero>();
    hero->tableid = state.heroUnits[static_cast<size_t>(id) - 1];
    hero->grade = 1;
    hero->level = state.heroLevel;
    hero->slot = static_cast<int32_t>(slot);
    reply.myheroes->push_back(hero);
  }
  return engine::json::encode(reply);
}

// Campaign/Finish of a won stage: the stage's rewards and user experience, the currencies with
// them added and the progress on the stage after it (the last stage stays current).
std::string CampaignFinishBody(CampaignState& state) {
  ServerProtocol::ResCampaignFinish reply;
  reply.table = state.digest;
  // Held until the reply is encoded, so that two finishes at once cannot both win the same stage
  // and each reply shows a progress and a currency that belong together.
  const std::lock_guard<std::mutex> hold(state.lock);
  for (size_t k = 0; k < state.stages.size(); ++k) {
    // The current stage is found by its key. If the progress names no stage of the list, the loop
    // ends without granting anything and the state stays as it was.
    if (StageKey(state.stages[k]) != state.progress) continue;
    auto gain = ZKShare::Define::SProperty::FromRewards(state.stages[k].Rewards, 1);
    // Rewards that cannot be read become an empty gain, so the user experience on the next line
    // still has an object to go into.
    reply.gain = gain ? std::move(gain).value() : std::make_shared<ZKShare::Define::SProperty>();
    reply.gain->userexp = state.stages[k].UserExp;
    if (reply.gain->currency) state.currency = state.currency + *reply.gain->currency;
    // The list's order decides what comes next: after "1-1" the progress is the key of the
    // following row, even when that row opens a new chapter. On the last row it does not move, so
    // each further finish grants that stage's rewards again.
    if (k + 1 < state.stages.size()) state.progress = StageKey(state.stages[k + 1]);
    break;
  }
  reply.campaign = state.progress;
  reply.currency = std::make_shared<ZKShare::Define::SCurrency>(state.currency);
  return engine::json::encode(reply);
}

// A large account's first data: its heroes and their equipment (see accountHeroes).
std::string LargeAccountJson(const StartupData& data) {
  std::string heroes;
  std::string equips;
  int32_t equipid = 0;
  for (int32_t k = 0; k < data.accountHeroes; ++k) {
    std::string own;
    for (int e = 0; e < 2; ++e) {
      // Equipment ids run on across all heroes, two for each: the first hero owns 1 and 2, the
      // second 3 and 4. Each piece is written twice with the same values, in its hero's own list
      // and in the account's equipment list.
      ++equipid;
      // The remainders vary the pieces while keeping them the same on every run: piece 16 has
      // level 1, experience 592 and bonus 2.
      const std::string piece = "{\"equipid\":" + std::to_string(equipid) +
                                ",\"tableid\":1,\"lv\":" + std::to_string(equipid % 15) +
                                ",\"exp\":" + std::to_string(equipid * 37 % 10000) +
                                ",\"bonusid\":" + std::to_string(equipid % 7) + "}";
      if (!own.empty()) own += ",";
      own += piece;
      if (!equips.empty()) equips += ",";
      equips += piece;
    }
    // The units repeat in turn when there are more heroes than units: with five units the sixth
    // hero has the first unit again. heroUnits must not be empty here, since its size is the
    // divisor; ServeStartupData checks that before it calls.
    const int32_t unit = data.heroUnits[static_cast<size_t>(k) % data.heroUnits.size()];
    if (!heroes.empty()) heroes += ",";
    heroes += "{\"heroid\":" + std::to_string(k + 1) + ",\"tableid\":" + std::to_string(unit) +
              ",\"grade\":" + std::to_string(1 + k % 5) +
              ",\"level\":" + std::to_string(1 + k % 240) +
              ",\"locking\":" + (k % 3 == 0 ? "true" : "false") +
              ",\"signature\":-1,\"abilitys\":[11,24,37],\"equips\":[" + own + "]}";
  }
  return "\"equiplist\":[" + equips + "],\"herolist\":[" + heroes + "]";
}

// The player's heroes as the first data lists them.
std::string HeroListJson(const StartupData& data) {
  std::string list;
  for (size_t k = 0; k < data.heroUnits.size(); ++k) {
    if (!list.empty()) list += ",";
    // The id is the position plus one; CampaignBeginBody turns it back into the unit, so the two
    // must change together.
    list += "{\"heroid\":" + std::to_string(k + 1) +
            ",\"tableid\":" + std::to_string(data.heroUnits[k]) +
            ",\"grade\":1,\"level\":" + std::to_string(data.heroLevel) + ",\"signature\":-1}";
  }
  return "[" + list + "]";
}

}  // namespace

engine::Result<void> UseBattleSamples(StartupData& data, int32_t rowsPerLargeTable,
                                      const std::filesystem::path& tables,
                                      const std::map<std::string, std::string>& more) {
  registrytest::GeneratedTables set = registrytest::GenerateTables(rowsPerLargeTable);
  // Later sources win: a sample file replaces the generated table of the same name, and an entry
  // of `more` replaces either.
  for (const char* name : kBattleSampleTables) {
    auto text = engine::fs::read_all(tables / (std::string(name) + ".csv"));
    if (!text) return text.error();
    set.files[name] = std::move(text).value();
  }
  for (const auto& [name, text] : more) set.files[name] = text;
  // The set is parsed before anything in `data` changes, so tables that do not load leave the data
  // as it was. Parsing also yields the stage rows the campaign is played with.
  auto group = registrytest::LoadGeneratedTables(set);
  if (!group) return group.error();
  data.stages.clear();
  // Rows are copied by value because the loaded group goes away at the end of this function.
  for (const auto& row : (*group)->StageTable->List) data.stages.push_back(*row);
  // This replaces the archive and digest that MakeStartupData made, and uses the standard password
  // even if another one was given there.
  if (auto archived = ArchiveTables(data, set, BalanceConfig::ArchivePassword()); !archived)
    return archived;
  data.heroUnits = {11, 12, 13, 14, 15};
  data.heroLevel = 30;
  return {};
}

engine::Result<void> LoadPackedBundles(StartupData& data, const std::filesystem::path& server) {
  auto manifest = engine::fs::read_all(server / "manifest.txt");
  if (!manifest) return manifest.error();
  data.bundles.clear();
  for (std::string_view line : engine::split_lines(*manifest)) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = engine::split(line, ',');
    // A line needs at least three fields: the first is the file's name, the third is kept with its
    // bytes, and the second is not read here. The name is checked before it is joined to the
    // directory.
    if (fields.size() < 3 || !BundleManifest::IsValidName(fields[0])) {
      return engine::Error("manifest: bad line \"" + std::string(line) + "\"");
    }
    auto bytes = engine::fs::read_all(server / fields[0]);
    if (!bytes) return bytes.error();
    data.bundles.push_back({fields[0], std::move(bytes).value(), fields[2]});
  }
  // Moved only after the loop, which still reads its lines from this text.
  data.bundleManifest = std::move(manifest).value();
  return {};
}

engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable,
                                            const engine::Secret& password) {
  StartupData data;
  if (auto archived =
          ArchiveTables(data, registrytest::GenerateTables(rowsPerLargeTable), password);
      !archived)
    return archived.error();
  // The texts share the balance archive's password.
  auto localize = ZipTexts({{"LangEN.csv", "Key,Value\nstring,string\nui_loopback,Loopback\n"},
                            {"Prohibit.csv", kProhibitWords}},
                           password);
  if (!localize) return localize.error();
  data.localizeArchive = std::move(localize).value();
  // A fixed clock instead of the machine's, so the times in the replies are the same on every run.
  data.now = engine::DateTime::from_fields(2030, 1, 1, 9, 0, 0).value_or(engine::DateTime());
  return data;
}

engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable) {
  return MakeStartupData(rowsPerLargeTable, BalanceConfig::ArchivePassword());
}

// `fields` adds members to the reply as JSON text without braces or a leading comma, for example
// "\"a\":1". The addresses are made by appending "/privacy" and the like, so selfUrl is given
// without a slash at its end.
Reply GateInitReply(const StartupData& data, const std::string& selfUrl, std::string_view fields) {
  const std::string now = "\"" + data.now.to_iso() + "\"";
  return Reply(
      200, Ok("\"now\":" + now + ",\"protocolver\":" + std::to_string(data.protocolVersion) +
              ",\"randomguestid\":true,\"zone\":\"ASIA2\",\"privacyurl\":\"" + selfUrl +
              "/privacy\",\"termsurl\":\"" + selfUrl + "/terms\",\"customerurl\":\"" + selfUrl +
              "/customer\",\"marketurl\":\"" + selfUrl + "/market\",\"bundleurl\":\"" + selfUrl +
              "/bundles\"" + (fields.empty() ? std::string() : "," + std::string(fields))));
}

// The header names the reply's class, in the form LoopbackGameServer::choose() uses for a call
// with several reply kinds.
Reply LoginReply(const StartupData& data) {
  const std::string table = "\"table\":\"" + data.balanceDigest + "\"";
  const std::string now = "\"" + data.now.to_iso() + "\"";
  return Reply(
      200,
      Ok("\"token\":\"" + data.token + "\",\"now\":" + now + ",\"chatip\":\"" + data.chatip +
         "\",\"currency\":{\"gold\":10000,\"star\":500},"
         "\"lastidle\":" +
         now +
         ",\"heroslot\":50,\"language\":\"EN\","
         "\"basic\":{\"playerid\":1,\"nickname\":\"Loopback\",\"level\":5,"
         "\"profileids\":\"1;1;1\",\"campaign\":\"" +
         data.campaign +
         "\",\"hcampaign\":\"1-1\"},"
         "\"campaignchapter\":1,\"hcampaignchapter\":1,"
         "\"towerfloors\":[0,0,0,0,0],\"tutorial\":" +
         std::to_string(data.tutorial) + (data.admin ? ",\"admin\":true," : ",") + table),
      {{"ResAccountLogin_Normal", "1"}});
}

void ServeStartupData(LoopbackGameServer& game, const StartupData& data,
                      const std::string& selfUrl) {
  using engine::testing::LoopbackServer;
  // Must come before the answers below: it puts every call back to its default reply and would
  // overwrite them.
  game.set_table_digest(data.balanceDigest);
  const std::string table = "\"table\":\"" + data.balanceDigest + "\"";
  const std::string now = "\"" + data.now.to_iso() + "\"";
  game.answer(Area::Gate, Action::Zone, Reply(200, Ok("\"zone\":\"ASIA2\"")));
  game.answer(Area::Gate, Action::Init, GateInitReply(data, selfUrl));
  // The archive and its raw digest; one byte when the client already holds this archive.
  const std::array<uint8_t, 16> md5 = engine::crypto::md5(data.balanceArchive);
  // The 16 raw digest bytes follow the archive, so an archive of 1000 bytes is sent as 1016. The
  // client's query carries the digest as hex text instead.
  const std::string full = data.balanceArchive + std::string(md5.begin(), md5.end());
  const std::string digest = data.balanceDigest;
  // The reply depends on the query, so this is a responder and not a fixed answer. Without an md5
  // field the comparison is with an empty string, and the whole archive is sent.
  game.http().route("GET", "/Balance/Data", [full, digest](const LoopbackServer::Received& got) {
    return Md5Field(got.query) == digest ? Reply(200, std::string(1, '\0')) : Reply(200, full);
  });
  game.answer(Area::Balance, Action::Localize, Reply(200, data.localizeArchive));
  // The bundle server: the gate reply's bundle address is this server's "/bundles".
  game.http().route("GET", "/bundles/manifest.txt", Reply(200, data.bundleManifest));
  for (const SampleBundle& b : data.bundles)
    game.http().route("GET", "/bundles/" + b.name, Reply(200, b.bytes));
  game.answer(Area::Account, Action::Login, LoginReply(data));
  // The data's heroes; equipment and items named by the generated tables' first ids.
  const std::string first =
      Ok(table +
         ",\"currency\":{\"gold\":10000,\"star\":500},"
         "\"items\":[{\"tableid\":1,\"count\":5},{\"tableid\":2,\"count\":1}]," +
         (data.accountHeroes > 0 && !data.heroUnits.empty()
              ? LargeAccountJson(data)
              : "\"equiplist\":[{\"equipid\":1,\"tableid\":1,\"lv\":1}],"
                "\"herolist\":" +
                    HeroListJson(data)) +
         ","
         "\"statbonus\":{\"traininglv\":0},\"rungameamounts\":[0,0,0,0],"
         "\"highestcp\":0,\"fastidle\":3");
  // An administrator's console grants heroes and currency to the account the first data gives.
  if (data.admin)
    ServeAdminConsole(game, {first});
  else
    game.answer(Area::Account, Action::First, Reply(200, first));
  game.answer(Area::Account, Action::UpdateAttend,
              Reply(200, Ok(table + ",\"attends\":[],\"attendrewards\":[]")));
  game.answer(Area::Account, Action::New, Reply(200, Ok("\"newmail\":true")));
  game.answer(Area::Account, Action::Notice, Reply(200, Ok(table + ",\"notices\":[]")));
  // The server areas: the player's character in area 1 of three.
  game.answer(Area::Account, Action::Players,
              Reply(200, Ok("\"maxarea\":3,\"list\":[{\"area\":1,\"nickname\":\"Loopback\","
                            "\"profileids\":\"1;1;1\",\"level\":5}]")));
  game.answer(Area::Account, Action::PreviewIdle,
              Reply(200, Ok(table + ",\"gain\":{\"currency\":{\"gold\":120}}")));
  // The currency is the total after collecting, 10000 + 120 = 10120 gold. These figures are fixed:
  // collecting again gives the same reply, and gold won in the campaign does not show in it.
  game.answer(Area::Account, Action::Idle,
              Reply(200, Ok(table + ",\"lastidle\":" + now +
                            ",\"fastidle\":2,"
                            "\"currency\":{\"gold\":10120,\"star\":500},"
                            "\"gain\":{\"currency\":{\"gold\":120}}")));
  // The battle sample's campaign: the begin places the heroes the request names, a won battle's
  // finish moves the progress on; a lost battle sends no finish.
  if (!data.stages.empty()) ServeCampaign(game, data);
}

// Call it after set_table_digest(), which would put the default replies back on both routes. Each
// call starts a new campaign from the data's progress.
void ServeCampaign(LoopbackGameServer& game, const StartupData& data) {
  using engine::testing::LoopbackServer;
  // Both responders hold a share of the state, so it lives as long as either route does.
  auto state = std::make_shared<CampaignState>();
  state->digest = data.balanceDigest;
  state->heroUnits = data.heroUnits;
  state->heroLevel = data.heroLevel;
  state->seed = data.campaignSeed;
  state->stages = data.stages;
  state->progress = data.campaign;
  // The same amounts as in the login and first-data replies. Finish sends totals, not differences,
  // so other starting values here would make the client's currency jump after the first win.
  state->currency.gold = 10000;
  state->currency.star = 500;
  game.http().route("GET", "/Campaign/Begin", [state](const LoopbackServer::Received& got) {
    return Reply(200, CampaignBeginBody(*state, HeroIdsOf(got.query)));
  });
  // The request is not looked at: every finish counts as a win of the stage the state stands on.
  game.http().route("GET", "/Campaign/Finish", [state](const LoopbackServer::Received&) {
    return Reply(200, CampaignFinishBody(*state));
  });
}

}  // namespace gametest
