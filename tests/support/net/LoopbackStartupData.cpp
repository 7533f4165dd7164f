#include "support/net/LoopbackStartupData.h"

#include <unistd.h>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AssetBundleManager.h"
#include "engine/assets/asset_bundle.h"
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

// The bytes of an engine bundle holding the files.
engine::Result<std::string> PackBytes(const std::string& stem,
                                      const std::vector<engine::BundleFile>& files) {
  const std::filesystem::path tmp = std::filesystem::temp_directory_path() /
                                    ("zk-sample-" + std::to_string(::getpid()) + "-" + stem + ".pak");
  if (auto packed = engine::pack_bundle(tmp, files); !packed) return packed.error();
  auto bytes = engine::fs::read_all(tmp);
  engine::fs::remove(tmp);
  return bytes;
}

engine::Result<std::vector<SampleBundle>> MakeSampleBundles() {
  std::vector<SampleBundle> bundles;
  const std::pair<AssetBundleType, const char*> kinds[] = {
      {AssetBundleType::GameBinData, "gamebin"},
      {AssetBundleType::Sfx_UI, "sfxui"},
      {AssetBundleType::Bgm, "bgm"},
  };
  for (const auto& [type, stem] : kinds) {
    auto bytes = PackBytes(stem, {{std::string("Sample_") + stem, "text", "txt", stem}});
    if (!bytes) return bytes.error();
    SampleBundle b;
    b.name = AssetBundleManager::GetBundleName(type, {});
    b.bytes = std::move(bytes).value();
    // The build hash names the bundle's contents (the packed bytes carry pack times), so two
    // server starts agree on it.
    b.hash = engine::crypto::to_hex(engine::crypto::md5(std::string("sample-") + stem + "-1"),
                                    engine::crypto::Case::Lower);
    bundles.push_back(std::move(b));
  }
  return bundles;
}

}  // namespace

std::string ManifestLine(const SampleBundle& bundle) {
  return bundle.name + "," + std::to_string(bundle.bytes.size()) + "," + bundle.hash;
}

engine::Result<void> ShipSampleBundles(const StartupData& data, const std::filesystem::path& shipped) {
  const std::filesystem::path folder = shipped / "AssetBundle";
  std::string manifest;
  for (size_t i = 0; i + 1 < data.bundles.size(); ++i) {
    const SampleBundle& b = data.bundles[i];
    if (auto written = engine::fs::write_all(folder / b.name, b.bytes); !written) return written.error();
    manifest += ManifestLine(b) + "\n";
  }
  return engine::fs::write_all(folder / "manifest.txt", manifest);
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
  auto bundles = MakeSampleBundles();
  if (!bundles) return bundles.error();
  data.bundles = std::move(bundles).value();
  for (const SampleBundle& b : data.bundles) data.bundleManifest += ManifestLine(b) + "\n";
  return data;
}

engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable) {
  return MakeStartupData(rowsPerLargeTable, BalanceConfig::ArchivePassword());
}

void ServeStartupData(LoopbackGameServer& game, const StartupData& data,
                      const std::string& selfUrl) {
  using engine::testing::LoopbackServer;
  game.set_table_digest(data.balanceDigest);
  const std::string table = "\"table\":\"" + data.balanceDigest + "\"";
  const std::string now = "\"" + data.now.to_iso() + "\"";
  game.answer(Area::Gate, Action::Zone, Reply(200, Ok("\"zone\":\"ASIA2\"")));
  game.answer(Area::Gate, Action::Init,
              Reply(200, Ok("\"now\":" + now + ",\"protocolver\":" +
                            std::to_string(ZKShare::Define::Ver::PROTOCOL_VERSION) +
                            ",\"randomguestid\":true,\"zone\":\"ASIA2\",\"privacyurl\":\"" +
                            selfUrl + "/privacy\",\"termsurl\":\"" + selfUrl +
                            "/terms\",\"customerurl\":\"" + selfUrl + "/customer\",\"marketurl\":\"" +
                            selfUrl + "/market\",\"bundleurl\":\"" + selfUrl + "/bundles\"")));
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
  game.answer(Area::Account, Action::Login,
              Reply(200,
                    Ok("\"token\":\"" + data.token + "\",\"now\":" + now +
                       ",\"chatip\":\"127.0.0.1:0\",\"currency\":{\"gold\":10000,\"star\":500},"
                       "\"lastidle\":" + now + ",\"heroslot\":50,\"language\":\"EN\","
                       "\"basic\":{\"playerid\":1,\"nickname\":\"Loopback\",\"level\":5,"
                       "\"profileids\":\"1;1;1\",\"campaign\":\"1-1\",\"hcampaign\":\"1-1\"},"
                       "\"towerfloors\":[0,0,0,0,0],\"tutorial\":" + std::to_string(data.tutorial) + "," + table),
                    {{"ResAccountLogin_Normal", "1"}}));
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
