/*
 * Drives the two hero-lending popups and builds their scene objects in code. In the lending popup
 * a tab tap ends in OnSwitchTab, which keeps the two switches exclusive, shows one window and has
 * it rebuild itself. In the rent popup InitializePopup fetches the offers of one hero kind and
 * sizes the scroll list to them, and the list's callback then fills a row by its index. An offer
 * row's static change event leads back into InitializePopup, so the popup listens only between
 * OnEnter and OnLeave. MercenaryScreens::Register has to run before either popup is opened, since
 * it supplies the templates and the callable initializers.
 */
#include "screens/mercenary/MercenaryPopups.h"

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Common.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// ---- MercenaryLendPopup ----

void MercenaryLendPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void MercenaryLendPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// The listeners have to be in place before the last line, because it is the notification of the
// lent tab's switch that shows and builds the first tab.
void MercenaryLendPopup::InitializePopup() {
  InitializeToggle();
  // Both switches start off, so turning the lent tab's on always builds it, also when the popup
  // was last left on that tab.
  for (const auto& toggle : {m_GenericToggle, m_RequestToggle}) {
    // Set silently: a notified switch-off while the other switch is off too would make OnSwitchTab
    // turn it straight back on.
    if (engine::ui::Toggle* t = toggle.get()) t->set_is_on_without_notify(false);
  }
  // Runs OnSwitchTab(true, true), so opening the popup also plays the tab's tap sound.
  if (engine::ui::Toggle* generic = m_GenericToggle.get()) generic->set_is_on(true);
}

void MercenaryLendPopup::SetActiveContents(bool generic, bool request) {
  if (LendGenericWindow* w = m_GenericWindow.get()) w->object().set_active(generic);
  if (RequestLendWindow* w = m_RequestWindow.get()) w->object().set_active(request);
}

// Clearing first keeps one listener per switch however often the popup is initialized; a second
// one would build the tab and play its sound twice per tap. With either switch missing, neither is
// wired.
void MercenaryLendPopup::InitializeToggle() {
  engine::ui::Toggle* generic = m_GenericToggle.get();
  engine::ui::Toggle* request = m_RequestToggle.get();
  if (!generic || !request) return;
  generic->on_value_changed.clear();
  request->on_value_changed.clear();
  generic->on_value_changed.add([this](bool on) { OnSwitchTab(true, on); });
  request->on_value_changed.add([this](bool on) { OnSwitchTab(false, on); });
}

// On the lent tab, a tap on the request switch arrives as (false, true): the lent switch goes off
// silently, the request window is shown and rebuilt, and the tap sounds. A second tap arrives as
// (false, false): the lent switch is off, so the request switch is put back on, with no rebuild
// and no sound.
void MercenaryLendPopup::OnSwitchTab(bool generic, bool on) {
  engine::ui::Toggle* mine = (generic ? m_GenericToggle : m_RequestToggle).get();
  engine::ui::Toggle* other = (generic ? m_RequestToggle : m_GenericToggle).get();
  if (!mine || !other) return;
  if (!on) {
    if (!other->is_on()) mine->set_is_on_without_notify(true);
    return;
  }
  other->set_is_on_without_notify(false);
  SetActiveContents(generic, !generic);
  if (generic) {
    if (LendGenericWindow* w = m_GenericWindow.get()) w->InitializeWindow();
  } else if (RequestLendWindow* w = m_RequestWindow.get()) {
    w->InitializeWindow();
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

// ---- MercenaryRentPopup ----

void MercenaryRentPopup::OnEnter() {
  // The callback captures this popup, so OnLeave has to take it away again.
  if (ScrollContent_MercenaryRentEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, MercenaryRentEntity* row) {
      HandlerScrollContent(index, row);
    };
  }
  // Removed before it is added, so that entering twice still leaves a single subscription and one
  // rebuild per answered request.
  MercenaryRentEntity::OnChangeEvent.remove(this, &MercenaryRentPopup::HandlerChangeEntity);
  MercenaryRentEntity::OnChangeEvent.add(this, &MercenaryRentPopup::HandlerChangeEntity);
}

// The change event is static and outlives the popup; still subscribed, a popup that was left would
// go on rebuilding at each answered request.
void MercenaryRentPopup::OnLeave() {
  if (ScrollContent_MercenaryRentEntity* list = m_ScrollContent.get())
    list->eventItemUpdate = nullptr;
  MercenaryRentEntity::OnChangeEvent.remove(this, &MercenaryRentPopup::HandlerChangeEntity);
}

void MercenaryRentPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// The kind is stored so that HandlerChangeEntity can repeat the same call after a reply. The new
// offers must be in m_curMercenaryRent before the list is sized, as the row callback reads them
// from there.
void MercenaryRentPopup::InitializePopup(int32_t tableid) {
  m_nTableID = tableid;
  m_curMercenaryRent = MercenaryManager::Instance()->FindMercenaryList(tableid);
  InitializeScroll();
  SetStatusView();
}

// No offer list at all counts as zero rows, which empties the view instead of leaving the previous
// kind's rows.
void MercenaryRentPopup::InitializeScroll() {
  const int32_t count = m_curMercenaryRent ? static_cast<int32_t>(m_curMercenaryRent->size()) : 0;
  if (ScrollContent_MercenaryRentEntity* list = m_ScrollContent.get()) list->TryListUpdate(count);
}

// RequestCountText(2, 5) reads 2/5: the 2 in bold, the slash and the 5 together in grey.
std::string MercenaryRentPopup::RequestCountText(int32_t open, int32_t allowed) {
  return "<b>" + std::to_string(open) + "</b><color=#AFA9A7>/" + std::to_string(allowed) +
         "</color>";
}

// The open requests are the manager's own count, not one taken from the offers shown here. Without
// a Friend table the allowed number shows as 0.
void MercenaryRentPopup::SetStatusView() {
  LocalizeString* label = m_MercenaryReqCount.get();
  if (!label) return;
  const TableData::TableData_Friend* limits = TableManager::Friend();
  label->SetCustomText(RequestCountText(MercenaryManager::Instance()->GetRequestRentCount(),
                                        limits ? limits->RequestMercenaryCount : 0));
}

// Rows are addressed by index alone, so an index outside the current offers leaves the row as it
// was.
void MercenaryRentPopup::HandlerScrollContent(int32_t index, MercenaryRentEntity* row) {
  if (!row || !m_curMercenaryRent || index < 0 ||
      static_cast<size_t>(index) >= m_curMercenaryRent->size()) {
    return;
  }
  row->InitializeEntity((*m_curMercenaryRent)[static_cast<size_t>(index)]);
}

// ---- The code-built templates ----

namespace {

using engine::ui::Vec2;
using PopupTemplates::Child;

// The popup's root, its dimming background and its frame; the frame's close button exits.
template <class P>
P* BuildFrame(engine::SceneObject& root, engine::SceneObject*& frame) {
  // P has to offer m_background and a public OnExit. `frame` is handed back through the reference
  // so that the caller can put its own content into it.
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<P>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  popup->m_background = bg;
  frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* close = Child(*frame, "Close", {440, 640}, {90, 90});
  close->add_component<engine::ui::Image>();
  close->add_component<engine::ui::Button>()->on_click.add(popup, &P::OnExit);
  return popup;
}

// The switch comes back without a listener; InitializeToggle adds it each time the popup is
// initialized.
engine::ui::Toggle* TabSwitch(engine::SceneObject& frame, const char* name, Vec2 pos,
                              const char* key) {
  engine::SceneObject* o = Child(frame, name, pos, {300, 100});
  o->add_component<engine::ui::Image>();
  auto* toggle = o->add_component<engine::ui::Toggle>();
  PopupTemplates::Label(*o, "Text", {0, 0}, {280, 90})->SetLocaleKey(key);
  return toggle;
}

// Starts hidden, and the object is returned rather than the label, because the tab windows only
// switch it on or off.
engine::SceneObject* NothingText(engine::SceneObject& parent, const char* key) {
  LocalizeString* text = PopupTemplates::Label(parent, "Nothing", {0, 0}, {600, 80});
  text->SetLocaleKey(key);
  text->object().set_active(false);
  return &text->object();
}

void BuildLendPopup(engine::SceneObject& root) {
  using MercenaryTemplates::BuildList;
  engine::SceneObject* frame = nullptr;
  auto* popup = BuildFrame<MercenaryLendPopup>(root, frame);
  popup->m_GenericToggle =
      TabSwitch(*frame, "GenericTab", {-160, 560}, "ui_localize_mercenary lended");
  popup->m_RequestToggle =
      TabSwitch(*frame, "RequestTab", {160, 560}, "ui_localize_mercenary requests");

  // Both tabs are stretched over the same frame, so only one of them may be active at a time.
  engine::SceneObject* generic = PopupTemplates::Stretched(*frame, "Generic");
  auto* lent = generic->add_component<LendGenericWindow>();
  lent->m_ScrollContent = BuildList<ScrollContent_MercenaryLendedEntity>(
      *generic, "List", {0, -40}, {920, 1100}, MercenaryTemplates::kLendedRow);
  lent->m_NothingText = NothingText(*generic, "ui_localize_mercenary no lended");
  popup->m_GenericWindow = lent;

  engine::SceneObject* requests = PopupTemplates::Stretched(*frame, "Request");
  auto* asked = requests->add_component<RequestLendWindow>();
  asked->m_ScrollContent = BuildList<ScrollContent_MercenaryLendRequestEntity>(
      *requests, "List", {0, 0}, {920, 1000}, MercenaryTemplates::kRequestRow);
  asked->m_NothingText = NothingText(*requests, "ui_localize_mercenary no request");
  // One pointer serves both buttons: each ButtonWithLabel call points it at its new label, so a
  // label's key has to be set before the next button is built.
  LocalizeString* label = nullptr;
  asked->m_FastLendButton =
      PopupTemplates::ButtonWithLabel(*requests, "FastLend", {200, -600}, &label);
  asked->m_FastLendButton->on_click.add(asked, &RequestLendWindow::OnClickFastLend);
  label->SetLocaleKey("ui_localize_mercenary lend all");
  asked->m_AllIgnoreButton =
      PopupTemplates::ButtonWithLabel(*requests, "AllIgnore", {-200, -600}, &label);
  asked->m_AllIgnoreButton->on_click.add(asked, &RequestLendWindow::OnClickAllIgnoreLend);
  label->SetLocaleKey("ui_localize_mercenary deny all");
  // Matches the tab the popup opens on; OnSwitchTab activates it later.
  requests->set_active(false);
  popup->m_RequestWindow = asked;
}

// Only the structure is made here: the list gets its row callback in OnEnter and the label its
// text in SetStatusView.
void BuildRentPopup(engine::SceneObject& root) {
  engine::SceneObject* frame = nullptr;
  auto* popup = BuildFrame<MercenaryRentPopup>(root, frame);
  popup->m_ScrollContent = MercenaryTemplates::BuildList<ScrollContent_MercenaryRentEntity>(
      *frame, "List", {0, -60}, {920, 1150}, MercenaryTemplates::kRentRow);
  popup->m_MercenaryReqCount = PopupTemplates::Label(*frame, "ReqCount", {0, 580}, {400, 70});
}

}  // namespace

// The template name is tied to its builder, and InitializePopup is made callable by its name; a
// renamed method needs its string kept in step with the callers.
void MercenaryLendPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/MercenaryLendPopup", BuildLendPopup);
  GuiManager::RegisterWindow<MercenaryLendPopup>().method("InitializePopup",
                                                          &MercenaryLendPopup::InitializePopup);
}

void MercenaryRentPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/MercenaryRentPopup", BuildRentPopup);
  GuiManager::RegisterWindow<MercenaryRentPopup>().method("InitializePopup",
                                                          &MercenaryRentPopup::InitializePopup);
}

// The row templates come along with the popups because both popups' lists refer to them by name.
// The two hooks look the manager up at each call, so one created later is found without installing
// them again.
void MercenaryScreens::Register() {
  MercenaryTemplates::RegisterRows();
  MercenaryLendPopup::Register();
  MercenaryRentPopup::Register();
  // Both read the manager only once it runs: before the first data there is nothing lent out
  // and nothing asked for.
  RedDotSources::MercenaryLendRequest = [] {
    const MercenaryManager* mercs = MercenaryManager::ExistingInstance();
    return mercs != nullptr && mercs->GetIsLendReddot();
  };
  HeroSlotCache::GetRantHeroID = [](int32_t heroID) -> Shared<ZKShare::Define::SMercenaryRented> {
    const MercenaryManager* mercs = MercenaryManager::ExistingInstance();
    return mercs ? mercs->GetRantHeroID(heroID) : nullptr;
  };
}
