/*
 * Runs the attic room, its buy buttons, the lucky hero choice and the rates list around one shared
 * value, the lucky hero id held by AtticManager. A click on a buy button passes the price,
 * inventory and lucky hero checks, asks the player, sends the purchase and turns the returned
 * prize indexes into rewards for the box popup. The hero choice commits a new id through the same
 * manager, and the room reads it from there when that popup closes. Replies and closing callbacks
 * hold engine::Ref handles, because a button or window may be gone by the time they run.
 */
#include "screens/gacha/AtticPopup.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/ButtonSound.h"
#include "content/gacha/AtticManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "screens/gacha/AtticBuyPopup.h"
#include "screens/gacha/GachaCharacter.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/gacha/GachaRooms.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "tables/registry/Gacha.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// Read from the manager on every call, so a newly committed hero counts at once; 0 stands for no
// hero chosen.
int32_t LuckyHeroId() { return AtticManager::Instance()->m_luckyHeroId; }

// The lucky hero as a reward: the unit's row, amount 1.
Rewards LuckyHeroReward(int32_t unitId) {
  // Unit 1203 gives the text "HERO,1203,1". If it does not parse, a default Rewards is returned,
  // so callers still add exactly one entry per lucky prize.
  const std::optional<RewardList> parsed =
      Helper_Reward::ReturnRewards("HERO," + std::to_string(unitId) + ",1", 0, 0);
  return parsed && !parsed->empty() ? parsed->front() : Rewards{};
}

// One text may add several rewards; a text that does not parse adds none and leaves the list as it
// was.
void AppendParsed(RewardList& rewards, const std::string& text) {
  if (const std::optional<RewardList> parsed = Helper_Reward::ReturnRewards(text, 0, 0))
    rewards.insert(rewards.end(), parsed->begin(), parsed->end());
}

}  // namespace

RewardList AtticPrizeRewards(const std::vector<int32_t>& prizes, int32_t luckyHeroId,
                             const std::function<void()>& onLucky) {
  RewardList rewards;
  // Draw order is kept and duplicates stay separate: prizes {3, 3} add the rewards of row 3 twice,
  // uncombined.
  for (int32_t index : prizes) {
    const TableData::TableData_Highdroprate* row = TableManager::Gacha::HighDropRate::Find(index);
    if (!row) continue;
    if (TableData::IsLuckyHeroDropResult(row->DropReward)) {
      rewards.push_back(LuckyHeroReward(luckyHeroId));
      // Runs inside the loop, so a multi-draw with two lucky prizes calls it twice. An empty
      // function is allowed.
      if (onLucky) onLucky();
    } else {
      AppendParsed(rewards, row->DropReward);
    }
  }
  return rewards;
}

void AtticRateList(int32_t luckyHeroId, RewardList& rewards, std::vector<float>& percents) {
  // Both lists are output only and are emptied first, so reopening the rates popup does not append
  // to the previous content.
  rewards.clear();
  percents.clear();
  for (const auto& row : TableManager::Gacha::HighDropRate::FindAll()) {
    if (!row) continue;
    if (TableData::IsLuckyHeroDropRate(row->DropReward)) {
      // Skipped before either list is touched; adding only the percent here would shift the
      // chances of the rows after it.
      if (luckyHeroId < 1) continue;
      rewards.push_back(LuckyHeroReward(luckyHeroId));
    } else {
      AppendParsed(rewards, row->DropReward);
    }
    percents.push_back(row->DropPercent);
  }
}

// ---- AtticGachaButton ----

void AtticGachaButton::InitializeButton(int32_t index, const Row& row) {
  // Removing before adding keeps a single subscription when the room is initialized again;
  // otherwise each reopening would add one more Refresh per signal.
  OnRefresh.remove(this, &AtticGachaButton::Refresh);
  OnRefresh.add(this, &AtticGachaButton::Refresh);
  m_nGachaIndex = index;
  m_GachaInfo = row;
  Refresh();
}

// The price has to be chosen before it is drawn, since the choice between main and alternative
// price depends on what the player owns now.
void AtticGachaButton::Refresh() {
  InitialzePrice();
  DrawPrice(std::to_string(m_GachaInfo.GachaCount));
}

void AtticGachaButton::OnClick() {
  if (IsNotEnough()) return;
  // The whole draw count is checked before buying: a ten-draw asks about 10 heroes, although some
  // prizes may be something else.
  if (HeroManager::Instance()->IsOutRangeInventory(m_GachaInfo.GachaCount)) return;
  if (LuckyHeroId() < 1) {
    GuiManager::Instance()->ShowMessageBox(
        GuiManager::ELayerType::Front, nullptr, false, false,
        {"ui_localize_alarm", "ui_localize_gacha_high_desc_none_select"});
    return;
  }
  // Raised before the question is answered, so the figure starts moving even if the player then
  // declines; nothing here calls it back.
  GachaCharacter::OnMoveDest.raise(IsSingle());
  AskBuy(std::to_string(m_GachaInfo.GachaCount), [this] { SendBuy(); });
}

void AtticGachaButton::SendBuy() {
  // The server gets the row's own Index, not m_nGachaIndex, which is only the button's position in
  // the room. PriceId follows the price chosen by the last Refresh.
  AtticManager::Instance()->Send_Buy(
      m_GachaInfo.Index, PriceId(),
      [self = engine::Ref<AtticGachaButton>(this)](std::vector<int32_t> prizes) {
        // If the button was destroyed while the request was under way, the reply is dropped here
        // and no result popup opens.
        if (AtticGachaButton* button = self.get()) button->CallbackBuy(std::move(prizes));
      });
}

void AtticGachaButton::CallbackBuy(std::vector<int32_t> prizes) {
  if (GuiManager::IsQuitting()) return;
  // Taken once, so the reward shown and the hero announced in the chat are the same for the whole
  // reply.
  const int32_t lucky = LuckyHeroId();
  RewardList rewards = AtticPrizeRewards(prizes, lucky, [lucky] {
    if (GachaResultHooks::ChatLogined && GachaResultHooks::ChatLogined() &&
        GachaResultHooks::ChatLucky)
      GachaResultHooks::ChatLucky(AccountManager::Instance()->NickName(), lucky);
  });
  if (auto* popup =
          GuiManager::Instance()->Show<AtticBuyPopup>(GuiManager::ELayerType::Front, true))
    popup->InitPopup(IsSingle(), std::move(rewards));
  // The purchase has changed what the player owns, so every subscribed button chooses its price
  // again, even when the popup could not be shown.
  OnRefresh.raise();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- AtticPopup ----

void AtticPopup::InitPopup() {
  if (GachaCharacter* figure = m_atticCharacter.get()) figure->InitCharacter(LuckyHeroId());
  if (CurrencyTopWindow* bar = m_currencyTopWindow.get())
    bar->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR),
                        TopCurrencyInfo(D::Wealth::ITEM, kBarItem)});
  const auto& rows = TableManager::Gacha::HightGacha::FindAll();
  // Buttons and rows are paired by position. With two buttons and one row, the second button is
  // hidden and stays uninitialized; rows beyond the last button are not offered.
  for (size_t i = 0; i < m_atticGachaButtons.size(); ++i) {
    AtticGachaButton* button = m_atticGachaButtons[i].get();
    if (!button) continue;
    const bool hasRow = i < rows.size() && rows[i];
    button->object().set_active(hasRow);
    if (hasRow) button->InitializeButton(static_cast<int32_t>(i), *rows[i]);
  }
  SetReddot();
}

void AtticPopup::SetReddot() { Utils::SafeActive(m_reddot, LuckyHeroId() == 0); }

void AtticPopup::OnClickHelp() { GachaRooms::OpenHelp(); }

void AtticPopup::OnClickPercent() {
  if (AtlasImage* icon = m_luckyIcon.get()) icon->SetImage(AtlasType::UIICON, "Icon_LuckyProduct2");
  auto* popup =
      GuiManager::Instance()->Show<AtticRewardPercentPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  // The icon stays in its second look while the rates are open; this callback sets it back,
  // provided the room still exists.
  popup->InitPopup([self = engine::Ref<AtticPopup>(this)] {
    AtticPopup* room = self.get();
    if (AtlasImage* icon = room ? room->m_luckyIcon.get() : nullptr)
      icon->SetImage(AtlasType::UIICON, "Icon_LuckyProduct1");
  });
}

void AtticPopup::OnClickHeroSelect() {
  if (AtlasImage* icon = m_heroSelectIcon.get())
    icon->SetImage(AtlasType::UIICON, "Icon_HeroSelect2");
  auto* popup =
      GuiManager::Instance()->Show<AtticHeroSelectPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  popup->InitPopup([self = engine::Ref<AtticPopup>(this)] {
    AtticPopup* room = self.get();
    if (!room) return;
    if (AtlasImage* icon = room->m_heroSelectIcon.get())
      icon->SetImage(AtlasType::UIICON, "Icon_HeroSelect1");
    // The choice may have changed, so the figure is rebuilt from the manager's id and the red dot
    // is checked again.
    if (GachaCharacter* figure = room->m_atticCharacter.get()) figure->InitCharacter(LuckyHeroId());
    room->SetReddot();
  });
}

void AtticPopup::OnExit() {
  const engine::Ref<AtticPopup> self(this);
  LobbyWipe([self] {
    // The qualified call skips the virtual override; a plain OnExit would start another wipe
    // instead of closing the window.
    if (AtticPopup* room = self.get()) room->GuiBase::OnExit();
  });
}

// ---- AtticHeroSelectPopup ----

int32_t AtticHeroSelectPopup::GetCurrentHeroId() const { return LuckyHeroId(); }

// Order matters here: old subscriptions go first, then the handlers are set, and BuildList comes
// after them so that the rows it requests are filled by HandleRow.
void AtticHeroSelectPopup::InitPopup(std::function<void()> exitCallback) {
  exitCallBack = std::move(exitCallback);
  // Also clears eventItemUpdate, so it has to run before the new row handler is assigned below.
  Unsubscribe();
  WishPropertySlot::OnClickEvent.add(this, &AtticHeroSelectPopup::HandleSelect);
  HeroPropertySlot::OnChangeCallBackProperty.add(this, &AtticHeroSelectPopup::HandleFilter);
  if (ScrollContent_HeroWishSlot* list = m_scrollContent.get()) {
    const engine::Ref<AtticHeroSelectPopup> self(this);
    list->eventItemUpdate = [self](int32_t index, WishPropertySlot* slot) {
      if (AtticHeroSelectPopup* p = self.get()) p->HandleRow(index, slot);
    };
  }
  // Starts from the committed hero, which leaves the confirm button disabled until another one is
  // picked.
  m_selectHeroId = GetCurrentHeroId();
  if (HeroPropertySlotWindow* filter = m_propertySlotWindow.get()) filter->InitalizeProperty();
  if (WishSlot* picked = m_selectHeroSlot.get()) picked->InitalizeSlot(m_selectHeroId);
  BuildList();
  SetButton();
}

void AtticHeroSelectPopup::BuildList() {
  m_heroList.clear();
  if (const auto* rows = TableManager::Unit::Base::FindMany()) {
    for (const auto& row : *rows) {
      // Faction 0 means no filter. The list keeps plain pointers into the unit table and owns
      // nothing, so it relies on the table rows staying in place.
      if (row && row->INITGrade == kLuckyGrade &&
          (m_selectFaction == 0 || row->FactionID == m_selectFaction))
        m_heroList.push_back(row.get());
    }
  }
  if (ScrollContent_HeroWishSlot* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_heroList.size()));
}

void AtticHeroSelectPopup::HandleRow(int32_t index, WishPropertySlot* slot) {
  // Guards against a row request that no longer fits the list, for example after a filter has
  // shortened it.
  if (!slot || index < 0 || index >= static_cast<int32_t>(m_heroList.size())) return;
  const Unitbase* row = m_heroList[static_cast<size_t>(index)];
  slot->InitalizeSlot(row);
  // The mark follows the current pick, not the committed hero, and is set both ways because
  // scrolling lists reuse their slots.
  slot->SetActiveFade(row->ID == m_selectHeroId);
}

void AtticHeroSelectPopup::SetButton() {
  if (engine::ui::Button* button = m_selectButton.get())
    button->interactable = m_selectHeroId != GetCurrentHeroId();
}

// The pick must be stored first: the preview, the marks set through BuildList and the button state
// all read m_selectHeroId. Nothing is sent until Confirm.
void AtticHeroSelectPopup::HandleSelect(const Unitbase* row) {
  if (!row) return;
  m_selectHeroId = row->ID;
  if (WishSlot* picked = m_selectHeroSlot.get()) picked->InitalizeSlot(m_selectHeroId);
  BuildList();
  SetButton();
}

void AtticHeroSelectPopup::HandleFilter(int32_t faction) {
  // Only the list changes; the current pick stays even if its faction is now filtered out.
  m_selectFaction = faction;
  BuildList();
}

void AtticHeroSelectPopup::OnClickConfirm() {
  if (m_selectHeroId == GetCurrentHeroId()) return;
  AtticManager::Instance()->Send_Commit(m_selectHeroId,
                                        [self = engine::Ref<AtticHeroSelectPopup>(this)] {
                                          PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
                                          // Goes through OnExit rather than Close, so the checks
                                          // there run once more; they let the popup close when the
                                          // manager's id equals the pick.
                                          if (AtticHeroSelectPopup* p = self.get()) p->OnExit();
                                        });
}

// With hero 5 committed and 8 picked, the question appears and only "yes" closes. With 5 and 5 it
// closes directly. With none committed it stays open, even if 8 is picked.
void AtticHeroSelectPopup::OnExit() {
  const int32_t lucky = GetCurrentHeroId();
  if (lucky != 0 && lucky != m_selectHeroId) {
    const engine::Ref<AtticHeroSelectPopup> self(this);
    GuiManager::Instance()->ShowMessageBox(
        GuiManager::ELayerType::Front,
        [self](bool yes) {
          if (AtticHeroSelectPopup* p = self.get(); p && yes) p->Close();
        },
        true, false, {"ui_localize_alarm", "ui_localize_gacha_high_desc_none_select"});
    return;
  }
  if (lucky == 0) {
    GuiManager::Instance()->ShowToastMessage("toast_gacah_high_luckybox_hero_select", 1.0f);
    return;
  }
  Close();
}

void AtticHeroSelectPopup::Close() {
  GuiBase::OnExit();
  // Moved out and cleared before the call, so the callback runs at most once per InitPopup, even
  // if it leads back here.
  std::function<void()> callback = std::move(exitCallBack);
  exitCallBack = nullptr;
  if (callback) callback();
  // The scroll list is emptied before the heroes behind it are cleared, so no row is left showing
  // an index without an entry.
  if (ScrollContent_HeroWishSlot* list = m_scrollContent.get()) list->itemCount(0);
  m_heroList.clear();
  if (HeroPropertySlotWindow* filter = m_propertySlotWindow.get()) filter->Release();
  m_selectHeroId = 0;
  m_selectFaction = 0;
  Unsubscribe();
}

// Covers leaving by a way other than Close; removing the handlers a second time is expected.
void AtticHeroSelectPopup::OnLeave() { Unsubscribe(); }

// Both signals are static and shared by all slots of their class, so a handler left behind would
// react to picks made in other windows.
void AtticHeroSelectPopup::Unsubscribe() {
  WishPropertySlot::OnClickEvent.remove(this, &AtticHeroSelectPopup::HandleSelect);
  HeroPropertySlot::OnChangeCallBackProperty.remove(this, &AtticHeroSelectPopup::HandleFilter);
  if (ScrollContent_HeroWishSlot* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- AtticRewardPercentPopup ----

void AtticRewardPercentPopup::InitPopup(std::function<void()> exitCallback) {
  Bind(std::move(exitCallback));
  // The lists are filled before ShowList presents them.
  AtticRateList(LuckyHeroId(), m_rewardList, m_dropPercentList);
  ShowList();
}

// ---- Templates ----

namespace {

constexpr int32_t kAtticButtons = 2;

void BuildAtticPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* room = root.add_component<AtticPopup>();
  const GachaRooms::Parts parts = GachaRooms::BuildParts(
      root, {[room] { room->OnClickHelp(); }, [room] { room->OnClickPercent(); },
             [room] { room->OnExit(); }});
  room->m_currencyTopWindow = parts.bar;
  room->m_atticCharacter = parts.figure;
  room->m_luckyIcon = parts.percentIcon;
  LocalizeString* label = nullptr;
  // Places the buttons at x -250 and 250. Each pass uses the label filled in by its own
  // ButtonWithLabel call before the next call overwrites it.
  for (int32_t i = 0; i < kAtticButtons; ++i) {
    const std::string name = "Buy" + std::to_string(i);
    engine::ui::Button* button =
        PopupTemplates::ButtonWithLabel(root, name.c_str(), {-250.0f + 500.0f * i, -700}, &label);
    room->m_atticGachaButtons.emplace_back(
        GachaPriceLook::Attach<AtticGachaButton>(*button, label));
  }
  engine::ui::Button* select =
      PopupTemplates::ButtonWithLabel(root, "HeroSelect", {450, 450}, &label);
  select->on_click.add(room, &AtticPopup::OnClickHeroSelect);
  room->m_heroSelectIcon = GachaRooms::ButtonIcon(select->object());
  engine::SceneObject* dot = PopupTemplates::Child(select->object(), "Reddot", {60, 40}, {30, 30});
  dot->add_component<engine::ui::Image>();
  // Created here without regard to its state; SetReddot decides its visibility when InitPopup
  // runs.
  room->m_reddot = dot;
}

void BuildHeroSelectPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<AtticHeroSelectPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_selectHeroSlot = WishSlot::Create(*frame, "Picked", {0, 520});
  popup->m_propertySlotWindow =
      HeroInventoryTemplates::BuildPropertyRow(*frame, "Filter", {0, 360}, 7);
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroWishSlot>(
      *frame, "Heroes", {0, -150}, {1000, 800}, WishListPopup::kHeroRow, 5);
  LocalizeString* label = nullptr;
  popup->m_selectButton = PopupTemplates::ButtonWithLabel(*frame, "Confirm", {0, -620}, &label);
  // Confirm commits the pick, while Close below goes through OnExit and its checks.
  popup->m_selectButton->on_click.add(popup, &AtticHeroSelectPopup::OnClickConfirm);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 660}, &label)
      ->on_click.add(popup, &AtticHeroSelectPopup::OnClickExit);
}

void BuildRewardPercentPopup(engine::SceneObject& root) {
  RewardPercentPopupBase::BuildFrame(root,
                                     *PopupTemplates::DimmedWindow<AtticRewardPercentPopup>(root));
}

}  // namespace

// The furniture room's Register makes the first, second and fourth of these calls too, so they
// have to tolerate being repeated.
void AtticPopup::Register() {
  CurrencyTopEntity::Register();
  RewardPercentSlot::RegisterTemplate();
  WishListPopup::RegisterHeroRow();
  BoxOpeningPopups::Register();
  engine::TemplateRegistry::add("UI/Popup/AtticPopup", BuildAtticPopup);
  engine::TemplateRegistry::add("UI/Popup/AtticHeroSelectPopup", BuildHeroSelectPopup);
  engine::TemplateRegistry::add("UI/Popup/AtticRewardPercentPopup", BuildRewardPercentPopup);
  // Only the room exposes InitPopup by name, for callers that know just its key; the two popups
  // take a callback and are initialized directly by the room.
  GuiManager::RegisterWindow<AtticPopup>().method("InitPopup", &AtticPopup::InitPopup);
  GuiManager::RegisterWindow<AtticHeroSelectPopup>();
  GuiManager::RegisterWindow<AtticRewardPercentPopup>();
}
