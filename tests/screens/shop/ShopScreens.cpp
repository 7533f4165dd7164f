/*
 * Prepares and tears down the surroundings that the shop screen tests share: a logged-in account,
 * registered popups, a local store and a pass. A test loads its tables through Tables before it
 * opens a screen, then acts on the screen and reads back the toast, sounds, mail flag and pass.
 * Event handlers installed during SetUp write a line into steps for each event they hear, together
 * with the state at that moment, so a test can check order as well as outcome. A separate helper
 * packs a small bundle for the package slot pool.
 */
#include "ShopScreens.h"

namespace shopscreens {

ShopScreenTest::ShopScreenTest() = default;
ShopScreenTest::~ShopScreenTest() = default;

void ShopScreenTest::SetUp() {
  RequestTestOn::SetUp();
  contenttest::LogIn(game_);
  secrets_.push_back(kTokenMark);
  engine::ui::InputSim::reset();
  GuiManager::Instance();
  testsupport::PrepareUiSounds();
  CashShopPurchasePopup::Register();
  SpecialSellerScreens::Register();
  // The local services are installed before the store service, which works on top of them.
  local_ = std::make_unique<engine::services::LocalServices>();
  local_->install();
  StoreService::Install();
  pass_ = std::make_shared<ZKShare::Define::SPass>();
  // A purchase reply whose premiumid is 4 refers to this pass; PassPremium reads the same shared
  // object back.
  pass_->eventid = 4;
  EventManager::Instance()->AddPass(pass_);
  // Recording starts last, so the login and the preparation above leave no steps.
  RecordSteps();
}

void ShopScreenTest::TearDown() {
  // These handlers capture the fixture while the events are static, so they have to be removed
  // before the fixture goes away.
  for (const engine::Connection& c : purchases_) CashShopManager::OnPurchaseEvent.remove(c);
  AccountManager::OnChangeUserInfo.remove(userInfo_);
  RedDotManager::OnRefresh.remove(redDots_);
  CashShopStore::Purchase = nullptr;
  CashShopHooks::ShowInstantPopup = nullptr;
  CashShopHooks::IsFreeForInstantPopup = nullptr;
  // The screens are cleared while the local services still exist, and the services go before the
  // base teardown.
  GuiManager::ClearAll();
  local_.reset();
  RequestTestOn::TearDown();
}

// Builds a fresh minimal table group on each call and loads it, so a test can call this again with
// another setup inside a loop.
void ShopScreenTest::Tables(const TableSetup& setup) {
  auto group = registrytest::MakeMinimalGroup();
  if (setup.showVip) {
    auto row = registrytest::AddRow(group->ConfigTable);
    row->Name = "VipShow";
    row->Value = "1";
  }
  for (auto [name, value] : setup.config) {
    auto row = registrytest::AddRow(group->ConfigTable);
    row->Name = name;
    row->Value = value;
  }
  for (auto [index, trigger] : setup.growthSteps) {
    auto row = registrytest::AddRow(group->CashShopQuestRewardTable);
    row->index = index;
    row->ShopId = "pkg_grow";
    row->Trigger = trigger;
    row->Reward = "CURRENCY,GOLD,10";
  }
  // These three packages are the ones with a store product. A paid package with any other id has
  // nothing the store could sell unless the setup adds a row.
  for (auto [id, store] : {std::pair{kPaid, "store_daily"}, std::pair{"pkg_select", "store_select"},
                           std::pair{"pkg_common", "store_common"}}) {
    auto row = registrytest::AddRow(group->CashShopIndexTable);
    row->PackageId = id;
    row->Android = store;
  }
  for (int32_t id : setup.heroes) {
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = id;
    unit->UnitType = "HERO";
    unit->Enable = true;
    unit->FactionID = 2;
    unit->Name = "HERO_" + std::to_string(id);
  }
  for (const ProductRow& p : setup.products) {
    auto row = registrytest::AddRow(group->PackageProductGroupTable);
    row->PackageId = p.packageId;
    row->Group = p.group;
    row->Product = p.product;
  }
  for (const ColourRow& c : setup.colours) {
    if (c.hero) {
      auto row = registrytest::AddRow(group->CashShopHeroTable);
      row->Index = c.index;
      row->TitleInlineColor = c.titleInline;
      row->TitleOutlineColor = c.titleOutline;
      row->DescInlineColor = c.descInline;
      row->DescOutlineColor = c.descOutline;
    } else {
      auto row = registrytest::AddRow(group->CashShopSkinTable);
      row->Index = c.index;
      row->TitleInlineColor = c.titleInline;
      row->TitleOutlineColor = c.titleOutline;
    }
  }
  for (const InstantRow& i : setup.instants) {
    auto row = registrytest::AddRow(group->CashShopInstantTable);
    row->Index = i.index;
    row->Type = i.type;
    row->PackageId = i.packageId;
    row->PackageName = "NAME_" + std::to_string(i.index);
    row->PackageDesc = "DESC_" + std::to_string(i.index);
    row->PackagePrice = i.price;
    row->BadgePercent = 30;
    row->VipPoint = i.vipPoint;
  }
  // Runs after the standard rows and before Init, so a test can add to the group or change what is
  // already in it.
  if (setup.more) setup.more(*group);
  ASSERT_TRUE(TableManager::Init(group).ok());
}

engine::services::LocalServices& ShopScreenTest::services() { return *local_; }

// Returns the text key rather than the displayed text, and "-" when there is no toast, it is
// inactive or it has no text.
std::string ShopScreenTest::ToastKey() {
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
  return toast->m_ViewText->key;
}

void ShopScreenTest::CloseToast() {
  GuiManager::Instance()->Show<ToastMessagePopup>(GuiManager::ELayerType::Front, false);
}

// Counts over the whole list of heard clips; the comparison adds 1 for each match.
int ShopScreenTest::BuySounds() {
  int n = 0;
  for (const std::string& clip : testsupport::HeardClips()) n += clip == "Effect_Buy";
  return n;
}

bool ShopScreenTest::PassPremium() const { return pass_->premium; }

bool ShopScreenTest::NewMail() { return AccountManager::Instance()->GetUserData().newmail; }

void ShopScreenTest::RecordSteps() {
  // The line is built inside the event, so it holds the values of that moment, as in "purchase
  // pkg_daily: vip 100, mail false, toast -, buy 0".
  purchases_.push_back(CashShopManager::OnPurchaseEvent.add([this](const std::string& id) {
    steps.push_back("purchase " + id + ": vip " +
                    std::to_string(AccountManager::Instance()->GetVipPoint()) + ", mail " +
                    (NewMail() ? "true" : "false") + ", toast " + ToastKey() + ", buy " +
                    std::to_string(BuySounds()));
  }));
  userInfo_ = AccountManager::OnChangeUserInfo.add([this] {
    steps.push_back("vip " + std::to_string(AccountManager::Instance()->GetVipPoint()));
  });
  HeroManager::Instance()->OnShowNewHero.add([this](int32_t n) {
    steps.push_back("new hero " + std::to_string(n) + ": mail " + (NewMail() ? "true" : "false"));
  });
  redDots_ = RedDotManager::OnRefresh.add([this](RedDotType type) {
    // Other kinds of red dot refresh too; only the mail one belongs in the recorded order.
    if (type != RedDotType::MAIL) return;
    steps.push_back(std::string("mail dots: mail ") + (NewMail() ? "true" : "false") + ", toast " +
                    ToastKey() + ", buy " + std::to_string(BuySounds()));
  });
}

void PreparePackageSlotPool(const testsupport::TempPaths& temp) {
  const std::string name(DefineCashShop::CASH_SHOP_PRODUCT_ITEM_TEMPLATE);
  // The bundle holds a single prefab entry under the slot template's name. It has to be on disk
  // before the pool manager's Init, and a failed pack returns before that.
  std::vector<engine::BundleFile> entries = {{name, "template", "prefab", name}};
  ASSERT_TRUE(engine::pack_bundle(temp.paths().shipped / "AssetBundle" /
                                      AssetBundleManager::GetBundleName(
                                          DefineObjectPool::CASHSHOP_UI_POOL, {"prefab"}),
                                  entries)
                  .ok());
  // The list is narrowed to the one pool whose bundle was just packed.
  ObjectPoolManager::Instance()->assetBundleTypeList = {DefineObjectPool::CASHSHOP_UI_POOL};
  ObjectPoolManager::Instance()->Init();
}

}  // namespace shopscreens
