/*
 * Builds the world the race screen tests run in and gives them helpers to drive it. SetUp lays
 * things down in dependency order: the temporary folder and the request base, then table rows,
 * login, skeletons, sounds and popup registration, and last the packed prefab bundle that the
 * object pools start from. Much of this lives in process-wide singletons and statics, which
 * TearDown clears so the next test starts afresh. The remaining helpers write reply bodies as JSON
 * text, hand them to Answer before the request goes out, and run frames until a popup reaches a
 * given state.
 */
#include "RaceScreenFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "battle/presentation/AudioTheme.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/input.h"
#include "model/DefineAudio.h"
#include "net/GameServer.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/minigames/race/RacePastPopup.h"
#include "screens/minigames/race/RaceResultPopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/TableManager.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/windows/UIScreenEffect.h"

namespace racescreentest {

namespace {

// ZK_SAMPLE_DIR is a macro the build must define as a string.
const std::string kRaceSample = std::string(ZK_SAMPLE_DIR) + "/Bundles/prefabs/ui/race";

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string rather
// than an error, so a wrong path shows up only in whatever consumes the text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Uses EXPECT because gtest's ASSERT macros need a void function; a bad skeleton fails the test
// but still returns null to the caller.
std::shared_ptr<const engine::anim::SkeletonData> ParseSkeleton(const std::string& text) {
  auto parsed = engine::anim::parse_skeleton(text);
  EXPECT_TRUE(parsed.ok());
  return parsed.ok() ? std::make_shared<const engine::anim::SkeletonData>(std::move(*parsed))
                     : nullptr;
}

// A hero with the race's clips and the result's fall.
std::shared_ptr<const engine::anim::SkeletonData> RunnerSkeleton(const std::string& name) {
  // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The clip
  // names have to cover the AnimType values of the tile rows in SetUp.
  return ParseSkeleton(
      R"({"name":")" + name +
      R"(","bones":[{"name":"root"}],)"
      R"("skins":[{"name":"default","attachments":[]}],"animations":[)"
      R"({"name":"idle_unarmed","duration":1},{"name":"run_unarmed","duration":0.4},)"
      R"({"name":"win","duration":1},{"name":"lose","duration":0.5},)"
      R"({"name":"cc_fall","duration":0.5},)"
      R"({"name":"cc_stun_unarmed","duration":0.3},)"
      R"({"name":"cc_terror_unarmed","duration":0.3},)"
      R"({"name":"jump_unarmed","duration":0.3}]})");
}

struct Hero {
  int32_t id, grade;
  bool enable;
};
// The runners' heroes 1, 10, 20 and 30; 40 and 50 may cheer; 60 (grade 1) and 70 (disabled)
// never do.
constexpr Hero kHeroes[] = {{1, 3, true},  {10, 3, true}, {20, 3, true}, {30, 3, true},
                            {40, 2, true}, {50, 4, true}, {60, 1, true}, {70, 3, false}};

}  // namespace

// Initialised at program start by a call to Record, so initialisers at namespace scope in other
// source files must not read it; test bodies may.
const std::string kTwoTracks =
    Record(R"("0":10,"1":0)", R"("0":[2,1,1,1,3],"1":[2,1,1,1,3])", "1,0", R"("0":[1],"1":[1])");

std::string Record(const std::string& units, const std::string& tiles, const std::string& rank,
                   const std::string& speeds) {
  // Yields a bare "raceinfo" member without enclosing braces, as AnswerEnter does with its fields.
  // Units, tiles and speeds are object members keyed by track, while rank is a plain list of
  // tracks, winner first.
  return R"("raceinfo":{"Unit":{)" + units + R"(},"Tile":{)" + tiles + R"(},"Speed":{)" + speeds +
         R"(},"Rank":[)" + rank + "]}";
}

std::string Blocks(const std::string& head, int32_t plain, bool finish) {
  // Blocks("2", 3) gives [2,1,1,1,3]. The head must hold at least one block, since everything
  // after it starts with a comma.
  std::string list = head;
  for (int32_t i = 0; i < plain; ++i) list += ",1";
  return "[" + list + (finish ? ",3]" : "]");
}

std::vector<std::string> RaceSampleNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kRaceSample))
    if (entry.path().extension() == ".prefab") names.push_back(entry.path().stem().string());
  // Directory iteration has no specified order; sorting makes the result the same on every
  // machine.
  std::ranges::sort(names);
  return names;
}

std::string ReadRaceSample(const std::string& name) {
  return ReadFile(kRaceSample + "/" + name + ".prefab");
}

void RaceScreenTest::SetUp() {
  // Created before the base's SetUp and dropped last in TearDown, so the folder outlives
  // everything that may use it.
  temp_.emplace();
  RequestTestOn::SetUp();
  auto group = registrytest::MakeMinimalGroup();
  // Race 10 is open on 2024-03-01 from 01:00 to midnight.
  GameServer::CurrentZone = ServerRegion::ASIA1;
  // With one race a day from 2024-02-21, race 10 falls nine days later, on 2024-03-01, as February
  // has 29 days that year. The 23 hours of OpenTerm fill the day from the break's end at 1:00. The
  // schedule keys end in the zone's name, so a test that switches CurrentZone finds no schedule.
  registrytest::AddConfigRows(*group, {{"Race.DefaultSpeed", "1000"},
                                       {"Race.AccelTerm", "3"},
                                       {"Race.MaxPlayer", "3"},
                                       {"Race.BlockInterval", "155"},
                                       {"Race.BreakTimeASIA1", "0:00~1:00"},
                                       {"Race.StartTimeASIA1", "2024-02-21"},
                                       {"Race.OpenTerm", "23"},
                                       {"Race.MaxRecord", "20"},
                                       {"VipShow", "1"}});
  struct Kind {
    const char* type;
    const char* sprite;
    const char* anim;
    int32_t offset;
    float beginTime, beginSpeed, finishTime, finishSpeed;
    const char* object;
    float percent;
    int32_t limit, interval;
  } kinds[] = {
      {"START", "Race_Start1", "run_unarmed", 0, 0, 0, 0, 0, "", 0, 0, 1},
      {"NORMAL", "Race_Normal1,Race_Normal2", "run_unarmed", 0, 0, 0, 0, 0, "", 50, 20, 1},
      {"FINISH", "Race_Finish1", "run_unarmed", 0, 0, 0, 0, 0, "", 0, 0, 1},
      {"ICE", "Race_Ice1", "cc_stun_unarmed", 0, 1, 0.5f, 2, 0, "Ice1,Ice2", 30, 3, 2},
      {"SCREAM", "Race_Scream1", "cc_terror_unarmed", -2, 0, 0, 2, 1.5f, "", 0, 0, 1},
      {"JUMP", "Race_Jump1", "jump_unarmed", 2, 0, 0, 0, 0, "", 0, 0, 1},
  };  // no row for FALL
  int32_t index = 1;
  // Index follows the order of the array from 1, so inserting a kind in the middle renumbers those
  // after it.
  for (const Kind& k : kinds) {
    auto row = registrytest::AddRow(group->RaceTileTable);
    row->Index = index++;
    row->TileType = k.type;
    row->TileSpriteName = k.sprite;
    row->AnimType = k.anim;
    row->StartOffset = k.offset;
    row->BeginTileTime = k.beginTime;
    row->BeginSpeedValue = k.beginSpeed;
    row->FinishTileTime = k.finishTime;
    row->FinishSpeedValue = k.finishSpeed;
    // Derived from the sprite list rather than stored in the array: ICE names Ice1 and Ice2, so
    // its row has objects enabled.
    row->EnableObject = k.object[0] != '\0';
    row->ObjectSpriteName = k.object;
    row->ObjectOffsetX = 10;
    row->ObjectOffsetY = 20;
    row->Percent = k.percent;
    row->Limit = k.limit;
    row->Interval = k.interval;
  }
  const struct {
    float speed, percent;
    int32_t limit;
  } accels[] = {{1.0f, 60, 2}, {1.2f, 40, 2}};
  index = 1;
  for (const auto& a : accels) {
    auto row = registrytest::AddRow(group->RaceAccelTable);
    row->Index = index++;
    row->Speed = a.speed;
    row->Percent = a.percent;
    row->Limit = a.limit;
  }
  // Four reward rows; race 10 takes row 1: 230, 220 and 210 gold.
  for (int32_t r = 0; r < 4; ++r) {
    auto row = registrytest::AddRow(group->RaceRewardTable);
    row->Reward_IDX = r + 1;
    // The row number counts from 0 here but Reward_IDX from 1: r = 1 is Reward_IDX 2, whose first
    // place pays 2 * 100 + 30 = 230 and third place 210.
    const auto gold = [r](int32_t place) {
      return "CURRENCY,GOLD," + std::to_string((r + 1) * 100 + 30 - 10 * place);
    };
    row->Race_Reward1 = gold(0);
    row->Race_Reward2 = gold(1);
    row->Race_Reward3 = gold(2);
  }
  // Heroes 60 and 70 get rows and skeletons too, so that leaving them out is up to the code under
  // test and not to absent data.
  for (const Hero& h : kHeroes) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = h.id;
    row->ID = h.id;
    row->UnitType = "HERO";
    row->Enable = h.enable;
    row->INITGrade = h.grade;
    row->SkeletonDataName = "hero" + std::to_string(h.id);
  }
  auto help = registrytest::AddRow(group->ContentHelpTable);
  help->Index = 1, help->ContentId = "Minigame", help->HelpId = "help_minigame";
  help->helponoff = true;
  // Kept in a fixture member so that a test can reach the row after SetUp.
  vip = registrytest::AddRow(group->VipTable);
  vip->VIPLevel = 1;
  vip->VIPLevelUpPoint = 100;
  // The rows are all in place before the group is handed over. A failed ASSERT here leaves SetUp
  // at once, and gtest then skips the test body but still runs TearDown.
  ASSERT_TRUE(TableManager::Init(group).ok());
  contenttest::LogIn(game_);
  time_->set_step(kStep);

  GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
  for (const Hero& h : kHeroes) {
    const std::string name = "hero" + std::to_string(h.id);
    // The fixture owns the assets and the animation table gets only raw pointers to them. Holding
    // them by unique_ptr keeps those addresses valid when the vector grows.
    skeletons.push_back(
        std::make_unique<engine::anim::SkeletonDataAsset>(name, RunnerSkeleton(name)));
    // The key must equal the SkeletonDataName written to the hero's UnitBaseTable row.
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(
        name, SkeletonDataAsset(skeletons.back().get()));
  }
  RaceGamePopup::StartSkeletonSource = [] {
    // Parsed on the first call and then shared by later tests in the same process; a failed parse
    // is remembered as null as well.
    static const auto data = ParseSkeleton(ReadFile(
        std::string(ZK_SAMPLE_DIR) + "/Bundles/arts/ui_01/RaceStart_SkeletonData.asset.skel"));
    return data;
  };

  engine::ui::InputSim::reset();
  GuiManager::Instance();
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  // The clear music's clip is named by the same constant that ClearMusicPlays counts.
  testsupport::PrepareUiSounds(
      {{TrackPlayType::BGM, testsupport::MakeClip("Race")},
       {TrackPlayType::BGM, testsupport::MakeClip(std::string(DefineAudio::BGM_STAGE_CLEAR))},
       {TrackPlayType::BGM, testsupport::MakeClip(DefineAudio::GetBGM())}});
  RaceGamePopup::Register();
  RaceSelectPopup::Register();
  RacePastPopup::Register();
  RaceResultPopup::Register();
  // The sample's race bundle, packed as the client ships it.
  std::vector<engine::BundleFile> prefabs;
  for (const std::string& name : RaceSampleNames())
    prefabs.push_back({name, "template", "prefab", ReadRaceSample(name)});
  // The bundle's file name comes from the same type that the pool manager is given below, and the
  // file must exist before its Init runs.
  ASSERT_TRUE(engine::pack_bundle(temp_->paths().shipped / "AssetBundle" /
                                      AssetBundleManager::GetBundleName(
                                          AssetBundleType::Prefab_UI_Race, {"prefab"}),
                                  prefabs)
                  .ok());
  ObjectPoolManager::Instance()->assetBundleTypeList = {AssetBundleType::Prefab_UI_Race};
  ObjectPoolManager::Instance()->Init();
  MainUserWindow::OpenedLog.clear();
  // Puts the manager at the open race without an enter reply, so View's default of race 9 is the
  // one just before it.
  race().nCurrentIndex = kOpenRace;
}

void RaceScreenTest::TearDown() {
  // The popups go first, while the skeletons and tables they may refer to still exist.
  GuiManager::ClearAll();
  RaceGamePopup::StartSkeletonSource = nullptr;
  GameServer::CurrentZone = ServerRegion::None;
  MainUserWindow::OpenedLog.clear();
  RequestTestOn::TearDown();
  ResourceManager::PoolRoot = nullptr;
  // The table holding raw pointers is dropped before the assets they point to.
  GameDataManager::Instance()->SkeletalAnim = nullptr;
  skeletons.clear();
  temp_.reset();
}

std::string RaceScreenTest::BoxText() {
  ConfirmPopup* box = Box();
  // Compares by message key, so tests do not depend on translated text. A box without a message
  // also gives "-".
  return box && box->m_ConfirmMessage ? box->m_ConfirmMessage->key : "-";
}

RaceGamePopup* RaceScreenTest::View(const std::string& record, int32_t vote, int32_t seq) {
  Answer(gametest::Area::Race, gametest::Action::View, record);
  RaceGamePopup* shown = nullptr;
  // The sequence goes first here, though View takes the vote first; both are int32_t, so a swap
  // would compile. The callback writes to a local by reference and therefore has to run within
  // Done, before View returns.
  race().Send_RaceView(seq, vote, [&shown](Shared<RunRaceResultData> data) {
    shown = gui().Show<RaceGamePopup>(GuiManager::ELayerType::Front, true);
    if (shown) shown->InitializeGame(data);
  });
  Done();
  // Does not stop the test, so callers must check for null before using the popup.
  EXPECT_NE(shown, nullptr);
  return shown;
}

void RaceScreenTest::UntilStart(RaceGamePopup& popup) {
  // At kStep this allows 200 * 0.02 = 4 seconds. The ASSERT below ends only this helper, not the
  // calling test.
  for (int i = 0; i < 200 && !popup.bIsGameStart; ++i) tick();
  ASSERT_TRUE(popup.bIsGameStart);
}

int RaceScreenTest::UntilComplete(RaceGamePopup& popup) {
  int frames = 0;
  // The cap of 2000 frames is 40 seconds at kStep and keeps a stuck race from hanging the run; on
  // reaching it, the count returned is 2000.
  for (; frames < 2000 && !popup.bIsGameComplete; ++frames) tick();
  EXPECT_TRUE(popup.bIsGameComplete);
  return frames;
}

void RaceScreenTest::AnswerEnter(int32_t seq,
                                 const std::vector<std::pair<int32_t, int32_t>>& runners,
                                 int32_t vote, int32_t previousVote, bool breakTime) {
  // Runners are joined in the order given, so a runner's position is its track. No runners leave
  // an empty list, as the break's replies use.
  std::string list;
  for (const auto& [unit, votes] : runners) {
    if (!list.empty()) list += ",";
    list +=
        R"({"tableid":)" + std::to_string(unit) + R"(,"votecnt":)" + std::to_string(votes) + "}";
  }
  // Only prepares the reply; the caller still has to send the enter request.
  Answer(gametest::Area::Race, gametest::Action::Enter,
         R"("curseq":)" + std::to_string(seq) + R"(,"votetrack":)" + std::to_string(vote) +
             R"(,"prevotetrack":)" + std::to_string(previousVote) + R"(,"outoftime":)" +
             (breakTime ? "true" : "false") + R"(,"runners":[)" + list + "]");
}

void RaceScreenTest::Advance(double seconds) {
  // The clock moves before the frame runs, so that frame already sees the new time. Fractions work
  // too: tests pass 0.5 to stay short of a one-second wait.
  time_->advance(seconds);
  tick();
}

int RaceScreenTest::ClearMusicPlays() {
  const std::vector<std::string> heard = testsupport::HeardClips();
  return static_cast<int>(
      std::count(heard.begin(), heard.end(), std::string(DefineAudio::BGM_STAGE_CLEAR)));
}

}  // namespace racescreentest
