/*
 * Prepares a logged-in player, maze tables, skeletons and a particle bundle, so that the maze
 * window can be opened and played against scripted server answers. A test calls Enter to load a
 * board state, Open to show the window, and AnswerDice before each tap on a die; Run then advances
 * the frames in which the board moves. Landings, lobby returns and requests are recorded for
 * checking. Much of the state lives in singletons and static hooks, which SetUp resets or fills
 * and TearDown releases.
 */
#include "MazeBoardFixture.h"

namespace mazeboardtest {

MazeBoardTest::MazeBoardTest() = default;
MazeBoardTest::~MazeBoardTest() = default;

// Tables come before the login and the window, and the temporary directory before Particles, which
// writes into it. A fatal failure here, also one inside Tables, makes the test framework skip the
// test body but still run TearDown.
void MazeBoardTest::SetUp() {
  NetTest::SetUp();
  // The board's timings are read in frames of 1/60 s.
  time_->set_step(1.0 / 60.0);
  temp_.emplace();
  Tables();
  contenttest::LogIn(game_);
  AccountManager::Instance()->SetUserDataInfo(testsupport::Decode<
                                              ServerProtocol::ResAccountLogin_Normal>(
      R"({"result":0,"token":")" + std::string(nettest::kToken) +
      R"(","now":"2024-03-04T12:00:00","currency":{"gold":500,"star":100},"basic":{"playerid":7,"profileids":"100;1;1"}})"));
  engine::ui::InputSim::reset();
  engine::tween::init();
  GuiManager::Instance();
  GuiManager::ClearAll();
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  PopupTemplates::RegisterCommonPopups();
  MazeWindow::Register();
  testsupport::PrepareUiSounds();
  // The base time lies 30 seconds before the `now` of the login answer above.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-04T11:59:30"));
  // The maze data is static, so without this a board from an earlier test would still be there.
  DataStorage::DATA_MAZE::Reset();
  // The manager as the login starts it: it hears the board's landings.
  ASSERT_TRUE(MazeManager::Instance()->Initialize());
  Skeletons();
  Particles();
  // The hooks read `scene` and `loading` at the time of each call, so a test can change them
  // midway; `lobby` counts the returns to the main scene.
  MazeSceneHooks::GotoMainScene = [this] { lobby++; };
  MazeSceneHooks::CurrentSceneName = [this] { return scene; };
  MazeSceneHooks::IsLoading = [this] { return loading; };
  joined = MazeManager::OnJoinTile.add([this](int32_t i) { joins.push_back(i); });
}

// The hooks and the join handler capture this fixture, so they must go before it does. Only the
// handler added in SetUp is removed from OnJoinTile; other listeners stay. The temporary directory
// is released last, after the base teardown.
void MazeBoardTest::TearDown() {
  MazeManager::OnJoinTile.remove(joined);
  MazeSceneHooks::GotoMainScene = nullptr;
  MazeSceneHooks::CurrentSceneName = nullptr;
  MazeSceneHooks::IsLoading = nullptr;
  GuiManager::ClearAll();
  NetTest::TearDown();
  temp_.reset();
}

void MazeBoardTest::Tables() {
  auto group = registrytest::MakeMinimalGroup();
  AddCourses(*group);
  // The list hands out const rows, so the minimal group's own row is edited in place, before Init
  // loads the group. The heal item 101 is the potion row added further down.
  auto basic = group->SystemBasicTable->List.front();
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeResetTime = 72;
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeDecideMove = "CURRENCY,star,30";
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeHealItem = 101;
  const_cast<TableData::TableData_Systembasic&>(*basic).MazeHealItemLv = 20;
  // The skeleton names match the assets made in Skeletons, and the skin "red" exists in each of
  // them. Unit 300 is the only monster.
  for (auto [id, skeleton, grade] :
       {std::tuple{100, "knight", 3}, std::tuple{200, "slime", 1}, std::tuple{300, "ogre", 3}}) {
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = unit->Index = id;
    unit->UnitType = id == 300 ? "MONSTER" : "HERO";
    unit->Enable = true;
    unit->SkeletonDataName = skeleton;
    unit->SkeletonSkinName = "red";
    unit->INITGrade = grade;
  }
  // Floor 3's middle boss: its shown power and the levels shown per enemy position.
  auto battle = registrytest::AddRow(group->MazeBattleTable);
  battle->Index = 1;
  battle->Floor = 3;
  battle->Type = "SEMI";
  battle->View_Cp = 10000;
  battle->ViewEnemyN_LV = {31, 32, 33, 34, 35};
  battle->Reward = "CURRENCY,gold,1000,CURRENCY,hero_exp,200";
  auto boss = registrytest::AddRow(group->MazeBattleTable);
  boss->Index = 2;
  boss->Floor = 3;
  boss->Type = "BOSS";
  boss->ViewEnemyN_LV = {41, 42, 43, 44, 45};
  boss->Reward = "CURRENCY,star,40";
  // An exchange event whose clearing of floor 3 grants 4 royal pass points.
  auto exchange = registrytest::AddRow(group->EventTable);
  exchange->EventID = 106;
  exchange->TypeEventID = 6;
  exchange->EventType = "EXCHANGE";
  auto floorReward = registrytest::AddRow(group->EventCurrencyLocalTable);
  floorReward->index = 1;
  floorReward->Type = "Exchange";
  // Refers to the event's TypeEventID, 6, not to its EventID, 106.
  floorReward->EventID = 6;
  floorReward->Trigger = "MAZE_CLEAR;3F";
  floorReward->Reward = "RESETPOINT,royalexp,4";
  auto potion = registrytest::AddRow(group->ItemTable);
  potion->Index = 101;
  potion->UISmallIcon = "Potion_S";
  ASSERT_TRUE(TableManager::Init(group).ok());
}

// The clips and skins are the bare minimum of names with durations; no artwork is involved. The
// die's skeleton stays in `dieData` and is not put in the shared cache.
void MazeBoardTest::Skeletons() {
  const std::string figure = R"({"name": "figure", "bones": [{"name": "root"}],
      "skins": [{"name": "default"}, {"name": "red"}],
      "animations": [{"name": "idle", "duration": 1}, {"name": "run", "duration": 0.5},
                     {"name": "win", "duration": 1.5}, {"name": "atk_01", "duration": 0.5},
                     {"name": "atk_02", "duration": 0.5}, {"name": "cc_stun", "duration": 1},
                     {"name": "cc_terror", "duration": 1}]})";
  // The die: a skin per face, "root" with its two events, bones "body" and "effect".
  const std::string die = R"({"name": "die",
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 30},
                {"name": "effect", "parent": "root", "x": 20}],
      "skins": [{"name": "default"}, {"name": "01"}, {"name": "02"}, {"name": "03"},
                {"name": "04"}, {"name": "05"}, {"name": "06"}],
      "animations": [{"name": "root", "duration": 2.5,
                      "events": [{"name": "effect_01", "time": 0.25},
                                 {"name": "effect_02", "time": 1.0}]}]})";
  auto cache = std::make_shared<SkeletalAnimData>();
  for (const char* name : {"knight", "slime", "ogre", "fight_SkeletonData"}) {
    // `assets_` owns the assets while the cache is given plain pointers to them, so `assets_` has
    // to live as long as the cache is used. Growth of the vector moves only the owning pointers,
    // not the assets.
    assets_.push_back(
        std::make_unique<engine::anim::SkeletonDataAsset>(name, ParseSkeleton(figure)));
    // Keys are lower case: "fight_SkeletonData" is stored as "fight_skeletondata".
    cache->data.insert_or_assign(engine::to_lower_ascii(name),
                                 SkeletonDataAsset(assets_.back().get()));
  }
  dieData = ParseSkeleton(die);
  GameDataManager::Instance()->SkeletalAnim = cache;
}

// Packs six effects, all from the same builder, into the bundle path computed for the UI particle
// prefabs. The pool is initialised only after the bundle has been written.
void MazeBoardTest::Particles() {
  const auto path =
      temp_->paths().shipped / "AssetBundle" /
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_Particle_UI, {"prefab"});
  std::vector<engine::BundleFile> entries;
  for (const char* name : {"maze_Square_yellow", "maze_Square_green", "maze_push_yellow",
                           "maze_push_green", "maze_dice_01", "maze_dice_02"})
    entries.push_back({name, "template", "prefab", kParticleBuilder});
  ASSERT_TRUE(engine::pack_bundle(path, entries).ok());
  ObjectPoolManager::Instance()->Init();
}

// `tiles`, `history` and `members` are raw JSON; `members` goes beside the maze object, not inside
// it. An empty "dicevalues" list is added unless `members` mentions that name: with no members the
// answer ends in "dicevalues":[], while "dicevalues":[3] is passed through alone. The answer is
// queued before the request is sent.
void MazeBoardTest::Enter(int32_t pos, bool done, const std::string& tiles, int32_t course,
                          const std::string& history, const std::string& members) {
  Answer(Area::Maze, Action::Enter,
         R"("maze":{"step":3,"courseid":)" + std::to_string(course) + R"(,"tileids":)" + tiles +
             R"(,"pos":)" + std::to_string(pos) + R"(,"tiledone":)" + (done ? "true" : "false") +
             R"(,"history":)" + history + "}" +
             (members.find("dicevalues") == std::string::npos ? ",\"dicevalues\":[]" : "") +
             (members.empty() ? "" : ",") + members);
  MazeManager::Instance()->Send_RequestMazeEnter(nullptr);
  Done();
}

// Keeps the window in `window`, which Tile and the tap helper use. One frame always runs; settling
// adds 0.15 s, which is nine more. EXPECT is used because ASSERT cannot stand in a function that
// returns a value.
MazeWindow* MazeBoardTest::Open(bool settle) {
  window = GuiManager::Instance()->Show<MazeWindow>(GuiManager::ELayerType::Front, true);
  EXPECT_NE(window, nullptr);
  tick();
  if (settle) Run(0.15);
  return window;
}

// `kind` becomes the name of a header with the value 1, which marks the type of the answer.
// `members` needs at least one field, because a comma is always put before it.
void MazeBoardTest::AnswerDice(const char* kind, const std::string& members) {
  gametest::Reply reply(200, "{\"result\":0,\"table\":\"" + std::string(contenttest::kDigest) +
                                 "\"," + members + "}");
  reply.headers.emplace_back(kind, "1");
  game_.answer(Area::Maze, Action::Dice, reply);
}

// Starts on square 2 with a rolled 3, so the move ends on square 5, the position given in the
// answer. The two candidates are units 100 and 300 from Tables. The answer is queued before the
// click that triggers the request.
void MazeBoardTest::TapOntoTheMateSquare() {
  Enter(2, true, "[0,1,1,1,1,5,2,1,6,1,1,3,1,4,0]", 1, "[]", R"("dicevalues":[3])");
  Open();
  AnswerDice(
      "ResMazeDice_Mate",
      R"("dicevalue":3,"pos":5,"candidates":[{"tableid":100,"level":20,"grade":3},{"tableid":300,"level":20,"grade":3}])");
  ASSERT_TRUE(engine::ui::driver::click(&window->m_diceGroup->m_diceList[0]->object()));
  Done();
}

std::vector<std::string> MazeBoardTest::Paths() const {
  std::vector<std::string> out;
  for (const auto& r : game_.requests()) out.push_back(r.path);
  return out;
}

// Turns seconds into frames of the 1/60 s step, rounded to the nearest: 0.15 s gives 9.5 before
// truncation, so 9 frames.
void MazeBoardTest::Run(double seconds) { tick(static_cast<int>(seconds * 60.0 + 0.5)); }

// Needs a window from Open.
MazeTileObject* MazeBoardTest::Tile(int32_t i) const { return window->TileAt(i); }

engine::Vec3 MazeBoardTest::At(const engine::SceneObject* o) {
  return o->transform().local_position();
}

// Compares each axis on its own and strictly, so a difference of exactly `eps` on one axis already
// fails.
bool MazeBoardTest::Near(engine::Vec3 a, engine::Vec3 b, float eps) {
  return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

// `index` runs on across courses, from 1 to 4, while MazeID groups the rows. Course 1 adds up to 5
// + 5 + 5 = 15, the number of tiles listed in TapOntoTheMateSquare; course 2 has one stretch of 4.
void AddCourses(TableData::TableGroup& group) {
  int32_t index = 0;
  for (auto [id, type, count] : {std::tuple{1, "UP", 5}, std::tuple{1, "RIGHT", 5},
                                 std::tuple{1, "DOWN", 5}, std::tuple{2, "RIGHT", 4}}) {
    auto row = registrytest::AddRow(group.MazeCourseTable);
    row->index = ++index;
    row->MazeID = id;
    row->CourseType = type;
    row->CourseCount = count;
  }
}

// Every call parses afresh, so the figures made from the same text share no data.
std::shared_ptr<engine::anim::SkeletonData> ParseSkeleton(const std::string& json) {
  auto parsed = engine::anim::parse_skeleton(json);
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

}  // namespace mazeboardtest
