/*
 * Prepares the house screen for tests: tables, the prefab bundle, an account with furniture and
 * the lobby from which the house is entered. SetUp builds these in order, Open then clicks the
 * house and waits for the popup, and the search helpers look through the popup's layers, the sent
 * requests and the grid. A derived test adds its own table rows and supplies the account's pieces
 * before the lobby is shown. Several hooks are static and outlive a test, so TearDown takes them
 * back before the next one starts.
 */
#include "screens/housing/HousingViewTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/housing/HousingFixture.h"
#include "content/quest/UnlockManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/driver.h"
#include "net/protocol/AccountRecords.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingScreens.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/DecodeJson.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/UIScreenEffect.h"

namespace housingview {

// Builds the condition for entering the house as a chain of ids: the content names a quest group,
// the group names a quest, and the quest names the battle to clear. The ids have to match letter
// for letter, or the chain breaks.
void AddHousingUnlockRows(TableData::TableGroup& g) {
  // Index and stage number are equal, so battle 5 is stage "1-5"; the rows go up to 8 to cover the
  // progress "1-7" that SetUp sets.
  for (int32_t s = 1; s <= 8; ++s) {
    auto row = registrytest::AddRow(g.StageTable);
    row->Index = s;
    row->ChapterID = 1;
    row->StageID = s;
    row->MappiontName = "1-" + std::to_string(s);
  }
  auto unlock = registrytest::AddRow(g.ContentUnlockTable);
  unlock->Index = 1;
  unlock->ContentId = "Housing";
  unlock->QuestGroupId = "QG_House";
  auto step = registrytest::AddRow(g.QuestGroupTable);
  step->Index = 1;
  step->TYPE = "StageClear";
  step->QuestGroupID = "QG_House";
  step->QuestID = "S5";
  auto clear = registrytest::AddRow(g.QuestStageClearTable);
  clear->QuestID = "S5";
  // Stage 5 lies before the progress of "1-7", so the house is open in these tests.
  clear->BattleID = 5;
}

namespace {

// Adds to the shared housing rows what the view needs to draw: pieces for the layers, floor and
// wall patterns, walking heroes and one hero's voice.
void AddViewRows(TableData::TableGroup& g) {
  housingtest::AddHousingRows(g);
  struct F {
    int32_t id;
    const char* prefab;
    const char* layer;
    bool wallGround;
  };
  // Three footprints over three layer types; 1004 and 1005 are both wall pieces but differ in the
  // wall-ground flag.
  for (const F& f : {F{1001, "Base2x2", "FURNITURE", false}, F{1002, "Base1x1", "FURNITURE", false},
                     F{1003, "Base2x2", "CARPET", false}, F{1004, "Base1x2", "WALL", true},
                     F{1005, "Base1x1", "WALL", false}}) {
    auto row = registrytest::AddRow(g.FurnitureTable);
    row->FurnitureID = f.id;
    row->FurniturePrefab = f.prefab;
    row->FurnitureLayerType = f.layer;
    row->Furniture_Use_WallGroud = f.wallGround;
    row->FurnitureType = "Furniture";
    row->FurnitureImage = "Furniture" + std::to_string(f.id);
    row->Furniture_Grade = "A";
  }
  // A tile finds its pictures in two steps: its TileWallTypeID names a pattern row, and that row
  // holds the image names. The base entry refers to the tile by its id, written as text.
  auto tile = registrytest::AddRow(g.FurnitureTable);
  tile->FurnitureID = 600;
  tile->FurnitureType = "Tile";
  tile->TileWallTypeID = "P1";
  auto pattern = registrytest::AddRow(g.HousingFloorPatternTable);
  pattern->PatternID = "P1";
  pattern->Pattern = "CHECK";
  pattern->Image = "TileA,TileB";
  pattern->StairImage = "Stair1";
  auto base = registrytest::AddRow(g.HousingTable);
  base->Name = "Housing.Base.Tile";
  base->Value = "600";
  // A second floor tile (603, one picture "TileC", the staircase "Stair2"), the base wallpaper
  // 601 ("WallA,WallB") and a second wallpaper 602 ("WallC,WallD").
  struct P {
    int32_t id;
    const char* type;
    const char* pattern;
    const char* kind;
    const char* image;
    const char* stair;
  };
  // The type is spelled "Wallpaper" in one row and "WALLPAPER" in the other, so the code under
  // test has to accept both.
  for (const P& p : {P{603, "TILE", "P2", "ONE", "TileC", "Stair2"},
                     P{601, "Wallpaper", "W1", "ONE", "WallA,WallB", ""},
                     P{602, "WALLPAPER", "W2", "ONE", "WallC,WallD", ""}}) {
    auto row = registrytest::AddRow(g.FurnitureTable);
    row->FurnitureID = p.id;
    row->FurnitureType = p.type;
    row->TileWallTypeID = p.pattern;
    auto look = registrytest::AddRow(g.HousingFloorPatternTable);
    look->PatternID = p.pattern;
    look->Pattern = p.kind;
    look->Image = p.image;
    look->StairImage = p.stair;
  }
  auto baseWall = registrytest::AddRow(g.HousingTable);
  baseWall->Name = "Housing.Base.Wall";
  baseWall->Value = "601";
  // The heroes walk in the housing skeleton: hero 7's unit row of the housing tables and those of
  // heroes 8 to 10.
  for (auto& unit : g.UnitBaseTable->List) {
    if (!unit || unit->ID != 7) continue;
    // The row is copied and the list entry replaced, so the object that the shared rows created
    // stays unchanged for anyone else holding it.
    auto walking = std::make_shared<TableData::TableData_Unitbase>(*unit);
    walking->SkeletonDataName = kWalkerSkeleton;
    unit = walking;
  }
  for (int32_t id : {8, 9, 10}) {
    auto unit = registrytest::AddRow(g.UnitBaseTable);
    // Index and ID are set alike, so a lookup by either one finds the hero.
    unit->Index = unit->ID = id;
    unit->Enable = true;
    unit->UnitType = "HERO";
    unit->SkeletonDataName = kWalkerSkeleton;
  }
  // Hero 7 says one line whatever voice kind is drawn; hero 8 has none.
  for (const char* key : {"GET", "ULT", "DEATH", "ENTRY", "GREETING"}) {
    auto voice = registrytest::AddRow(g.VoiceTable);
    voice->UnitID = 7;
    voice->Key = key;
    voice->Valuse = "hero7_line";
  }
  AddHousingUnlockRows(g);
}

// A figure with the animations the walkers play.
std::unique_ptr<engine::anim::SkeletonDataAsset> WalkerSkeleton() {
  // One root bone and no pictures are enough, since the walkers need the two animation names and
  // their durations.
  auto parsed = engine::anim::parse_skeleton(R"({"name": "housing_walker",
      "bones": [{"name": "root"}], "skins": [{"name": "default"}],
      "animations": [{"name": "idle_unarmed", "duration": 1},
                     {"name": "run_unarmed", "duration": 0.5}]})");
  EXPECT_TRUE(parsed.ok());
  return std::make_unique<engine::anim::SkeletonDataAsset>(
      kWalkerSkeleton, std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value()));
}

}  // namespace

// The order matters: tables before the login data, the bundle on disk before the object pool
// starts, and the account's pieces before the lobby is shown.
void HousingViewTest::SetUp() {
  LobbyServerTest::SetUp();
  temp_.emplace();
  // The test's own rows come last, so they can build on or change those already added.
  StartLobby([this](TableData::TableGroup& g) {
    AddViewRows(g);
    AddRows(g);
  });
  // The fixture keeps ownership, and the animation data gets a wrapper around the raw pointer.
  // That entry therefore has to be erased before the skeleton is freed.
  walkerSkeleton_ = WalkerSkeleton();
  GameDataManager& data = *GameDataManager::Instance();
  // The animation data may exist already; it is created only when missing, so that other entries
  // are kept.
  if (!data.SkeletalAnim) data.SkeletalAnim = std::make_shared<SkeletalAnimData>();
  data.SkeletalAnim->data.insert_or_assign(kWalkerSkeleton,
                                           SkeletonDataAsset(walkerSkeleton_.get()));
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  PopupTemplates::RegisterCommonPopups();
  AccountManager::Instance()->UpdateCampaign(0, "1-7");
  // The red dots ask the real unlock rules, so the chain of rows above decides here too.
  RedDotSources::IsUnlockContent = [](ContentType c) {
    return UnlockManager::Instance()->IsUnlockContent(c);
  };
  RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  HousingScreens::InstallHooks();
  HousingPopup::Register();
  // The sample's housing bundle, as the client ships it.
  std::vector<engine::BundleFile> entries;
  // Packs the sample's prefabs into one bundle in the temporary folder, so the screen is loaded by
  // the usual bundle path.
  for (const std::string& name : SampleBundleNames()) {
    // The inner parentheses build a std::string first, which is needed if the folder is a plain
    // character pointer. Binary mode keeps the bytes as they are.
    std::ifstream in(kSampleBundle + ("/" + name + ".prefab"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    entries.push_back({name, "template", "prefab", bytes.str()});
  }
  // The file name comes from the bundle manager itself, so the later lookup finds the same file.
  const auto path =
      temp_->paths().shipped / "AssetBundle" /
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Housing, {"prefab"});
  ASSERT_TRUE(engine::pack_bundle(path, entries).ok());
  ObjectPoolManager::Instance()->Init();
  // Pieces returns bare JSON members without outer braces or a trailing comma, because it is
  // placed inside this object.
  Housing().SetData(testsupport::Decode<ServerProtocol::ResAccountFirst>(
      "{\"result\":0,\"housingopenfloor\":3," + Pieces() + "}"));
  lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
}

// Clears the hooks that SetUp set or had installed. The wallet is not among them and is cleared in
// TearDown.
void TakeBackHousingHooks() {
  RedDotSources::IsUnlockContent = nullptr;
  LobbySources::HousingEnter = nullptr;
  LobbySources::OpenHousingPopup = nullptr;
  HousingHooks::PlayExitVisitSound = HousingHooks::ReturnToOwnHouse = nullptr;
  HousingHooks::CloseHousingPopup = nullptr;
}

// Hooks go first, then the skeleton's table entry, then the world; the skeleton itself and the
// temporary folder are released last, after whatever may still use them has been torn down.
void HousingViewTest::TearDown() {
  RewardEnvironment::Wallet = nullptr;
  TakeBackHousingHooks();
  // Asks for an existing instance and checks it, since SetUp may have stopped before the data was
  // there.
  if (GameDataManager* data = GameDataManager::ExistingInstance(); data && data->SkeletalAnim)
    data->SkeletalAnim->data.erase(kWalkerSkeleton);
  LobbyServerTest::TearDown();
  walkerSkeleton_.reset();
  temp_.reset();
}

// A directory is listed in no fixed order, so the names are sorted to give the same bundle on
// every run. They come without the extension, which SetUp adds again.
std::vector<std::string> SampleBundleNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSampleBundle)) {
    if (entry.path().extension() == ".prefab") names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

// Enters the house as a player does, by a click in the lobby, with the reply to the enter request
// prepared beforehand. Returns null when the click fails or no popup is found, so callers should
// assert the result.
HousingPopup* HousingViewTest::Open() {
  Answer(gametest::Area::Housing, gametest::Action::Enter, R"("todaylikerecv":0,"acclikerecv":0)");
  if (!engine::ui::driver::click(kHouse)) return nullptr;
  Done();
  Wipe();
  // The wipe takes the touches until it has faded out.
  world().run_until([] { return !UIScreenEffectManager::Instance()->IsPlayingEffect(); }, 5000);
  popup = GuiManager::Instance()->Find<HousingPopup>();
  return popup;
}

// Looks at direct children only and leaves out those hidden by themselves or by a parent. A null
// layer gives an empty list.
std::vector<HousingObjectBase*> HousingViewTest::PiecesUnder(engine::SceneObject* layer) const {
  std::vector<HousingObjectBase*> out;
  if (!layer) return out;
  for (engine::SceneObject* child : layer->children()) {
    if (!child->active_in_hierarchy()) continue;
    if (auto* piece = child->get_component<HousingObjectBase>()) out.push_back(piece);
  }
  return out;
}

// Searches four layers in a fixed order and returns the first visible piece with that id. Null
// means that the house isn't open or the piece isn't shown, for example because it is stored away.
HousingObjectBase* HousingViewTest::PieceOf(int32_t housingObjId) const {
  const HousingField* field = popup ? popup->m_mainField.get() : nullptr;
  if (!field) return nullptr;
  // Pointers to the layer members are listed, so the references themselves aren't copied.
  for (const auto* layer :
       {&field->m_sortLayer, &field->m_backLayer, &field->m_wallParent, &field->m_mostFront}) {
    for (HousingObjectBase* piece : PiecesUnder(layer->get())) {
      if (piece->GetObjectId() == housingObjId) return piece;
    }
  }
  return nullptr;
}

// Values are returned as text in sending order, so a repeated request shows up as a repeated
// value.
std::vector<std::string> HousingViewTest::SentValues(const std::string& path,
                                                     const std::string& key) const {
  std::vector<std::string> out;
  for (const auto& r : game_.requests()) {
    if (r.path != path) continue;
    for (const auto& [k, v] : r.fields) {
      if (k == key) out.push_back(v);
    }
  }
  return out;
}

engine::SceneObject* HousingViewTest::SpaceAt(DefineHousing::LAYER layer,
                                              DefineHousing::Point point) {
  HousingGridSpace* space = Housing().FindSpace(static_cast<int32_t>(layer), point);
  // The cast of a null pointer gives null, so a missing space and a space of another kind both end
  // in a null result.
  auto* tile = dynamic_cast<HousingTileSpace*>(space);
  return tile ? &tile->object() : nullptr;
}

}  // namespace housingview
