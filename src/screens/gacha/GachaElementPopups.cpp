/*
 * Builds and runs two popups that share one layout of element cards, where the card at position i
 * stands for element i + 1. Cards report taps through static signals, which their popup listens to
 * between OnEnter and OnLeave, and the popup then moves the selection mark and keeps the chosen
 * element. In the pool popup a card also handles its own purchase and flip, while a coroutine
 * refreshes the countdowns and closing publishes the choice. The draw popup sends its choice to
 * the summon manager and opens the result popup from the reply.
 */
#include "screens/gacha/GachaElementPopups.h"

#include <cstdio>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/AccountUi.h"
#include "content/gacha/GachaManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/math.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/GachaFactionType.h"
#include "screens/gacha/GachaResultPopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Gacha.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;
using ZKShare::Define::Currency;

constexpr int32_t kElementCount = GachaManager::_nPropertyLimit;
constexpr engine::ui::Vec2 kElementCardSize{220, 360};

// An element outside the table, such as -1 or 5, gets the colour of entry 0 instead of reading
// past the array.
engine::Color ElementColor(const std::array<engine::Color, 5>& colors, int32_t element) {
  return element >= 0 && element < static_cast<int32_t>(colors.size())
             ? colors[static_cast<size_t>(element)]
             : colors[0];
}

// Callers pass the result on as a locale key. While the game quits it is empty, so that the
// manager's instance is not asked for during shutdown.
std::string ElementName(int32_t element) {
  return LocalizeManager::IsQuitting() ? std::string()
                                       : LocalizeManager::Instance()->GetPropertyName(element);
}

// Card i of the row at x = -360 + 240 i, for element i + 1: its picture, its name, its selection
// mark and its tap.
template <class Card>
Card* AddElementCard(engine::SceneObject& frame, int32_t i) {
  engine::SceneObject* o = Child(frame, ("Card" + std::to_string(i)).c_str(),
                                 {-360.0f + 240.0f * static_cast<float>(i), 0}, kElementCardSize);
  o->add_component<engine::ui::Image>();
  auto* card = o->add_component<Card>();
  card->m_CardImage = o->add_component<AtlasImage>();
  card->m_PropertyName = PopupTemplates::Label(*o, "Name", {0, -140}, {200, 50});
  engine::SceneObject* select = Child(*o, "Select", {0, 0}, kElementCardSize);
  // The mark covers the whole card, so it must not catch the pointer, or a selected card could no
  // longer be tapped.
  select->add_component<engine::ui::Image>()->raycast_target = false;
  card->m_SelectEffect = select;
  o->add_component<engine::ui::Button>()->on_click.add(card, &Card::OnClick);
  return card;
}

// The window with its frame, its four element cards and a button "Close" at `closeX`.
template <class Popup, class Card>
Popup* BuildElementPopup(engine::SceneObject& root, float closeX, const char* closeKey) {
  auto* popup = PopupTemplates::DimmedWindow<Popup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1100, 700});
  frame->add_component<engine::ui::Image>();
  for (int32_t i = 0; i < kElementCount; ++i)
    popup->m_liPropertyCard.emplace_back(AddElementCard<Card>(*frame, i));
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {closeX, -300}, &label)
      ->on_click.add(popup, &Popup::OnExit);
  label->SetLocaleKey(closeKey);
  return popup;
}

void BuildGachaSelectPopup(engine::SceneObject& root) {
  // The sole button closes the popup and is labelled as a confirmation, because closing is what
  // hands over the choice.
  auto* popup = BuildElementPopup<GachaSelectPopup, GachaLimitCard>(root, 0, "ui_localize_Check");
  for (const auto& ref : popup->m_liPropertyCard) {
    GachaLimitCard* card = ref.get();
    engine::SceneObject& o = card->object();
    engine::SceneObject* icon = Child(o, "LimitIcon", {-60, -100}, {40, 40});
    icon->add_component<engine::ui::Image>()->raycast_target = false;
    card->m_LimitIcon = icon->add_component<AtlasImage>();
    card->m_LimitAmount = PopupTemplates::Label(o, "LimitAmount", {30, -100}, {150, 40});
  }
}

void BuildGachaPropertyPopup(engine::SceneObject& root) {
  auto* popup = BuildElementPopup<GachaPropertyPopup, GachaPropertyCard>(
      root, -150, "ui_localize_Cancellation");
  LocalizeString* label = nullptr;
  // Finds the frame by the name BuildElementPopup gave it; the two names have to stay the same.
  PopupTemplates::ButtonWithLabel(*root.find("Frame"), "Confirm", {150, -300}, &label)
      ->on_click.add(popup, &GachaPropertyPopup::OnClickConfirm);
  label->SetLocaleKey("ui_localize_Check");
}

}  // namespace

// ---- GachaLimitCard ----

void GachaLimitCard::InitializeCard(int32_t element) {
  m_nPropertyType = element;
  m_bIsBuy = GachaManager::Instance()->IsBuyFaction(element);
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  m_nBuyPrice = basic ? basic->BUY_PROPERTY_PRICE : 0;
  // Forgets the last second written, so SetUpdateTime below fills the label even if that second
  // was already shown; otherwise a price could stay in the label of a pool that has just opened.
  m_nShownSecond = -1;
  if (LocalizeString* name = m_PropertyName.get()) {
    name->SetLocaleKey(ElementName(element));
    name->SetColor(ElementColor(m_arrPropertyColor, element));
  }
  AtlasImage* icon = m_LimitIcon.get();
  if (m_bIsBuy) {
    Utils::SetPropertyCardEnableSprite(m_CardImage.get(), element);
    if (icon) icon->SetImage(AtlasType::UIICON, "Time1");
    SetUpdateTime();
  } else {
    Utils::SetPropertyCardDisableSprite(m_CardImage.get(), element);
    Utils::SetCurrencySpritem(icon, Currency::STAR, false);
    if (LocalizeString* amount = m_LimitAmount.get())
      amount->SetCustomText(std::to_string(m_nBuyPrice));
  }
  // Done after either branch has chosen its picture, since the size follows from the picture.
  if (icon) icon->SetNativeSize();
}

void GachaLimitCard::SetActiveSelectEffect(bool active) {
  if (engine::SceneObject* mark = m_SelectEffect.get()) mark->set_active(active);
}

// Called every frame by the popup's coroutine. Closed pools return at once, so their price label
// is left alone, and with no time left the last text stays.
void GachaLimitCard::SetUpdateTime() {
  if (!m_bIsBuy) return;
  const engine::TimeSpan left = TimeManager::Instance()->GetServerInitializationTime(1);
  if (left.ticks() <= 0) return;
  // Fractions are cut off: 3725.4 seconds left gives 3725 and the text 01:02:05, and the label is
  // not touched again until 3724.
  const int64_t second = static_cast<int64_t>(left.total_seconds());
  if (second == m_nShownSecond) return;
  m_nShownSecond = second;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.hours(), left.minutes(), left.seconds());
  if (LocalizeString* amount = m_LimitAmount.get()) amount->SetCustomText(text);
}

void GachaLimitCard::OnClick() {
  // Taps are ignored during the flip, so a pool that is just opening can be neither bought nor
  // chosen by hand.
  if (m_bIsPlayingAnimation) return;
  if (m_bIsBuy) {
    OnClickEvent.raise(m_nPropertyType);
    return;
  }
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  const int32_t limit = basic ? basic->BUY_PROPERTY_LIMIT : 0;
  // The limit itself is still refused: with a limit of 600, a tap at exactly 600 seconds left
  // shows the toast and one at 601 goes on. Without the settings row the limit is 0.
  if (TimeManager::Instance()->GetServerInitializationTime(1).total_seconds() <= limit) {
    GuiManager::Instance()->ShowToastMessage("ui_localize_gacha_buylimittime", 1.0f,
                                             {GachaPriceButton::LimitMinutesText(limit)});
    return;
  }
  if (!Helper_Currency::IsVaildCurrency(Currency::STAR, m_nBuyPrice)) {
    Helper_Currency::NotEnoughNotice(Currency::STAR);
    return;
  }
  AccountUi* ui = AccountManager::Ui();
  if (!ui) return;
  const std::string price = std::to_string(m_nBuyPrice);
  ui->ShowBuyMessageBox(
      Currency::STAR, m_nBuyPrice, Localize::TextOrKey("ui_localize_buy"),
      Localize::TextOrKey("ui_localize_gacha_buyfaction_desc",
                          {Localize::TextOrKey("ui_localize_star"), price,
                           Localize::TextOrKey(ElementName(m_nPropertyType))}),
      [self = engine::Ref<GachaLimitCard>(this)](bool yes) {
        GachaLimitCard* card = self.get();
        if (!card || !yes) return;
        GachaManager::Instance()->Send_BuyFactionPool(card->m_nPropertyType, [self] {
          if (GachaLimitCard* bought = self.get())
            bought->m_ieAnimation.start(*bought, bought->CoAnimation(), "GachaLimitCard.Flip");
        });
      });
}

// A flip cut short by hiding the card would otherwise leave it turned, with the flag still set and
// its taps ignored.
void GachaLimitCard::on_enable() {
  SetFlipAngle(0.0f);
  m_bIsPlayingAnimation = false;
}

void GachaLimitCard::SetFlipAngle(float angle) {
  m_fAngle = angle;
  object().transform().set_local_rotation(engine::Quat::from_euler({0.0f, angle, 0.0f}));
}

// Turns the card edge-on, swaps its face there, where the change cannot be seen, and turns it back
// the same way, so the new face does not end up mirrored. With steps of 10 degrees that is nine
// frames to reach 90 and eight to return to 10, then a last set to 0.
engine::Sequence GachaLimitCard::CoAnimation() {
  m_bIsPlayingAnimation = true;
  while (m_fAngle < 90.0f) {
    SetFlipAngle(m_fAngle + kFlipStep);
    co_await engine::next_frame();
  }
  // Reads the ownership again, which switches the card to its open look and countdown. The signal
  // after it makes the bought pool the popup's choice.
  InitializeCard(m_nPropertyType);
  OnClickEvent.raise(m_nPropertyType);
  // Stops at one step from flat and leaves the rest to the exact 0 below, so the angle cannot go
  // negative.
  while (m_fAngle > kFlipStep) {
    SetFlipAngle(m_fAngle - kFlipStep);
    co_await engine::next_frame();
  }
  SetFlipAngle(0.0f);
  m_bIsPlayingAnimation = false;
}

// ---- GachaSelectPopup ----

void GachaSelectPopup::InitializePopup(int32_t element) {
  // Stored before the cards are set up, because InitializeCard compares it with each card's
  // element to place the mark.
  m_nSelectProperty = element;
  InitializeCard();
  StartUpdateProcess();
}

void GachaSelectPopup::InitializeCard() {
  for (size_t i = 0; i < m_liPropertyCard.size(); ++i) {
    GachaLimitCard* card = m_liPropertyCard[i].get();
    if (!card) continue;
    const int32_t element = static_cast<int32_t>(i) + 1;
    card->InitializeCard(element);
    card->SetActiveSelectEffect(element == m_nSelectProperty);
  }
}

void GachaSelectPopup::StartUpdateProcess() {
  m_IECardUpdate.start(*this, CoUpdateProcess(), "GachaSelectPopup.Countdown");
}

// Has no end of its own; OnLeave stops it. Running per frame is cheap because a card rewrites its
// label only when the second changes.
engine::Sequence GachaSelectPopup::CoUpdateProcess() {
  while (true) {
    for (const auto& ref : m_liPropertyCard)
      if (GachaLimitCard* card = ref.get()) card->SetUpdateTime();
    co_await engine::next_frame();
  }
}

void GachaSelectPopup::HandlerSelectCard(int32_t element) {
  if (element == m_nSelectProperty) return;
  for (size_t i = 0; i < m_liPropertyCard.size(); ++i) {
    if (GachaLimitCard* card = m_liPropertyCard[i].get())
      card->SetActiveSelectEffect(static_cast<int32_t>(i) + 1 == element);
  }
  m_nSelectProperty = element;
}

// Falls back to the first open pool, whatever was chosen before, and redraws all cards since their
// ownership may have changed. A pool bought here becomes the choice through its card's flip, not
// through this handler.
void GachaSelectPopup::HandlerUpdateFaction() {
  m_nSelectProperty = GachaManager::Instance()->GetFirstIndexIsBuyFaction();
  InitializeCard();
  StartUpdateProcess();
}

void GachaSelectPopup::OnEnter() {
  // The signals are static and outlive the popup. Removing before adding keeps one subscription if
  // the popup is entered twice, and OnLeave has to undo both.
  GachaLimitCard::OnClickEvent.remove(this, &GachaSelectPopup::HandlerSelectCard);
  GachaLimitCard::OnClickEvent.add(this, &GachaSelectPopup::HandlerSelectCard);
  GachaManager::OnUpdateFactionEvent.remove(this, &GachaSelectPopup::HandlerUpdateFaction);
  GachaManager::OnUpdateFactionEvent.add(this, &GachaSelectPopup::HandlerUpdateFaction);
}

void GachaSelectPopup::OnLeave() {
  GachaLimitCard::OnClickEvent.remove(this, &GachaSelectPopup::HandlerSelectCard);
  GachaManager::OnUpdateFactionEvent.remove(this, &GachaSelectPopup::HandlerUpdateFaction);
  m_IECardUpdate.stop();
}

void GachaSelectPopup::OnExit() {
  GuiBase::OnExit();
  // Listeners run before the choice is stored on the device, so they must use the element passed
  // to them and not the stored one. The members are still read after the base class has closed the
  // window.
  OnSelectEvent.raise(m_nSelectProperty);
  DataStorage::DATA_GACHA::SetCurrentProperty(static_cast<PropertyType>(m_nSelectProperty));
}

void GachaSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GachaSelectPopup", BuildGachaSelectPopup);
  engine::TemplateRegistry::add("UI/Popup/GachaPropertyPopup", BuildGachaPropertyPopup);
  GuiManager::RegisterWindow<GachaSelectPopup>();
  GuiManager::RegisterWindow<GachaPropertyPopup>();
}

// ---- GachaPropertyCard ----

void GachaPropertyCard::InitializeCard(int32_t element) {
  m_nPropertyType = element;
  Utils::SetPropertyCardEnableSprite(m_CardImage.get(), element);
  if (LocalizeString* name = m_PropertyName.get()) {
    name->SetLocaleKey(ElementName(element));
    name->SetColor(ElementColor(m_arrPropertyColor, element));
  }
}

void GachaPropertyCard::OnSelectCard(bool selected) {
  if (engine::SceneObject* mark = m_SelectEffect.get()) mark->set_active(selected);
}

// ---- GachaPropertyPopup ----

void GachaPropertyPopup::OnCreate() {
  const auto* rows = TableManager::Gacha::FindMany(GachaFactionType::Select);
  // The row is copied, so the popup does not depend on the table's pointers later. A missing list,
  // an empty one or a null first entry leaves a default row.
  m_GachaInfo =
      rows && !rows->empty() && rows->front() ? *rows->front() : TableData::TableData_Gacha{};
}

void GachaPropertyPopup::InitializePopup() {
  m_nSelectProperty = 1;
  InitializePropertyCard();
}

void GachaPropertyPopup::InitializePropertyCard() {
  for (size_t i = 0; i < m_liPropertyCard.size(); ++i) {
    GachaPropertyCard* card = m_liPropertyCard[i].get();
    if (!card) continue;
    const int32_t element = static_cast<int32_t>(i) + 1;
    card->InitializeCard(element);
    card->OnSelectCard(element == m_nSelectProperty);
    // The position of the marked card is remembered here, so that the first tap knows which mark
    // to remove.
    if (element == m_nSelectProperty) _nCurProperty = static_cast<int32_t>(i);
  }
}

// Elements count from 1 and positions from 0, so tapping element 3 marks position 2. The old mark
// is cleared before the new one is set: for a tap on the card already chosen both are the same
// card, and the reverse order would leave it unmarked.
void GachaPropertyPopup::HandlerSelectCard(int32_t element) {
  _nChangeProperty = element - 1;
  const auto count = static_cast<int32_t>(m_liPropertyCard.size());
  if (_nCurProperty >= 0 && _nCurProperty < count)
    if (GachaPropertyCard* old = m_liPropertyCard[static_cast<size_t>(_nCurProperty)].get())
      old->OnSelectCard(false);
  if (_nChangeProperty >= 0 && _nChangeProperty < count)
    if (GachaPropertyCard* now = m_liPropertyCard[static_cast<size_t>(_nChangeProperty)].get())
      now->OnSelectCard(true);
  _nCurProperty = _nChangeProperty;
  m_nSelectProperty = element;
}

void GachaPropertyPopup::OnClickConfirm() {
  // Checked before anything is sent, with the row's number of draws; when the heroes do not fit,
  // the popup stays open with its choice.
  if (HeroManager::Instance()->IsOutRangeInventory(m_GachaInfo.GachaCount)) return;
  GachaManager::Instance()->Send_BuyGacha(
      m_GachaInfo.Index, 0, m_nSelectProperty,
      [self = engine::Ref<GachaPropertyPopup>(this)](std::vector<std::string> results) {
        // The draw has already happened when the reply arrives, so the results are shown even if
        // this popup is gone; only closing it depends on the Ref.
        if (GachaPropertyPopup* popup = self.get()) popup->OnExit();
        // Keeps a reply that arrives during shutdown from asking for the window manager's
        // instance.
        if (GuiManager::IsQuitting()) return;
        if (auto* result = GuiManager::Instance()->Show<GachaResultPopup>(
                GuiManager::ELayerType::Front, true, std::move(results)))
          result->InitializeResult();
      });
}

void GachaPropertyPopup::OnEnter() {
  GachaPropertyCard::OnClickEvent.remove(this, &GachaPropertyPopup::HandlerSelectCard);
  GachaPropertyCard::OnClickEvent.add(this, &GachaPropertyPopup::HandlerSelectCard);
}

void GachaPropertyPopup::OnLeave() {
  // The signal is static, so without this a closed popup would still be called on card taps.
  GachaPropertyCard::OnClickEvent.remove(this, &GachaPropertyPopup::HandlerSelectCard);
}
