/*
 * Test setup in two stages: SetUp logs in and fills a table group in memory, then Start hands that
 * group to the table manager and installs the hooks, skeletons and popups. A derived test adds its
 * own rows to `group` between the two stages and opens a room after Start. The hooks are static
 * and several capture the fixture, so TearDown has to clear them before the object dies. The
 * wallet, the recording UIs and `broadcasts` are shared with those hooks, and a test reads them to
 * see what the screens did.
 */
#pragma once
// The attic and furniture rooms over the loopback game server: a logged-in player "Nick" with 20
// hero slots, 1000 STAR, the ticket items 9 and 11, grade-4 heroes 1401 (faction 1) and 1402
// (faction 2) and grade-3 hero 1301, the lucky hero's figure skeleton and the box skeletons with
// short "in", "idle" and opening animations; the rooms registered, the wipe ready, the reward
// popups recorded.

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/RecordingAccountUi.h"
#include "content/RequestFixture.h"
#include "content/gacha/AtticManager.h"
#include "content/items/ItemManager.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "screens/gacha/AtticBuyPopup.h"
#include "screens/gacha/AtticPopup.h"
#include "screens/gacha/FurnitureGachaPopup.h"
#include "screens/gacha/GachaCharacter.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace gachatest {

using Texts = std::vector<std::string>;

// Pastes both arguments into the JSON unescaped, so `animations` must be a comma-separated run of
// JSON objects. The single root bone, body slot and 2 by 2 attachment give every skeleton
// something to draw. A parse failure is recorded against the test and yields null.
inline std::shared_ptr<engine::anim::SkeletonData> Skeleton(const std::string& name,
                                                            const std::string& animations) {
  auto parsed = engine::anim::parse_skeleton(R"({"name": ")" + name + R"(",
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 2, "height": 2}]}],
      "animations": [)" + animations + "]}");
  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
  EXPECT_TRUE(parsed.ok());
  return parsed.ok() ? std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value())
                     : nullptr;
}

class AtticScreensTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  static constexpr int32_t kHero = 1401, kOtherHero = 1402, kGrade3 = 1301;

  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // The login reply is decoded from JSON and handed over directly. Its token is the constant
    // that the Buy test later expects among the request fields.
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":")" + std::string(nettest::kToken) +
            R"(","now":"2024-03-01T12:00:00","heroslot":20,"lastidle":"2024-03-01T10:00:00",)"
            R"("basic":{"playerid":7,"nickname":"Nick"}})"));
    group = registrytest::MakeMinimalGroup();
    struct Unit {
      int32_t id, faction, grade;
    };
    // Index counts rows and is separate from the ID: 1401 gets 1, 1402 gets 2 and 1301 gets 3.
    int32_t index = 1;
    for (const Unit& u : {Unit{kHero, 1, 4}, Unit{kOtherHero, 2, 4}, Unit{kGrade3, 1, 3}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = index++;
      row->ID = u.id;
      row->FactionID = u.faction;
      row->INITGrade = u.grade;
      row->Enable = true;
      row->UnitType = "HERO";
      row->Name = "unit_" + std::to_string(u.id);
      // All three heroes name the skeleton that Start registers under "lucky", so whichever is
      // chosen resolves to the same figure.
      row->SkeletonDataName = "lucky";
    }
    for (int32_t id : {9, 11}) {
      auto item = registrytest::AddRow(group->ItemTable);
      item->Index = id;
      item->Name = "item_" + std::to_string(id);
      item->UISmallIcon = "Ticket" + std::to_string(id);
    }
  }
  // Loads the tables built on `group` and everything the rooms need.
  void Start() {
    // A failed ASSERT here leaves Start early but does not end the test that called it.
    ASSERT_TRUE(TableManager::Init(group).ok());
    // Reads the member at each call, so a wallet swapped in by UpdateSAsset is seen at the next
    // query.
    RewardEnvironment::Wallet = [this] { return wallet; };
    // Replaces the pointer instead of copying into the old wallet, and ignores null. Read the
    // balance through `wallet`, not through a pointer kept from before a reply.
    RewardEnvironment::UpdateSAsset = [this](Shared<ZKShare::Define::SCurrency> c) {
      if (c) wallet = c;
    };
    // Start sets this balance, so a test that wants another one must assign it afterwards.
    wallet->star = 1000;
    RewardEnvironment::IsVaildItemAmount = [](int32_t id, int64_t amount) {
      return ItemManager::Instance()->IsVaildItemAmount(id, amount);
    };
    // Items in a server reply reach the ItemManager by the same call as Own. This is how a reply
    // with count 0 uses up the tickets.
    AccountRequestHooks::ImportItems = [](const SharedList<Shared<ZKShare::Define::SItem>>& items) {
      if (!items) return;
      for (const auto& item : *items) ItemManager::Instance()->ImportItem(item);
    };
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    accountUi = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi);
    AtticManager::Instance()->SetLuckyHeroId(0);

    // The registered asset is built from a raw pointer to this object, so the fixture keeps
    // ownership until the end of TearDown.
    lucky = std::make_unique<engine::anim::SkeletonDataAsset>(
        "lucky", Skeleton("lucky", R"({"name": "idle_unarmed", "duration": 1},
            {"name": "run_unarmed", "duration": 0.5}, {"name": "cc_sleep", "duration": 0.5},
            {"name": "win", "duration": 0.5}, {"name": "cc_terror_unarmed", "duration": 0.5})"));
    GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(
        "lucky", SkeletonDataAsset(lucky.get()));
    // The same box serves both values of the flag. The static local is parsed once per process and
    // shared by the tests that follow.
    BoxOpeningPopup::BoxSkeletonSource = [](bool) {
      static const std::shared_ptr<const engine::anim::SkeletonData> box =
          Skeleton("box", R"({"name": "in", "duration": 0.5}, {"name": "idle", "duration": 1},
              {"name": "open_box", "duration": 0.5}, {"name": "open_box_gacha", "duration": 1})");
      return box;
    };
    GachaResultHooks::ChatLogined = [] { return true; };
    // Records one line per broadcast, for example "Nick 1401".
    GachaResultHooks::ChatLucky = [this](const std::string& nick, int32_t id) {
      broadcasts.push_back(nick + " " + std::to_string(id));
    };

    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds({});
    PopupTemplates::RegisterCommonPopups();
    ServicePopups::Register();
    RewardPopup::Register();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    AtticPopup::Register();
    FurnitureGachaPopup::Register();
    // One tick is 0.01 s, the same step that RunUntilIdle counts with; Run(0.5) is therefore about
    // 50 ticks.
    time_->set_step(0.01);
  }
  // The GUI goes first, while the hooks and the skeleton its popups may use still exist. The
  // static hooks follow, then the base fixture, and the skeleton last.
  void TearDown() override {
    GuiManager::ClearAll();
    BoxOpeningPopup::BoxSkeletonSource = nullptr;
    GachaResultHooks::ChatLogined = nullptr;
    GachaResultHooks::ChatLucky = nullptr;
    GachaCharacter::OnMoveDest.clear();
    AtticGachaButton::OnRefresh.clear();
    // Drops listeners added by a test too; one of them captures a local variable by reference,
    // which is gone by now.
    FurnitureGachaButton::OnRefresh.clear();
    AccountRequestHooks::ImportItems = nullptr;
    // Start does not set this hook; clearing it covers a test that does.
    RedDotSources::IsUnlockContent = nullptr;
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::IsVaildItemAmount = nullptr;
    RewardEnvironment::SetUi(nullptr);
    AccountManager::SetUi(nullptr);
    AtticManager::Instance()->SetLuckyHeroId(0);
    RequestTestOn::TearDown();
    lucky.reset();
  }
  // `count` is the new total, not an increment: importing 5, then 10, then 0 leaves no tickets.
  static void Own(int32_t item, int32_t count) {
    ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(item, count));
  }
  void Run(double seconds) { world().run_seconds(seconds); }
  // Copies the requests whose path matches exactly, in the order received. Refused ones count as
  // well.
  std::vector<gametest::ServerRequest> Sent(const std::string& path) const {
    std::vector<gametest::ServerRequest> out;
    for (const auto& r : game_.requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  // Returns the message key, or an empty string both when there is no box and when it exists but
  // is hidden.
  static std::string ConfirmText() {
    auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
    return box && box->object().active_in_hierarchy() ? box->m_ConfirmMessage->key : "";
  }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_in_hierarchy() ? toast->m_ViewText->key : "";
  }
  // `shown` also holds notices of other kinds, so the reward lists are filtered out of it.
  std::vector<RecordingRewardUi::Shown> RewardLists() const {
    std::vector<RecordingRewardUi::Shown> out;
    for (const auto& s : rewardUi->shown)
      if (s.kind == RecordingRewardUi::Kind::RewardList) out.push_back(s);
    return out;
  }
  // Runs until the box popup is idle (not busy), at most `limit` seconds.
  void RunUntilIdle(const BoxOpeningPopup& box, double limit = 3.0) {
    // Gives up silently at the limit, after about 300 ticks by default. A caller that depends on
    // idleness must check what follows.
    for (double t = 0; t < limit && box.m_isGacha; t += 0.01) world().tick();
  }

  std::shared_ptr<TableData::TableGroup> group;
  // Starts non-null and stays so through UpdateSAsset, which drops a null.
  Shared<ZKShare::Define::SCurrency> wallet = std::make_shared<ZKShare::Define::SCurrency>();
  std::shared_ptr<RecordingRewardUi> rewardUi;
  std::shared_ptr<RecordingAccountUi> accountUi;
  std::unique_ptr<engine::anim::SkeletonDataAsset> lucky;
  Texts broadcasts;
};

}  // namespace gachatest
