#include "screens/housing/HousingViewTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/housing/HousingFixture.h"
#include "content/quest/UnlockManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/driver.h"
#include "net/protocol/AccountRecords.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingScreens.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/DecodeJson.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/UIScreenEffect.h"

namespace housingview {

void AddHousingUnlockRows(TableData::TableGroup& g) {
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
  clear->BattleID = 5;
}

namespace {

void AddViewRows(TableData::TableGroup& g) {
  housingtest::AddHousingRows(g);
  struct F {
    int32_t id;
    const char* prefab;
    const char* layer;
    bool wallGround;
  };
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
  // Hero 7 says one line whatever voice kind is drawn; hero 8 has none.
  for (const char* key : {"GET", "ULT", "DEATH", "ENTRY", "GREETING"}) {
    auto voice = registrytest::AddRow(g.VoiceTable);
    voice->UnitID = 7;
    voice->Key = key;
    voice->Valuse = "hero7_line";
  }
  AddHousingUnlockRows(g);
}

}  // namespace

void HousingViewTest::SetUp() {
  LobbyServerTest::SetUp();
  temp_.emplace();
  StartLobby(AddViewRows);
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  PopupTemplates::RegisterCommonPopups();
  AccountManager::Instance()->UpdateCampaign(0, "1-7");
  RedDotSources::IsUnlockContent = [](ContentType c) {
    return UnlockManager::Instance()->IsUnlockContent(c);
  };
  RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  HousingScreens::InstallHooks();
  HousingPopup::Register();
  // The sample's housing bundle, as the client ships it.
  std::vector<engine::BundleFile> entries;
  for (const std::string& name : SampleBundleNames()) {
    std::ifstream in(kSampleBundle + ("/" + name + ".prefab"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    entries.push_back({name, "template", "prefab", bytes.str()});
  }
  const auto path =
      temp_->paths().shipped / "AssetBundle" /
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Housing, {"prefab"});
  ASSERT_TRUE(engine::pack_bundle(path, entries).ok());
  ObjectPoolManager::Instance()->Init();
  Housing().SetData(testsupport::Decode<ServerProtocol::ResAccountFirst>(
      "{\"result\":0,\"housingopenfloor\":3," + Pieces() + "}"));
  lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
}

void TakeBackHousingHooks() {
  RedDotSources::IsUnlockContent = nullptr;
  LobbySources::HousingEnter = nullptr;
  LobbySources::OpenHousingPopup = nullptr;
  HousingHooks::PlayExitVisitSound = HousingHooks::ReturnToOwnHouse = nullptr;
  HousingHooks::CloseHousingPopup = nullptr;
}

void HousingViewTest::TearDown() {
  RewardEnvironment::Wallet = nullptr;
  TakeBackHousingHooks();
  LobbyServerTest::TearDown();
  temp_.reset();
}

std::vector<std::string> SampleBundleNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSampleBundle)) {
    if (entry.path().extension() == ".prefab") names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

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

std::vector<HousingObjectBase*> HousingViewTest::PiecesUnder(engine::SceneObject* layer) const {
  std::vector<HousingObjectBase*> out;
  if (!layer) return out;
  for (engine::SceneObject* child : layer->children()) {
    if (!child->active_in_hierarchy()) continue;
    if (auto* piece = child->get_component<HousingObjectBase>()) out.push_back(piece);
  }
  return out;
}

HousingObjectBase* HousingViewTest::PieceOf(int32_t housingObjId) const {
  const HousingField* field = popup ? popup->m_mainField.get() : nullptr;
  if (!field) return nullptr;
  for (const auto* layer :
       {&field->m_sortLayer, &field->m_backLayer, &field->m_wallParent, &field->m_mostFront}) {
    for (HousingObjectBase* piece : PiecesUnder(layer->get())) {
      if (piece->GetObjectId() == housingObjId) return piece;
    }
  }
  return nullptr;
}

engine::SceneObject* HousingViewTest::SpaceAt(DefineHousing::LAYER layer,
                                              DefineHousing::Point point) {
  HousingGridSpace* space = Housing().FindSpace(static_cast<int32_t>(layer), point);
  auto* tile = dynamic_cast<HousingTileSpace*>(space);
  return tile ? &tile->object() : nullptr;
}

}  // namespace housingview
