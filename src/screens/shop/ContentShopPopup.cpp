/*
 * Shows the content shop page and the popup that buys one of its lines. The page reads the lines
 * ContentShopManager holds for the current category; UpdatePage restarts the two timers and then
 * refills the top bar, list, shelves, title and texts, and opening the shop, changing the category
 * and the end of a reset period all go through it. A touched row hands its line, reward and price
 * to the purchase popup, which checks the balance, asks for confirmation when the price is in STAR
 * and sends the request. The reward display and the closing of that popup wait for the reply. Both
 * Register methods supply the templates and windows by name, so they have to run before anything
 * here is shown.
 */
#include "screens/shop/ContentShopPopup.h"

#include <algorithm>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "content/heroes/HeroManager.h"
#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "content/quest/QuestPackage.h"
#include "content/shop/ContentShopManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "platform/DravManager.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/ContentShopResetPopup.h"
#include "tables/Hooks.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/Common.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Item.h"
#include "tables/registry/Quest.h"
#include "tables/registry/Shop.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/TowerTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Helper_Handler.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace D = ZKShare::Define;
using DefineContentShop::ContentPackageShopData;
using DefineContentShop::ContentShopCategoryType;

namespace {

// Colours a price the player cannot pay, both on the shop row and in the purchase popup.
constexpr engine::Color kContentShopRed{1, 0, 0, 1};
constexpr engine::Color kContentShopWhite{1, 1, 1, 1};
constexpr engine::Color kContentShopCostBlue{0.66f, 0.9f, 1, 1};
// The bound itself is excluded: RequireStageText looks for a tower floor from battle 20001
// upwards, while 20000 is still looked up as a stage.
constexpr int32_t kContentShopFirstTowerBattle = 20000;
// The list asks for its rows by this name and Register adds the builder under it, so both must use
// the same constant.
constexpr const char* kContentShopRowTemplate = "UI/Slot/ContentShopItem";
constexpr const char* kContentShopShelfTemplate = "UI/Slot/ContentShopShelf";

ContentShopManager& ContentShops() { return *ContentShopManager::Instance(); }

// The table's text is trimmed and upper-cased before the lookup, so " weekly " finds WEEKLY. A
// text that matches no enum name counts as DAILY, which means such a shop still gets a countdown
// and a timed refresh.
DefineContentShop::ResetType ContentShopResetTypeOf(ContentShopCategoryType category) {
  const std::string text =
      engine::to_upper_ascii(engine::trim(ContentShopManager::FindContentShop(category).ResetType));
  const auto* type = engine::enum_table<DefineContentShop::ResetType>().find(text);
  return type ? *type : DefineContentShop::ResetType::DAILY;
}

}  // namespace

// ---- ContentShopItem ----

Rewards ContentShopItem::RewardOf(const ContentPackageShopData& line) {
  // The meaning of tableId depends on the wealth: a table row for EQUIP and ITEM, but the number
  // of the Currency enum for CURRENCY. Equipment is built with a count of 1 whatever itemCount
  // says.
  switch (line.wealth) {
    case D::Wealth::EQUIP:
      return Helper_Reward::MakeEquip(line.tableId, 1);
    case D::Wealth::ITEM:
      return Helper_Reward::MakeItem(line.tableId, line.itemCount);
    case D::Wealth::CURRENCY:
      return Helper_Reward::MakeCurrency(static_cast<D::Currency>(line.tableId), line.itemCount);
    default:
      break;
  }
  // Other kinds carry just their wealth, with no id or amount, so the caller still gets a reward
  // it can pass on.
  Rewards other;
  other.wealth = line.wealth;
  return other;
}

// Shared by the shop row and the purchase popup, so that one price reads the same in both. Gold
// goes through the currency helper's own number text; other currencies get grouped digits without
// decimals.
std::string ContentShopItem::PriceText(D::Currency currency, int64_t price) {
  if (currency == D::Currency::GOLD) return Helper_Currency::ChangeMeasureToNumber(price);
  return engine::format("{0:N0}", price);
}

// With a percent of 0 the badge shows the localized text of the upper-cased key. With any other
// percent the key is ignored and the number is put into kBadgeFormat.
std::string ContentShopItem::BadgeText(const std::string& key, int32_t percent) {
  if (percent == 0) return Localize::TextOrKey(engine::to_upper_ascii(key));
  return engine::format(kBadgeFormat, percent);
}

bool ContentShopItem::EquipmentDot(const TableData::TableData_Equipment& offered) {
  bool dot = false;
  for (const auto& slot :
       DataStorage::DATA_BATTLE::GetTroop(DataStorage::DATA_BATTLE::TroopModeType::CAMPAIN)) {
    // Just the slots of PlayerID 0 that hold a hero count; empty places and slots with another
    // PlayerID are passed over.
    if (!slot || slot->PlayerID != 0 || slot->HeroID == 0) continue;
    const Shared<D::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(slot->HeroID);
    if (!hero) continue;
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero->tableid);
    // A hero matters here when the unit row's EquipmentType equals the ClassType of the offered
    // piece; the other heroes have no influence on the dot.
    if (!unit || unit->EquipmentType != offered.ClassType) continue;
    if (!hero->equips) {
      dot = true;
      continue;
    }
    const TableData::TableData_Equipment* worn = nullptr;
    for (const auto& piece : *hero->equips) {
      const TableData::TableData_Equipment* row =
          piece ? TableManager::Equip::Find(piece->tableid) : nullptr;
      // The piece to compare with must fill the same slot and be of the same class. One in the
      // right slot but of another class is not taken as worn, so the hero counts as having nothing
      // there.
      if (row && row->EquipSlot == offered.EquipSlot && row->ClassType == offered.ClassType) {
        worn = row;
        break;
      }
    }
    dot = !worn || worn->Grade < offered.Grade;
  }
  return dot;
}

// The fields are stored first because the Set methods take no arguments and read them. The slot is
// filled before SetSoldOut runs, so that the tint reaches the images as they stand after
// InitializeBox. A row can be filled again with another line, hence each Set method also undoes
// its earlier state.
void ContentShopItem::InitializeItem(const ContentPackageShopData& line, bool isSoldOut) {
  m_contentPackageShopData = line;
  m_isSoldOut = isSoldOut;
  m_salePercent = line.badgePercent;
  m_reward = RewardOf(line);
  if (ItemTableRewardSlot* slot = m_itemSlot.get()) slot->InitializeBox(m_reward);
  SetPrice();
  SetBadge();
  SetSoldOut();
  SetReddot();
}

void ContentShopItem::SetPrice() {
  engine::SceneObject* parent = m_priceParent.get();
  // A sold out line hides the whole price block, and the icon and text in it are then left
  // untouched.
  if (parent) parent->set_active(!m_isSoldOut);
  if (m_isSoldOut || !m_contentPackageShopData) return;
  const ContentPackageShopData& line = *m_contentPackageShopData;
  if (AtlasImage* icon = m_priceImage.get()) Utils::SetCurrencySpritem(icon, line.payType, false);
  m_priceValue = line.price;
  if (LocalizeString* text = m_priceText.get()) {
    text->SetCustomText(PriceText(line.payType, m_priceValue));
    // The colour reflects the balance at the moment the row is filled. A later change of the
    // balance shows when the row is initialized again.
    text->SetColor(Helper_Currency::IsVaildCurrency(line.payType, m_priceValue) ? kContentShopWhite
                                                                                : kContentShopRed);
  }
}

void ContentShopItem::SetBadge() {
  // The badge key decides whether a badge appears at all: a line with a sale percent but an empty
  // key shows none.
  const bool shown =
      !m_isSoldOut && m_contentPackageShopData && !m_contentPackageShopData->packageBadge.empty();
  if (AtlasImage* image = m_badgeImage.get()) image->object().set_active(shown);
  if (LocalizeString* text = m_badgeText.get()) {
    text->object().set_active(shown);
    if (shown)
      text->SetCustomText(BadgeText(m_contentPackageShopData->packageBadge, m_salePercent));
  }
}

void ContentShopItem::SetSoldOut() {
  if (engine::SceneObject* mark = m_soldOutObject.get()) mark->set_active(m_isSoldOut);
  if (ItemTableRewardSlot* slot = m_itemSlot.get()) {
    // White restores the normal look when a row that was sold out is filled with a line still on
    // offer. The tint replaces the colour of all images below the slot, including those on
    // inactive objects.
    const engine::Color tint = m_isSoldOut ? engine::Color{0.5f, 0.5f, 0.5f, 1} : kContentShopWhite;
    for (engine::ui::Image* image : slot->object().components_in_children<engine::ui::Image>(true))
      image->color = tint;
  }
}

void ContentShopItem::SetReddot() {
  engine::SceneObject* dot = m_reddotObject.get();
  if (!dot) return;
  // Switched off before the early returns, so a row filled again with a sold out line or one that
  // isn't equipment does not keep the dot of its former line.
  dot->set_active(false);
  if (m_isSoldOut || !m_contentPackageShopData ||
      m_contentPackageShopData->wealth != D::Wealth::EQUIP)
    return;
  if (const TableData::TableData_Equipment* offered =
          TableManager::Equip::Find(m_contentPackageShopData->tableId))
    dot->set_active(EquipmentDot(*offered));
}

void ContentShopItem::OnClickItem() {
  // A sold out row still receives the tap, because its button stays active; the tap is dropped
  // here.
  if (m_isSoldOut || !m_contentPackageShopData) return;
  if (auto* popup = GuiManager::Instance()->Show<ContentShopPurchasePopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializePopup(*m_contentPackageShopData, m_reward, m_contentPackageShopData->payType,
                           m_contentPackageShopData->price);
}

// ---- ContentShopPopup: rules ----

int32_t ContentShopPopup::ShelfCount(int32_t lines) {
  // Counts full shelves and rounds down. If a shelf held 4 lines, 3 lines would give 0 shelves, 8
  // would give 2 and 9 would still give 2.
  return lines < kLinesPerShelf ? 0 : lines / kLinesPerShelf;
}

// Reads a list such as "[gold, STAR]" into GOLD and STAR, in the written order, which is also the
// order handed to the top bar. Brackets are dropped, and case and outer spaces do not matter. A
// blank text or "[]" gives an empty list.
std::vector<D::Currency> ContentShopPopup::UseCurrencies(std::string_view useCurrency) {
  std::string text(useCurrency);
  std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
  std::vector<D::Currency> out;
  if (engine::trim(text).empty()) return out;
  for (const std::string& part : engine::split(text, ',')) {
    const D::Currency* currency =
        engine::enum_table<D::Currency>().find(engine::to_upper_ascii(engine::trim(part)));
    // An unknown name becomes GOLD instead of being left out, so the result keeps one entry for
    // each part of the text.
    out.push_back(currency ? *currency : D::Currency::GOLD);
  }
  return out;
}

// Turns a text such as ["A1", "B2"] into A1 and B2 by removing spaces, quotes and brackets
// everywhere before splitting at the commas. A group id therefore cannot contain a space. An empty
// list means no requirement is written, and SetHideCategory treats that as closed.
std::vector<std::string> ContentShopPopup::RequireGroups(std::string_view requireQuestGroupId) {
  std::string text(requireQuestGroupId);
  std::erase_if(text, [](char c) { return c == ' ' || c == '"' || c == '[' || c == ']'; });
  std::vector<std::string> out;
  if (text.empty()) return out;
  for (const std::string& part : engine::split(text, ',')) out.emplace_back(engine::trim(part));
  return out;
}

const char* ContentShopPopup::TitleKey(Category category) {
  switch (category) {
    case Category::NORMAL:
      return "ui_localize_camp_contentstore";
    case Category::GUILD:
      return "ui_localize_camp_guildstore";
    case Category::MAZE:
      return "ui_localize_camp_labyrinthstore";
    case Category::ARENA:
      return "ui_localize_camp_arenastore";
    case Category::DISMISS:
      return "ui_localize_shop_slime";
    case Category::PVERANKING:
      return "ui_localize_camp_pveranking";
    case Category::Null:
      break;
  }
  return "";
}

const char* ContentShopPopup::InfoKey(Category category) {
  if (category == Category::DISMISS) return "ui_localize_shop_slime_desc";
  if (category == Category::MAZE) return "ui_localize_contentshop_mazeshop";
  return "ui_localize_contentshop_info1";
}

const char* ContentShopPopup::VoiceKey(Category category) {
  if (category == Category::MAZE) return "SHOP_CAT_TALK_2";
  if (category == Category::DISMISS) return "SHOP_CAT_TALK_3";
  return "SHOP_CAT_TALK_1";
}

// Gives the text to put into the requirement message: the floor number for a tower battle, the map
// point name for a stage. No value comes back when the group is unknown, is not a stage-clear
// quest or its battle has no table row, and the caller then leaves its label alone.
std::optional<std::string> ContentShopPopup::RequireStageText(const std::string& questGroupId) {
  const TableData::TableData_Questgroup* group = TableManager::Quest::Group::Find(questGroupId);
  if (!group) return std::nullopt;
  const QuestPackage package(*group);
  if (package.QuestType != QuestAdvanceType::StageClear || !package.StageClear) return std::nullopt;
  const int32_t battle = package.StageClear->BattleID;
  if (battle > kContentShopFirstTowerBattle) {
    const TableData::TableData_Towerfloor* floor = TableManager::Tower::FindByBattleID(0, battle);
    if (!floor) return std::nullopt;
    return std::to_string(floor->FloorID);
  }
  const TableData::TableData_Stage* stage = TableManager::FindStageToBattleID(battle);
  if (!stage) return std::nullopt;
  return stage->MappiontName;
}

// ---- ContentShopPopup: the page ----

const std::vector<ContentPackageShopData>& ContentShopPopup::Lines() const {
  // as_const selects the manager's const lookup. The result refers to a list this popup does not
  // own, so it should be fetched again after a shop request instead of being kept.
  return std::as_const(ContentShops()).FindContentShopPackageList(m_currCategoryType);
}

// Has to be called after the window is shown, as Open does. The handler is bound before UpdatePage
// gives the list its item count, so that the rows have something to fill them.
void ContentShopPopup::InitializePopup(Category select) {
  Bind();
  if (ScrollContent_ContentShopItem* list = m_scrollContent.get()) list->Reset();
  SetHideCategory();
  m_currCategoryType = select;
  m_infoType = INFO_TYPE::NORMAL;
  UpdatePage();
}

// Returns false when the window could not be shown, in which case no category is selected.
bool ContentShopPopup::Open(Category select) {
  auto* shop = GuiManager::Instance()->Show<ContentShopPopup>(GuiManager::ELayerType::Front, true);
  if (!shop) return false;
  shop->InitializePopup(select);
  return true;
}

void ContentShopPopup::ChangeCategory(Category categoryType) {
  // Touching the category already shown changes nothing, so the scroll position and the chosen
  // info text survive.
  if (categoryType == m_currCategoryType) return;
  m_currCategoryType = categoryType;
  m_infoType = INFO_TYPE::NORMAL;
  UpdatePage();
}

void ContentShopPopup::SetHideCategory() {
  // All buttons are hidden first, because a category without a table row is not visited by the
  // loop below and must not stay visible.
  for (const auto& button : m_categoryButtons)
    if (CashShopIcon* b = button.get()) b->object().set_active(false);
  int32_t visible = 0;
  for (const auto& row : TableManager::ContentShop::FindAll()) {
    if (!row) continue;
    const auto* category = engine::enum_table<Category>().find(
        engine::to_upper_ascii(engine::trim(row->ShopCatogoryId)));
    // The category is used as an index into the buttons further down, so unknown names and Null
    // have to be dropped before that.
    if (!category || *category == Category::Null) continue;
    // Visibility depends on the first required group alone, whereas UpdateInfoText walks through
    // all of them. A row without groups keeps its button hidden.
    const std::vector<std::string> groups = RequireGroups(row->RequireQuestGroupId);
    const bool open =
        !groups.empty() && ContentShopManager::IsUnlockCheckByQuestGroupId(groups.front());
    if (CashShopIcon* b = m_categoryButtons[static_cast<size_t>(*category)].get()) {
      b->object().set_active(open);
      visible += open ? 1 : 0;
    }
  }
  // The strip grows with the number of visible buttons but not below the minimum. With a button
  // width of 180 and a minimum of 540, two buttons would need 360 and get 540, while five would
  // get 900.
  if (engine::SceneObject* strip = m_categoryScrollRect.get())
    engine::ui::rect_of(*strip).size_delta = {
        std::max(m_sizeDelta.x * static_cast<float>(visible), m_minSizeWidth), m_sizeDelta.y};
}

void ContentShopPopup::UpdatePage() {
  // The old coroutines are stopped first; otherwise each category change would leave another
  // countdown and another pending refresh running, the latter timed for the former category.
  m_refreshShop.stop();
  m_resetTime.stop();
  // The timers start only while the object is active in the hierarchy. The rest of the page is
  // filled either way.
  if (object().active_in_hierarchy()) {
    m_refreshShop.start(*this, CoRefreshShop(), "ContentShopPopup.RefreshShop");
    m_resetTime.start(*this, CoResetTime(), "ContentShopPopup.ResetTime");
  }
  UpdateTopBar();
  if (ScrollContent_ContentShopItem* list = m_scrollContent.get()) {
    // The list is cleared before it gets the new count, and selecting index 0 puts a changed
    // category back at its first line.
    list->Reset();
    list->itemCount(static_cast<int32_t>(Lines().size()));
    list->SelectedItemIndex(0);
  }
  UpdateShelves();
  if (LocalizeString* title = m_shopTitleText.get())
    title->SetLocaleKey(TitleKey(m_currCategoryType));
  m_infoType = INFO_TYPE::NORMAL;
  UpdateInfoText();
  // No real second equals this value, so the countdown coroutine refreshes the label on its first
  // pass even if the second has not changed. The direct call below spares the player a frame with
  // the former category's text.
  m_shownSecond = INT64_MIN;
  UpdateResetTime();
  // Every button is set, not just the new one, so the former selection is cleared without having
  // to be remembered.
  for (int32_t c = 0; c < kCategoryCount; ++c)
    if (CashShopIcon* b = m_categoryButtons[static_cast<size_t>(c)].get())
      c == static_cast<int32_t>(m_currCategoryType) ? b->Select() : b->UnSelect();
}

void ContentShopPopup::UpdateTopBar() {
  CurrencyTopWindow* bar = m_currencyTopWindow.get();
  if (!bar) return;
  std::vector<TopCurrencyInfo> infos;
  for (D::Currency currency :
       UseCurrencies(ContentShopManager::FindContentShop(m_currCategoryType).UseCurrency))
    infos.emplace_back(D::Wealth::CURRENCY, currency);
  bar->InitalizeInfo(infos);
}

void ContentShopPopup::UpdateShelves() {
  // A shelf may already be gone, hence the null check. The list is emptied before the parent is
  // tested, so no reference to a destroyed shelf remains even if nothing new can be built.
  for (const auto& shelf : m_stickObjectList)
    if (engine::SceneObject* s = shelf.get()) engine::destroy(s);
  m_stickObjectList.clear();
  engine::SceneObject* parent = m_stickGridLayoutParent.get();
  if (!parent) return;
  const int32_t shelves = ShelfCount(static_cast<int32_t>(Lines().size()));
  for (int32_t i = 0; i < shelves; ++i) {
    if (engine::SceneObject* shelf = engine::instantiate(m_stickTemplate, parent)) {
      shelf->set_active(true);
      m_stickObjectList.emplace_back(shelf);
    }
  }
}

void ContentShopPopup::UpdateInfoText() {
  LocalizeString* info = m_shopInfoText.get();
  if (!info) return;
  if (m_infoType == INFO_TYPE::NORMAL) {
    info->SetLocaleKey(InfoKey(m_currCategoryType));
    return;
  }
  // The first group not met decides; with every group met, or rows missing, the text stays.
  for (const std::string& group :
       RequireGroups(ContentShopManager::FindContentShop(m_currCategoryType).RequireQuestGroupId)) {
    if (ContentShopManager::IsUnlockCheckByQuestGroupId(group)) continue;
    // The stage name or floor number is passed as an argument of the localized sentence.
    if (const std::optional<std::string> stage = RequireStageText(group))
      info->SetLocaleKey(kRequireInfo, {*stage});
    return;
  }
}

void ContentShopPopup::OnClickSwapInfo() {
  // The mode flips even when UpdateInfoText finds no text for the requirement, so the next touch
  // returns to the normal text and plays the voice line.
  m_infoType = m_infoType == INFO_TYPE::NORMAL ? INFO_TYPE::REQUIRE : INFO_TYPE::NORMAL;
  UpdateInfoText();
  if (m_infoType != INFO_TYPE::NORMAL) return;
  AudioManager* audio = AudioManager::Instance();
  // The voice track is stopped first so that quick touches do not stack one line on another.
  audio->Stop(TrackPlayType::VOICE);
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE,
              VoiceKey(m_currCategoryType), false, false, 1.0f);
}

void ContentShopPopup::UpdateResetTime() {
  LocalizeString* label = m_shopResetTimeText.get();
  if (!label) return;
  TimeManager& time = *TimeManager::Instance();
  const bool pve = m_currCategoryType == Category::PVERANKING;
  std::string text;
  switch (ContentShopResetTypeOf(m_currCategoryType)) {
    case DefineContentShop::ResetType::DAILY:
      text = time.GetLeftStringByNextDay("ui_localize_reset_time_not_day",
                                         "ui_localize_shop_reset_time_sec", false);
      break;
    case DefineContentShop::ResetType::WEEKLY:
      // The ranked PvE shop counts its own 7-day period from the season's base date.
      text = pve ? time.GetLeftStringByCustomDay("ui_localize_reset_time",
                                                 "ui_localize_shop_reset_time_sec",
                                                 time.GetPveRankingDefaultTime(), 7)
                 : time.GetLeftStringByNextWeek("ui_localize_reset_time",
                                                "ui_localize_shop_reset_time_sec");
      break;
    case DefineContentShop::ResetType::MONTHLY: {
      const engine::DateTime now = time.GetServerNow();
      text = pve ? time.GetLeftStringByCustomDay(
                       "ui_localize_reset_time", "ui_localize_shop_reset_time_sec",
                       time.GetPveRankingDefaultTime(),
                       engine::DateTime::days_in_month(now.year(), now.month()))
                 : time.GetLeftStringByNextMonth("ui_localize_reset_time",
                                                 "ui_localize_shop_reset_time_sec");
      break;
    }
    default:
      return;
  }
  // The text is compared first because most seconds may leave it unchanged, for example while it
  // shows days and hours; the label is then not set again.
  if (label->GetText() != text) label->SetCustomText(text);
}

// Runs without an end of its own; UpdatePage and OnLeave stop it. It checks each frame but
// rebuilds the text at most once per server second.
engine::Sequence ContentShopPopup::CoResetTime() {
  for (;;) {
    co_await engine::next_frame();
    // The text changes only with the server clock's whole second.
    const int64_t second =
        TimeManager::Instance()->GetServerNow().ticks() / engine::TimeSpan::kTicksPerSecond;
    if (second == m_shownSecond) continue;
    m_shownSecond = second;
    UpdateResetTime();
  }
}

// Waits out the current reset period, then asks the server for the shop again. The length is
// worked out once at the start, so a change of category needs a restart, which UpdatePage does.
engine::Sequence ContentShopPopup::CoRefreshShop() {
  TimeManager& time = *TimeManager::Instance();
  int32_t wait = 0;
  switch (ContentShopResetTypeOf(m_currCategoryType)) {
    case DefineContentShop::ResetType::DAILY:
      wait = time.GetLeftSecByNextDay(1);
      break;
    case DefineContentShop::ResetType::WEEKLY:
      wait = time.GetLeftSecByNextWeek(1);
      break;
    case DefineContentShop::ResetType::MONTHLY:
      wait = time.GetLeftSecByNextMonth(1);
      break;
    default:
      co_return;
  }
  // Real time is used so that a changed game speed does not shift the refresh. The conversion
  // loses nothing at these lengths: a month of 31 days is 2,678,400 seconds, which a float holds
  // exactly.
  co_await engine::real_seconds(static_cast<float>(wait));
  // The reply can arrive after the window has been destroyed, so the callback holds a reference it
  // can test. UpdatePage then starts both coroutines anew, which sets the wait for the following
  // period.
  const engine::Ref<ContentShopPopup> self(this);
  ContentShops().Send_ShopEnter([self] {
    if (ContentShopPopup* popup = self.get()) popup->UpdatePage();
  });
}

void ContentShopPopup::HandleScrollContent(int32_t index, ContentShopItem* item) {
  const auto& lines = Lines();
  // The list may ask for an index that the current lines no longer have, since they are read
  // afresh on each call; such a row is left as it is.
  if (!item || index < 0 || static_cast<size_t>(index) >= lines.size()) return;
  const ContentPackageShopData& line = lines[static_cast<size_t>(index)];
  // A remaining count of exactly 0 marks the line as sold out. Any other value, a negative one
  // included, leaves it on sale.
  item->InitializeItem(line, line.purchaseCount == 0);
}

void ContentShopPopup::OnClickReset() {
  if (auto* popup =
          GuiManager::Instance()->Show<ContentShopResetPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(m_currCategoryType);
}

// Called from both OnEnter and InitializePopup. Unbinding first keeps each handler registered
// once, whichever of the two comes first and however often the popup is initialized.
void ContentShopPopup::Bind() {
  Unbind();
  if (ScrollContent_ContentShopItem* list = m_scrollContent.get()) {
    // Captures the popup without a reference of its own, which relies on Unbind clearing the
    // handler when the window is left.
    list->eventItemUpdate = [this](int32_t index, ContentShopItem* item) {
      HandleScrollContent(index, item);
    };
    // The list's scroll movement plays the shared drag sound.
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      m_scrollSound = view->on_value_changed.add(&Helper_Handler::HandleDragScrollSound);
  }
  ContentShopManager::OnShopReset.add(this, &ContentShopPopup::HandleRefreshPage);
  ContentShopManager::OnShopRefresh.add(this, &ContentShopPopup::HandleRefreshPage);
}

// Must mirror Bind: the manager's events are static and outlive the window, so a handler left in
// them would be called on a popup that is gone. The scroll handler is removed through the handle
// Bind stored.
void ContentShopPopup::Unbind() {
  if (ScrollContent_ContentShopItem* list = m_scrollContent.get()) {
    list->eventItemUpdate = nullptr;
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      view->on_value_changed.remove(m_scrollSound);
  }
  ContentShopManager::OnShopReset.remove(this, &ContentShopPopup::HandleRefreshPage);
  ContentShopManager::OnShopRefresh.remove(this, &ContentShopPopup::HandleRefreshPage);
}

void ContentShopPopup::OnEnter() {
  Bind();
  Hooks::Call(LobbySources::BeginTutorial, std::string("JoinShop"));
}

void ContentShopPopup::OnLeave() {
  Unbind();
  m_refreshShop.stop();
  m_resetTime.stop();
}

// Closing is delayed until the wipe effect raises its event. The base OnExit is named explicitly
// there, because the virtual call would come back here and start the effect again.
void ContentShopPopup::OnExit() {
  const engine::Ref<ContentShopPopup> self(this);
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self] {
        if (ContentShopPopup* popup = self.get()) {
          popup->GuiBase::OnExit();
          PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
        }
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// ---- ContentShopPurchasePopup ----

void ContentShopPurchasePopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Keeps its own copies of the line, reward and price, because the row that passed them can be
// refilled while this popup is open. The reward's wealth decides where the name and description
// come from.
void ContentShopPurchasePopup::InitializePopup(const ContentPackageShopData& line,
                                               const Rewards& reward, D::Currency currencyType,
                                               int64_t payValue) {
  m_contentPackageShopData = line;
  m_reward = reward;
  m_currencyType = currencyType;
  m_payValue = payValue;
  if (ItemTableRewardSlot* slot = m_itemTableRewardSlot.get()) slot->InitializeBox(reward);
  LocalizeString* name = m_itemNameText.get();
  LocalizeString* info = m_itemInfoText.get();
  switch (reward.wealth) {
    case D::Wealth::CURRENCY:
      if (name)
        name->SetCustomText(
            LocalizeManager::Instance()->GetCurrencyName(reward.Currency.CurrencyType));
      if (info)
        info->SetLocaleKey(Helper_Currency::GetCurrencyTooltipDesc(reward.Currency.CurrencyType));
      break;
    case D::Wealth::EQUIP:
      // The table row can be missing for an unknown id, so it is tested before its name is read;
      // the item case does the same.
      if (reward.Equip.tEquipment) {
        if (name) name->SetLocaleKey(reward.Equip.tEquipment->Name);
        if (info) info->SetLocaleKey(reward.Equip.tEquipment->Description);
      }
      break;
    case D::Wealth::ITEM:
      if (reward.Item.tItem) {
        if (name) name->SetLocaleKey(reward.Item.tItem->Name);
        if (info) info->SetCustomText(ItemManager::GetItemDesc(reward.Item.tItem.get()));
      }
      break;
    default:
      break;
  }
  // The owned amount is shown for items alone. For equipment and currency both labels are switched
  // off, which also clears what an earlier use of the popup had shown.
  const bool item = reward.wealth == D::Wealth::ITEM && reward.Item.tItem;
  if (LocalizeString* own = m_itemOwnText.get()) own->object().set_active(item);
  if (LocalizeString* count = m_itemOwnCountText.get()) {
    count->object().set_active(item);
    if (item)
      count->SetCustomText(
          std::to_string(ItemManager::Instance()->GetItemAmount(reward.Item.tItem->Index)));
  }
  if (AtlasImage* icon = m_costCurrencyImage.get())
    Utils::SetCurrencySpritem(icon, currencyType, false);
  if (LocalizeString* cost = m_costCurrencyText.get()) {
    cost->SetCustomText(ContentShopItem::PriceText(currencyType, payValue));
    cost->SetColor(Helper_Currency::IsVaildCurrency(currencyType, payValue) ? kContentShopCostBlue
                                                                            : kContentShopRed);
  }
  // A scroll still pending from an earlier call is stopped, so that only one coroutine sets the
  // position.
  m_infoScroll.stop();
  m_infoScroll.start(*this, CoScrollInfoTop(), "info scroll");
}

// Waits one frame after the texts were set, so the position is applied to the updated content. A
// normalized position of 1 is the top, where a new description should begin.
engine::Sequence ContentShopPurchasePopup::CoScrollInfoTop() {
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_infoScrollRect.get())
    scroll->set_vertical_normalized_position(1.0f);
}

void ContentShopPurchasePopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

void ContentShopPurchasePopup::OnClickPurchase() {
  // Checked again at the click, because the balance may have changed since the price was coloured.
  // A player who cannot pay gets a toast and the popup closes without a request.
  if (!Helper_Currency::IsVaildCurrency(m_currencyType, m_payValue)) {
    GuiManager::Instance()->ShowToastMessage("ui_localize_not_enought_currency", 1.0f);
    GuiBase::OnExit();
    return;
  }
  // Every currency but STAR is spent at once; STAR needs a yes in the message box first.
  if (m_currencyType != D::Currency::STAR) {
    Purchase();
    return;
  }
  // The message box can outlive this popup, so its answer goes through a reference and is ignored
  // when the popup is gone.
  const engine::Ref<ContentShopPurchasePopup> self(this);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self](bool yes) {
        if (ContentShopPurchasePopup* popup = self.get(); popup && yes) popup->Purchase();
      },
      true, true,
      {Localize::TextOrKey("ui_localize_alarm"),
       Localize::TextOrKey(kAskKey, {std::to_string(m_payValue)})});
}

void ContentShopPurchasePopup::Purchase() {
  if (!m_contentPackageShopData) return;
  // The line and reward are copied into the callback, so the reward can be shown and the purchase
  // logged even if the popup was closed before the reply came. The reference is needed just for
  // closing it.
  const ContentPackageShopData line = *m_contentPackageShopData;
  const Rewards reward = m_reward;
  const engine::Ref<ContentShopPurchasePopup> self(this);
  ContentShops().Send_Purchase(
      line.contentShopCategoryType, line.index, [self, line, reward](int32_t newEquipId) {
        RewardList bag;
        // With an id other than 0 the piece is looked up so that the reward window shows the one
        // actually received. If the id is 0 or the lookup finds nothing, the reward offered on the
        // line is shown instead.
        const Shared<D::SEquip> piece =
            newEquipId != 0 ? EquipManager::Instance()->GetEquipId(newEquipId) : nullptr;
        if (piece) {
          Helper_Reward::AddRewards(bag, MakeSharedList<Shared<D::SEquip>>({piece}));
        } else {
          bag.push_back(reward);
        }
        Helper_Reward::ShowReward(bag, nullptr);
        DravManager::Instance()->Log_BuyItemGeneric(line.contentShopCategoryType);
        if (ContentShopPurchasePopup* popup = self.get()) popup->GuiBase::OnExit();
      });
}

// ---- Layout ----

namespace {

using PopupTemplates::Child;

// The root carries both the image and the button, so its full 220 by 300 area is the touch target.
// The price icon, badge, sold out mark and dot have their raycasts switched off to let taps
// through to it.
void BuildContentShopItem(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {220, 300};
  auto* item = root.add_component<ContentShopItem>();
  root.add_component<engine::ui::Image>();
  root.add_component<engine::ui::Button>()->on_click.add(item, &ContentShopItem::OnClickItem);
  item->m_itemSlot =
      ItemSlotTemplate::Create<ItemTableRewardSlot>(*Child(root, "Slot", {0, 40}, {120, 120}));
  // A tap anywhere on the line buys it: the slot takes no taps of its own.
  for (engine::ui::Graphic* part :
       item->m_itemSlot->object().components_in_children<engine::ui::Graphic>(true))
    part->raycast_target = false;
  engine::SceneObject* price = Child(root, "Price", {0, -100}, {200, 50});
  item->m_priceParent = price;
  engine::SceneObject* icon = Child(*price, "Icon", {-70, 0}, {40, 40});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  item->m_priceImage = icon->add_component<AtlasImage>();
  item->m_priceText = PopupTemplates::Label(*price, "Text", {20, 0}, {150, 50});
  engine::SceneObject* badge = Child(root, "Badge", {-70, 120}, {80, 60});
  badge->add_component<engine::ui::Image>()->raycast_target = false;
  item->m_badgeImage = badge->add_component<AtlasImage>();
  item->m_badgeText = PopupTemplates::Label(root, "BadgeText", {-70, 120}, {80, 60});
  engine::SceneObject* soldOut = Child(root, "SoldOut", {0, 0}, {220, 300});
  soldOut->add_component<engine::ui::Image>()->raycast_target = false;
  item->m_soldOutObject = soldOut;
  engine::SceneObject* dot = Child(root, "Reddot", {90, 130}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  item->m_reddotObject = dot;
}

void BuildContentShopPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* shop = root.add_component<ContentShopPopup>();
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {600, 80});
  shop->m_currencyTopWindow = top->add_component<CurrencyTopWindow>();
  shop->m_currencyTopWindow->m_Parent = top;
  shop->m_shopTitleText = PopupTemplates::Label(root, "Title", {0, 800}, {600, 80});
  shop->m_shopInfoText = PopupTemplates::Label(root, "Info", {0, 650}, {800, 160});
  shop->m_shopResetTimeText = PopupTemplates::Label(root, "ResetTime", {300, 520}, {400, 60});
  engine::SceneObject* strip = Child(root, "Category", {0, -850}, {1080, 90});
  shop->m_categoryScrollRect = strip;
  shop->m_minSizeWidth = 540.0f;
  // One button is made for each category value from 0, in enum order, because SetHideCategory and
  // UpdatePage find a button by using the category as the index.
  for (int32_t c = 0; c < ContentShopPopup::kCategoryCount; ++c) {
    const auto category = static_cast<ContentShopCategoryType>(c);
    // The centres lie one button width apart: category 0 is at -450 and category 1 at -270. The
    // first button thus starts at -540, the left edge of the 1080 wide strip.
    engine::SceneObject* button = Child(*strip, engine::enum_name(category).c_str(),
                                        {-450.0f + 180.0f * static_cast<float>(c), 0}, {180, 90});
    auto* icon = button->add_component<CashShopIcon>();
    icon->m_atlasImages.emplace_back(button->add_component<engine::ui::Image>());
    // The category number is captured by value, so each button keeps its own. The plain pointer to
    // the shop suffices because the button sits below the object that carries it.
    button->add_component<engine::ui::Button>()->on_click.add(
        [shop, c] { shop->OnClickChangeCategory(c); });
    shop->m_categoryButtons[static_cast<size_t>(c)] = icon;
  }
  shop->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_ContentShopItem>(
      root, "List", {0, -150}, {1000, 1100}, kContentShopRowTemplate, 4);
  // Has the same place and size as the list, so the shelves line up with its rows. The shelf
  // images take no raycasts, which leaves touches to the list.
  shop->m_stickGridLayoutParent = Child(root, "Shelves", {0, -150}, {1000, 1100});
  shop->m_stickTemplate = kContentShopShelfTemplate;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "SwapInfo", {400, 650}, &label)
      ->on_click.add(shop, &ContentShopPopup::OnClickSwapInfo);
  PopupTemplates::ButtonWithLabel(root, "Reset", {450, 520}, &label)
      ->on_click.add(shop, &ContentShopPopup::OnClickReset);
  PopupTemplates::ButtonWithLabel(root, "Back", {-450, 900}, &label)->on_click.add([shop] {
    shop->OnExit();
  });
}

void BuildContentShopPurchasePopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ContentShopPurchasePopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 700});
  popup->m_itemTableRewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(
      *Child(*frame, "Slot", {-250, 180}, {120, 120}));
  popup->m_itemNameText = PopupTemplates::Label(*frame, "Name", {100, 250}, {500, 60});
  engine::ui::ScrollRect* infoScroll =
      PopupTemplates::ScrollView(*frame, "InfoScroll", {100, 100}, {500, 200});
  popup->m_infoScrollRect = infoScroll;
  // The content is 400 high in a view of 200, so a long description can be scrolled;
  // CoScrollInfoTop brings it back to the top for each new line.
  if (engine::ui::RectTransform* content = infoScroll->content.get()) {
    content->size_delta = {500, 400};
    popup->m_itemInfoText = PopupTemplates::Label(content->object(), "Info", {0, 0}, {480, 400});
  }
  popup->m_itemOwnText = PopupTemplates::Label(*frame, "Own", {-250, 60}, {200, 40});
  popup->m_itemOwnText->SetLocaleKey("ui_localize_own");
  popup->m_itemOwnCountText = PopupTemplates::Label(*frame, "OwnCount", {-150, 60}, {120, 40});
  engine::SceneObject* icon = Child(*frame, "CostIcon", {-60, -120}, {50, 50});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_costCurrencyImage = icon->add_component<AtlasImage>();
  popup->m_costCurrencyText = PopupTemplates::Label(*frame, "Cost", {60, -120}, {200, 50});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Buy", {150, -250}, &label)
      ->on_click.add(popup, &ContentShopPurchasePopup::OnClickPurchase);
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {-150, -250}, &label)
      ->on_click.add(popup, &ContentShopPurchasePopup::OnClickExit);
}

}  // namespace

// One call covers the whole shop: it also registers the currency entries of the top bar, the reset
// popup and the purchase popup, which the page creates or opens later.
void ContentShopPopup::Register() {
  CurrencyTopEntity::Register();
  ContentShopResetPopup::Register();
  engine::TemplateRegistry::add(kContentShopRowTemplate, BuildContentShopItem);
  engine::TemplateRegistry::add(kContentShopShelfTemplate, [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {1000, 40};
    root.add_component<engine::ui::Image>()->raycast_target = false;
  });
  engine::TemplateRegistry::add("UI/Popup/ContentShopPopup", BuildContentShopPopup);
  // InitializePopup is registered under its name as well, in addition to the direct call made by
  // Open.
  GuiManager::RegisterWindow<ContentShopPopup>().method("InitializePopup",
                                                        &ContentShopPopup::InitializePopup);
  ContentShopPurchasePopup::Register();
}

void ContentShopPurchasePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ContentShopPurchasePopup", BuildContentShopPurchasePopup);
  GuiManager::RegisterWindow<ContentShopPurchasePopup>();
}
