#include "support/net/LoopbackStartupData.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AssetBundleManager.h"
#include "engine/base/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "model/define/Versions.h"
#include "net/NetworkManager.h"
#include "support/GeneratedTables.h"
#include "support/ZipTexts.h"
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

}  // namespace

engine::Result<void> LoadPackedBundles(StartupData& data, const std::filesystem::path& server) {
  auto manifest = engine::fs::read_all(server / "manifest.txt");
  if (!manifest) return manifest.error();
  data.bundles.clear();
  for (std::string_view line : engine::split_lines(*manifest)) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = engine::split(line, ',');
    if (fields.size() < 3 || !BundleManifest::IsValidName(fields[0])) {
      return engine::Error("manifest: bad line \"" + std::string(line) + "\"");
    }
    auto bytes = engine::fs::read_all(server / fields[0]);
    if (!bytes) return bytes.error();
    data.bundles.push_back({fields[0], std::move(bytes).value(), fields[2]});
  }
  data.bundleManifest = std::move(manifest).value();
  return {};
}

engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable,
                                            const engine::Secret& password) {
  const registrytest::GeneratedTables set = registrytest::GenerateTables(rowsPerLargeTable);
  std::vector<std::pair<std::string, std::string>> files;
  // In name order, so that the same set gives the same archive bytes.
  const std::map<std::string, std::string> ordered(set.files.begin(), set.files.end());
  for (const auto& [name, text] : ordered) files.emplace_back(name + ".csv", text);
  StartupData data;
  auto balance = ZipTexts(files, password);
  if (!balance) return balance.error();
  data.balanceArchive = std::move(balance).value();
  const auto md5 = engine::crypto::md5(data.balanceArchive);
  data.balanceDigest = engine::crypto::to_hex(md5, engine::crypto::Case::Lower);
  auto localize = ZipTexts({{"LangEN.csv", "Key,Value\nstring,string\nui_loopback,Loopback\n"},
                            {"Prohibit.csv", "Value\nstring\nbadword\n"}},
                           password);
  if (!localize) return localize.error();
  data.localizeArchive = std::move(localize).value();
  data.now = engine::DateTime::from_fields(2030, 1, 1, 9, 0, 0).value_or(engine::DateTime());
  return data;
}

engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable) {
  return MakeStartupData(rowsPerLargeTable, BalanceConfig::ArchivePassword());
}

Reply GateInitReply(const StartupData& data, const std::string& selfUrl) {
  const std::string now = "\"" + data.now.to_iso() + "\"";
  return Reply(200, Ok("\"now\":" + now + ",\"protocolver\":" + std::to_string(data.protocolVersion) +
                       ",\"randomguestid\":true,\"zone\":\"ASIA2\",\"privacyurl\":\"" + selfUrl +
                       "/privacy\",\"termsurl\":\"" + selfUrl + "/terms\",\"customerurl\":\"" +
                       selfUrl + "/customer\",\"marketurl\":\"" + selfUrl +
                       "/market\",\"bundleurl\":\"" + selfUrl + "/bundles\""));
}

Reply LoginReply(const StartupData& data) {
  const std::string table = "\"table\":\"" + data.balanceDigest + "\"";
  const std::string now = "\"" + data.now.to_iso() + "\"";
  return Reply(200,
               Ok("\"token\":\"" + data.token + "\",\"now\":" + now +
                  ",\"chatip\":\"127.0.0.1:0\",\"currency\":{\"gold\":10000,\"star\":500},"
                  "\"lastidle\":" + now + ",\"heroslot\":50,\"language\":\"EN\","
                  "\"basic\":{\"playerid\":1,\"nickname\":\"Loopback\",\"level\":5,"
                  "\"profileids\":\"1;1;1\",\"campaign\":\"1-1\",\"hcampaign\":\"1-1\"},"
                  "\"towerfloors\":[0,0,0,0,0],\"tutorial\":" + std::to_string(data.tutorial) + "," + table),
               {{"ResAccountLogin_Normal", "1"}});
}

void ServeStartupData(LoopbackGameServer& game, const StartupData& data,
                      const std::string& selfUrl) {
  using engine::testing::LoopbackServer;
  game.set_table_digest(data.balanceDigest);
  const std::string table = "\"table\":\"" + data.balanceDigest + "\"";
  const std::string now = "\"" + data.now.to_iso() + "\"";
  game.answer(Area::Gate, Action::Zone, Reply(200, Ok("\"zone\":\"ASIA2\"")));
  game.answer(Area::Gate, Action::Init, GateInitReply(data, selfUrl));
  // The archive and its raw digest; one byte when the client already holds this archive.
  const std::array<uint8_t, 16> md5 = engine::crypto::md5(data.balanceArchive);
  const std::string full = data.balanceArchive + std::string(md5.begin(), md5.end());
  const std::string digest = data.balanceDigest;
  game.http().route("GET", "/Balance/Data",
                    [full, digest](const LoopbackServer::Received& got) {
                      return Md5Field(got.query) == digest ? Reply(200, std::string(1, '\0'))
                                                           : Reply(200, full);
                    });
  game.answer(Area::Balance, Action::Localize, Reply(200, data.localizeArchive));
  // The bundle server: the gate reply's bundle address is this server's "/bundles".
  game.http().route("GET", "/bundles/manifest.txt", Reply(200, data.bundleManifest));
  for (const SampleBundle& b : data.bundles) game.http().route("GET", "/bundles/" + b.name, Reply(200, b.bytes));
  game.answer(Area::Account, Action::Login, LoginReply(data));
  // Heroes, equipment and items named by the generated tables' first ids.
  game.answer(Area::Account, Action::First,
              Reply(200, Ok(table +
                            ",\"currency\":{\"gold\":10000,\"star\":500},"
                            "\"items\":[{\"tableid\":1,\"count\":5},{\"tableid\":2,\"count\":1}],"
                            "\"equiplist\":[{\"equipid\":1,\"tableid\":1,\"lv\":1}],"
                            "\"herolist\":[{\"heroid\":1,\"tableid\":1,\"grade\":1,\"level\":1,"
                            "\"signature\":-1},{\"heroid\":2,\"tableid\":2,\"grade\":1,"
                            "\"level\":1,\"signature\":-1}],"
                            "\"statbonus\":{\"traininglv\":0},\"rungameamounts\":[0,0,0,0],"
                            "\"highestcp\":0,\"fastidle\":3")));
  game.answer(Area::Account, Action::UpdateAttend, Reply(200, Ok(table + ",\"attends\":[],\"attendrewards\":[]")));
  game.answer(Area::Account, Action::New, Reply(200, Ok("\"newmail\":true")));
  game.answer(Area::Account, Action::Notice, Reply(200, Ok(table + ",\"notices\":[]")));
  game.answer(Area::Account, Action::PreviewIdle,
              Reply(200, Ok(table + ",\"gain\":{\"currency\":{\"gold\":120}}")));
  game.answer(Area::Account, Action::Idle,
              Reply(200, Ok(table + ",\"lastidle\":" + now + ",\"fastidle\":2,"
                            "\"currency\":{\"gold\":10120,\"star\":500},"
                            "\"gain\":{\"currency\":{\"gold\":120}}")));
}

}  // namespace gametest
