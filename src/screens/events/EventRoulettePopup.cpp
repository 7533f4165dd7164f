/*
 * Runs the roulette page from its table rows to the server's reply. Opening the page loads the
 * event's prize rows, shows either the free spin or the prices, and hands the rows to the wheel
 * system. A click sends the request; the reply starts the reels and refreshes the buttons from the
 * event manager's new count. The builders at the end put the page together in code, and the order
 * in which they fill its lists is the order SetUI and the reels index them by.
 */
#include "screens/events/EventRoulettePopup.h"

#include <string>

#include "content/events/EventManager.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Config.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"

namespace D = ZKShare::Define;

// The order matters: SetData reads m_eventData, which this class does not set itself, so the base
// call goes first, and the wheel system needs the list that SetData has just filled.
void EventRoulettePopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  SetData();
  SetUI();
  if (WheelSpinSystem* wheel = m_wheelSpinSystem.get()) wheel->InitSystem(m_rouletteList);
}

void EventRoulettePopup::SetData() {
  // Cleared before the checks, so a page opened again for an event without rows shows no prizes of
  // the event before it.
  m_rouletteList.clear();
  if (!m_eventData) return;
  if (const auto* rows = TableManager::Event::Roulette::FindMany(m_eventData->TypeEventID)) {
    for (const auto& row : *rows) {
      if (row) m_rouletteList.push_back(row);
    }
  }
}

// Number 1 reads the first key and any other number the second. A missing key or a string that
// does not read gives an empty list, which SetUI simply shows as no price.
RewardList EventRoulettePopup::Price(int32_t number) {
  const std::optional<std::string> text =
      TableManager::Config::Find(number == kPrice1 ? "RouletteCurrency1" : "RouletteCurrency2");
  if (!text) return {};
  return Helper_Reward::ReturnRewards(*text, 0, 0).value_or(RewardList{});
}

void EventRoulettePopup::SetUI() {
  const int32_t free = EventManager::Instance()->GetRouletteFreeCount();
  engine::SceneObject* freeGroup = m_freeParent.get();
  engine::SceneObject* priceGroup = m_currencyParent.get();
  // Both groups go off first, then just one comes back on, so a refresh after the last free spin
  // swaps them: a count of 1 shows the free group, a count of 0 the prices.
  if (freeGroup) freeGroup->set_active(false);
  if (priceGroup) priceGroup->set_active(false);
  if (free >= 1) {
    if (freeGroup) freeGroup->set_active(true);
    if (LocalizeString* amount = m_freeAmount.get()) amount->SetCustomText(std::to_string(free));
    return;
  }
  if (priceGroup) priceGroup->set_active(true);
  // Slots and name boxes are cleared before filling, so one without a price stays hidden.
  for (const auto& slot : m_currencyAmount) {
    if (AmountSlot* s = slot.get()) s->object().set_active(false);
  }
  for (const auto& text : m_currencyText) {
    if (LocalizeString* t = text.get(); t && t->object().parent())
      t->object().parent()->set_active(false);
  }
  // The two prices become one list and entry i goes to slot i. With one reward per price, entry 0
  // lands on the first button and entry 1 on the second, because the builder adds the slots in
  // that order.
  RewardList prices = Price(kPrice1);
  const RewardList second = Price(kPrice2);
  prices.insert(prices.end(), second.begin(), second.end());
  for (size_t i = 0; i < prices.size() && i < m_currencyAmount.size(); ++i) {
    const Rewards& price = prices[i];
    if (AmountSlot* slot = m_currencyAmount[i].get()) {
      slot->object().set_active(true);
      if (price.wealth == D::Wealth::CURRENCY) {
        slot->InitSlot(price);
      } else {
        slot->InitSlotSlashOwn(price);
      }
    }
    // The names are a list of their own and may be shorter than the slots; a cost without a label
    // is still shown.
    LocalizeString* name = i < m_currencyText.size() ? m_currencyText[i].get() : nullptr;
    if (!name) continue;
    if (engine::SceneObject* parent = name->object().parent()) parent->set_active(true);
    name->SetCustomText(LocalizeManager::IsQuitting()
                            ? std::string()
                            : LocalizeManager::Instance()->GetRewardName(price));
  }
}

// A page without event data or with a reel still running ignores the click; a page without a wheel
// system does not block it. The free spin skips the price check, while for a paid one a false
// result from the check ends the click before anything is sent.
void EventRoulettePopup::OnClickCurrency(int32_t number) {
  WheelSpinSystem* wheel = m_wheelSpinSystem.get();
  if (!m_eventData || (wheel && !wheel->IsReadySpin())) return;
  if ((number == kPrice1 || number == kPrice2) &&
      !Helper_Reward::IsNotVaildRewardsNotice(Price(number)))
    return;
  // The reply can come after the page is gone, so the callback holds a reference it can test
  // instead of a bare pointer. If the page no longer exists, no reel starts and no button is
  // refreshed.
  const engine::Ref<EventRoulettePopup> self(this);
  EventManager::Instance()->Send_Roulette(m_eventData->TypeEventID, number,
                                          [self](Shared<D::SProperty> gain) {
                                            EventRoulettePopup* page = self.get();
                                            if (!page) return;
                                            if (WheelSpinSystem* w = page->m_wheelSpinSystem.get())
                                              w->OnSpin(std::move(gain));
                                            // Runs as soon as the reels have started, not when
                                            // they stop: the free count and the prices change
                                            // while the reel is still travelling.
                                            page->SetUI();
                                          });
}

void EventRoulettePopup::OnExit() {
  if (WheelSpinSystem* wheel = m_wheelSpinSystem.get(); wheel && !wheel->IsReadySpin()) return;
  EventPopupBase::OnExit();
}

// ---- The templates ----

namespace {

constexpr const char* kWheelReel = "UI/Slot/WheelSpinEntity";
constexpr int kReelCells = 4;
constexpr float kCellPitch = 120.0f;

AtlasImage* RouletteAtlasImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                               engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// A reel of cells stacked downward from one pitch above its rest line: cell 1 stands on the line
// at rest, cell 2 once a spin has landed.
void BuildWheelReel(engine::SceneObject& root) {
  // Cell i stands at 120 * (1 - i), so the four cells are at 120, 0, -120 and -240. The wheel is
  // three pitches high: at rest cells 0 to 2 fill it, and cell 3 waits below to come in as the
  // reel rises. With fewer cells a gap would open at the bottom during each step.
  engine::ui::rect_of(root).size_delta = {530, kCellPitch};
  auto* reel = root.add_component<WheelSpinEntity>();
  for (int i = 0; i < kReelCells; ++i) {
    const std::string name = "Cell" + std::to_string(i);
    engine::SceneObject* cellObject = PopupTemplates::Child(
        root, name.c_str(), {0, kCellPitch * static_cast<float>(1 - i)}, {530, kCellPitch});
    auto* cell = cellObject->add_component<WheelSpinIcon>();
    // The reel takes its step length from the height of the first cell's background, so this
    // height has to equal the distance between cells. Otherwise the picture would jump at each
    // step.
    cell->m_bg = RouletteAtlasImage(*cellObject, "Background", {0, 0}, {480, kCellPitch});
    cell->m_itemIcon = RouletteAtlasImage(*cellObject, "Icon", {-180, 0}, {100, 100});
    cell->m_itemName = PopupTemplates::Label(*cellObject, "Name", {20, 20}, {260, 40});
    cell->m_itemAmount = PopupTemplates::Label(*cellObject, "Amount", {20, -25}, {260, 40});
    // The position in this list is the cell's offset from the reel's current index, so cells are
    // added from top to bottom.
    reel->m_wheelIcons.emplace_back(cell);
  }
}

// A spin button with its cost slot and, in a box of its own, the price's name.
engine::ui::Button* RoulettePriceButton(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos, EventRoulettePopup* page) {
  engine::SceneObject* root = PopupTemplates::Child(parent, name, pos, {300, 140});
  root->add_component<engine::ui::Image>();
  auto* button = root->add_component<engine::ui::Button>();
  engine::SceneObject* slotObject = PopupTemplates::Child(*root, "Cost", {0, -20}, {260, 50});
  auto* slot = slotObject->add_component<AmountSlot>();
  slot->m_icon = RouletteAtlasImage(*slotObject, "Icon", {-100, 0}, {50, 50});
  slot->m_amount = PopupTemplates::Label(*slotObject, "Amount", {30, 0}, {180, 50});
  // The slot and the name are added in the same call, which keeps both lists in step: index i of
  // each belongs to the same button.
  page->m_currencyAmount.emplace_back(slot);
  // SetUI hides a name by switching off the label's parent. The box is that parent; a label placed
  // directly under the button would take the whole button with it.
  engine::SceneObject* nameBox = PopupTemplates::Child(*root, "NameBox", {0, 40}, {260, 40});
  page->m_currencyText.emplace_back(PopupTemplates::Label(*nameBox, "Name", {0, 0}, {260, 40}));
  return button;
}

void BuildEventRoulettePopup(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<EventRoulettePopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  engine::SceneObject* wheelObject =
      PopupTemplates::Child(*frame, "Wheel", {0, 40}, {560, 3 * kCellPitch});
  auto* wheel = wheelObject->add_component<WheelSpinSystem>();
  page->m_wheelSpinSystem = wheel;
  wheel->m_spinInterval = 0.3f;
  engine::SceneObject* reel = engine::instantiate(kWheelReel, wheelObject);
  // Without a reel the list of wheels stays empty, and OnSpin then shows the gain at once instead
  // of travelling.
  if (reel) {
    reel->set_name("Reel");
    wheel->m_wheels.emplace_back(reel->get_component<WheelSpinEntity>());
  }
  engine::ui::Button* skip = nullptr;
  {
    LocalizeString* label = nullptr;
    skip = PopupTemplates::ButtonWithLabel(*frame, "Skip", {380, 40}, &label);
    label->SetLocaleKey("ui_localize_skip");
    skip->on_click.add(wheel, &WheelSpinSystem::OnClickSkip);
  }
  wheel->m_skipButton = &skip->object();
  // The free spin.
  engine::SceneObject* free = PopupTemplates::Child(*frame, "Free", {0, -330}, {600, 160});
  // The free group and the price group stand on the same spot, so they rely on SetUI to leave only
  // one of them active.
  page->m_freeParent = free;
  LocalizeString* freeLabel = nullptr;
  PopupTemplates::ButtonWithLabel(*free, "Spin", {0, 0}, &freeLabel)->on_click.add([page] {
    page->OnClickCurrency(EventRoulettePopup::kFreeSpin);
  });
  page->m_freeAmount = PopupTemplates::Label(*free, "Count", {0, -60}, {200, 40});
  // The two prices.
  engine::SceneObject* prices = PopupTemplates::Child(*frame, "Prices", {0, -330}, {700, 160});
  page->m_currencyParent = prices;
  // The first price's button is built before the second's, since SetUI matches prices to slots by
  // the order of these calls.
  RoulettePriceButton(*prices, "Spin1", {-170, 0}, page)->on_click.add([page] {
    page->OnClickCurrency(EventRoulettePopup::kPrice1);
  });
  RoulettePriceButton(*prices, "Spin2", {170, 0}, page)->on_click.add([page] {
    page->OnClickCurrency(EventRoulettePopup::kPrice2);
  });
}

}  // namespace

void EventRoulettePopup::Register() {
  // The page's builder asks for the reel by this name, so the reel's template has to be registered
  // by the time a page is built.
  engine::TemplateRegistry::add(kWheelReel, BuildWheelReel);
  engine::TemplateRegistry::add("UI/Popup/EventRoulettePopup", BuildEventRoulettePopup);
  // The lobby's roulette button and its badge, and the badges' refresh after a spin.
  LobbySources::RouletteShown = [] { return EventManager::Instance()->IsShowRouletteMainBanner(); };
  RedDotSources::EventRouletteReddot = [] {
    return EventManager::Instance()->CheckReddotRoullet();
  };
  EventManager::Hooks().refreshRouletteRedDot = [] {
    RedDotManager::Refresh(RedDotType::EVENTROULETTE);
  };
}
