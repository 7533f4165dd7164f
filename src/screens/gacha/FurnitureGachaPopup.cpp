/*
 * Runs the furniture summon room, its single and ten-draw buttons, and the rates popup with its
 * countdown. Each button prefers the ticket price and falls back to the ordinary cost; that choice
 * drives the drawn price, the affordability check and the price type sent to the server. A
 * purchase goes through HousingManager, whose current group id also selects the rates shown. The
 * returned objects become rewards for the box popup, after which all buttons choose their prices
 * again.
 */
#include "screens/gacha/FurnitureGachaPopup.h"

#include <cmath>
#include <optional>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/gacha/AtticManager.h"
#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "screens/gacha/AtticBuyPopup.h"
#include "screens/gacha/GachaCharacter.h"
#include "screens/gacha/GachaRooms.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// Each non-null row adds exactly one reward and one percent, so the same index in both lists means
// the same furniture. An unknown group leaves both lists empty.
void FurnitureRateList(int32_t groupId, RewardList& rewards, std::vector<float>& percents) {
  rewards.clear();
  percents.clear();
  const auto* rows = TableManager::Housing::Gacha::FindGachaMany(groupId);
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    const std::optional<RewardList> parsed =
        Helper_Reward::ReturnRewards("FURNITURE," + std::to_string(row->FurnitureID) + ",1", 0, 0);
    // A default reward takes the place of one that does not parse; skipping it would shift the
    // later chances.
    rewards.push_back(parsed && !parsed->empty() ? parsed->front() : Rewards{});
    // The table holds fractions and the list shows percent: 0.025 becomes 2.5.
    percents.push_back(row->Furniture_GachaPercent * 100.0f);
  }
}

// ---- FurnitureGachaButton ----

void FurnitureGachaButton::InitializeButton(bool isSingle) {
  // Removed first so that opening the room again does not subscribe the button twice.
  OnRefresh.remove(this, &FurnitureGachaButton::Refresh);
  OnRefresh.add(this, &FurnitureGachaButton::Refresh);
  m_isSingle = isSingle;
  Refresh();
}

void FurnitureGachaButton::Refresh() {
  InitialzePrice();
  // Without a readable price the icon and amount are hidden, and OnClick ignores taps for the same
  // reason.
  const bool priced = !m_price.empty();
  Utils::SafeActive(m_PriceIcon, priced);
  Utils::SafeActive(m_PriceAmount, priced);
  DrawPrice(m_isSingle ? "1" : "10");
}

// Replaces m_price even when it returns false, so the last name tried is the price that gets
// shown. A missing or unreadable table value leaves it empty. InitialzePrice takes a true result
// as "can be paid".
bool FurnitureGachaButton::ChoosePrice(const char* name) {
  const std::optional<std::string> value = TableManager::Housing::Find(name);
  std::optional<RewardList> parsed;
  if (value) parsed = Helper_Reward::ReturnRewards(*value, 0, 0);
  m_price = parsed ? std::move(*parsed) : RewardList{};
  // A price without any reward can never be paid.
  return !m_price.empty() && Helper_Reward::IsNotVaildRewards(m_price);
}

void FurnitureGachaButton::InitialzePrice() {
  // The ticket is tried first. For a ten-draw, "Gachaitem_x10" wins if payable; otherwise
  // "GachaCost_x10" is loaded and stays as the shown price whether or not the player can afford
  // it.
  if (ChoosePrice(m_isSingle ? "Gachaitem_x1" : "Gachaitem_x10")) {
    m_bIsEnough = true;
    m_bIsSubPrice = true;
  } else {
    m_bIsEnough = ChoosePrice(m_isSingle ? "GachaCost_x1" : "GachaCost_x10");
    m_bIsSubPrice = false;
  }
  // Reset first, so a price that is empty or neither item nor currency shows 0 rather than the
  // previous amount. Only the first reward of the price is used for display.
  m_nAmount = 0;
  if (m_price.empty()) return;
  const Rewards& first = m_price.front();
  m_ePriceType = first.wealth;
  if (first.wealth == D::Wealth::ITEM) {
    m_nAmount = first.Item.Amount;
    m_nItemId = first.Item.tItem ? first.Item.tItem->Index : 0;
  } else if (first.wealth == D::Wealth::CURRENCY) {
    m_eCurrencyType = first.Currency.CurrencyType;
    m_nAmount = first.Currency.Amount;
  }
}

D::HousingGachaPriceType FurnitureGachaButton::PriceTypeOf(bool single, bool ticket) {
  // A ticket single draw gives Gachaitem_x1, a paid ten-draw GachaCost_x10. The result must match
  // the table name chosen in InitialzePrice, or another price than the one shown would be
  // requested.
  if (ticket)
    return single ? D::HousingGachaPriceType::Gachaitem_x1
                  : D::HousingGachaPriceType::Gachaitem_x10;
  return single ? D::HousingGachaPriceType::GachaCost_x1 : D::HousingGachaPriceType::GachaCost_x10;
}

D::HousingGachaPriceType FurnitureGachaButton::GetPriceType() const {
  return PriceTypeOf(m_isSingle, m_bIsSubPrice);
}

void FurnitureGachaButton::OnClick() {
  // Checked separately because an empty price means missing table data, not a lack of funds.
  if (m_price.empty()) return;
  if (IsNotEnough()) return;
  // The figure moves before the question is answered, so declining does not prevent it.
  GachaCharacter::OnMoveDest.raise(m_isSingle);
  AskBuy(m_isSingle ? "1" : "10", [this] { SendBuy(); });
}

void FurnitureGachaButton::SendBuy() {
  HousingManager* housing = HousingManager::Instance();
  // The group id and price type are read when the player confirms, not when the button was drawn.
  housing->Send_HousingBuy(housing->m_gachaGroupId, GetPriceType(),
                           [self = engine::Ref<FurnitureGachaButton>(this)](
                               SharedList<Shared<D::SMiniHousingObj>> objs) {
                             RewardList rewards;
                             Helper_Reward::AddRewards(rewards, objs);
                             // The button may have been destroyed while waiting; then the rewards
                             // are dropped and no popup opens.
                             if (FurnitureGachaButton* button = self.get())
                               button->CallbackBuy(std::move(rewards));
                           });
}

void FurnitureGachaButton::CallbackBuy(RewardList rewards) {
  if (GuiManager::IsQuitting()) return;
  if (auto* popup = GuiManager::Instance()->Show<FurnitureGachaResultPopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitPopup(m_isSingle, std::move(rewards));
  // Tickets or currency were just spent, so a button may have to switch from the ticket to the
  // cost; this happens even if the popup could not be shown.
  OnRefresh.raise();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- FurnitureGachaPopup ----

void FurnitureGachaPopup::InitPopup() {
  if (GachaCharacter* figure = m_gachaCharacter.get())
    figure->InitCharacter(AtticManager::Instance()->m_luckyHeroId);
  if (CurrencyTopWindow* bar = m_currencyTopWindow.get())
    bar->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR),
                        TopCurrencyInfo(D::Wealth::ITEM, kBarItem)});
  // The first button is the single draw and the second the ten-draw; further buttons would be left
  // uninitialized.
  for (size_t i = 0; i < m_gachaButtons.size() && i < 2; ++i) {
    if (FurnitureGachaButton* button = m_gachaButtons[i].get()) button->InitializeButton(i == 0);
  }
}

void FurnitureGachaPopup::OnClickHelp() { GachaRooms::OpenHelp(); }

void FurnitureGachaPopup::OnClickPercent() {
  if (AtlasImage* icon = m_percentIcon.get())
    icon->SetImage(AtlasType::UIICON, "Icon_FurnitureList2");
  auto* popup =
      GuiManager::Instance()->Show<FurnitureGachaPercentPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  // Sets the icon back to its first look through a weak step: the room is looked up again and
  // skipped if it is gone.
  popup->InitPopup([self = engine::Ref<FurnitureGachaPopup>(this)] {
    FurnitureGachaPopup* room = self.get();
    if (AtlasImage* icon = room ? room->m_percentIcon.get() : nullptr)
      icon->SetImage(AtlasType::UIICON, "Icon_FurnitureList1");
  });
}

void FurnitureGachaPopup::OnClickShop() {
  LobbyWipe([] {
    // The housing shop is known here only by its key.
    if (GuiBase* shop = GuiManager::Instance()->ShowByKey(
            "HousingShopPopup", GuiManager::ELayerType::Front, true, std::nullopt))
      engine::TypeRegistry::invoke(*shop, "InitPopup", {});
  });
}

void FurnitureGachaPopup::OnExit() {
  const engine::Ref<FurnitureGachaPopup> self(this);
  LobbyWipe([self] {
    // Calls the base version on purpose; the virtual OnExit would only start the wipe again.
    if (FurnitureGachaPopup* room = self.get()) room->GuiBase::OnExit();
  });
}

// ---- FurnitureGachaPercentPopup ----

void FurnitureGachaPercentPopup::InitPopup(std::function<void()> exitCallback) {
  Bind(std::move(exitCallback));
  FurnitureRateList(HousingManager::Instance()->m_gachaGroupId, m_rewardList, m_dropPercentList);
  // A countdown from an earlier opening is ended before a new one starts, and none starts without
  // a label to write to.
  m_countdown.stop();
  if (m_leftTime) m_countdown.start(*this, CoLeftTime(), "FurnitureGachaPercentPopup.LeftTime");
  ShowList();
}

engine::Sequence FurnitureGachaPercentPopup::CoLeftTime() {
  const engine::DateTime end = HousingManager::Instance()->m_gachaEndTime;
  TimeManager* time = TimeManager::Instance();
  // Rounded down to whole seconds once, then counted locally: 2.7 seconds left gives 2, so the
  // text is drawn twice, one second apart, and the loop ends.
  auto left = static_cast<int64_t>(std::floor((end - time->GetServerNow()).total_seconds()));
  // The body runs before the test, so an end time already past still gets its text drawn once.
  do {
    // The text is worked out from the end time on each pass, not from the local counter, which
    // only decides when to stop. The label is looked up each time because it may have gone during
    // the wait.
    if (LocalizeString* label = m_leftTime.get())
      label->SetCustomText(time->GetLeftStringByExpire("ui_localize_event_end_time_full",
                                                       "ui_localize_event_end_time_sec", end));
    co_await engine::real_seconds(1.0f);
    --left;
  } while (left > 0);
}

void FurnitureGachaPercentPopup::OnExit() {
  RewardPercentPopupBase::OnExit();
  // Ends the coroutine with the popup, so it does not keep writing to a closed window.
  m_countdown.stop();
}

// ---- Templates ----

namespace {

void BuildFurnitureGachaPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* room = root.add_component<FurnitureGachaPopup>();
  const GachaRooms::Parts parts = GachaRooms::BuildParts(
      root, {[room] { room->OnClickHelp(); }, [room] { room->OnClickPercent(); },
             [room] { room->OnExit(); }});
  room->m_currencyTopWindow = parts.bar;
  room->m_gachaCharacter = parts.figure;
  room->m_percentIcon = parts.percentIcon;
  LocalizeString* label = nullptr;
  // Index 0 must be the single draw, as InitPopup assigns the roles by position; the buttons sit
  // at x -250 and 250.
  for (int32_t i = 0; i < 2; ++i) {
    engine::ui::Button* button = PopupTemplates::ButtonWithLabel(
        root, i == 0 ? "BuySingle" : "BuyMulti", {-250.0f + 500.0f * i, -700}, &label);
    room->m_gachaButtons.emplace_back(GachaPriceLook::Attach<FurnitureGachaButton>(*button, label));
  }
  PopupTemplates::ButtonWithLabel(root, "Shop", {450, 450}, &label)
      ->on_click.add(room, &FurnitureGachaPopup::OnClickShop);
}

void BuildFurniturePercentPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<FurnitureGachaPercentPopup>(root);
  engine::SceneObject* frame = RewardPercentPopupBase::BuildFrame(root, *popup);
  // This label is what makes InitPopup start the countdown.
  popup->m_leftTime = PopupTemplates::Label(*frame, "LeftTime", {0, 540}, {600, 60});
}

}  // namespace

// The first three calls are shared with the attic room's Register and may therefore run twice.
void FurnitureGachaPopup::Register() {
  CurrencyTopEntity::Register();
  RewardPercentSlot::RegisterTemplate();
  BoxOpeningPopups::Register();
  engine::TemplateRegistry::add("UI/Popup/FurnitureGachaPopup", BuildFurnitureGachaPopup);
  engine::TemplateRegistry::add("UI/Popup/FurnitureGachaPercentPopup", BuildFurniturePercentPopup);
  GuiManager::RegisterWindow<FurnitureGachaPopup>().method("InitPopup",
                                                           &FurnitureGachaPopup::InitPopup);
  GuiManager::RegisterWindow<FurnitureGachaPercentPopup>();
}
