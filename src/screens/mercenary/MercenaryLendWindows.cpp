/*
 * Binds the lending rows to MercenaryManager's data and sends the player's answers back through
 * it. The two list windows pass a row count to their scroll list, which then calls the window's
 * handler with an index and a reusable row; the handler is attached only between on_enable and
 * on_disable. Buttons on request and offer rows send a request, and its reply raises the row
 * type's static OnChangeEvent, so a window can reload without knowing the row. The last part
 * builds the three row layouts in code and registers them as templates under their names.
 */
#include "screens/mercenary/MercenaryLendWindows.h"

#include <string>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/friends/FriendManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// The hero screen of a hero shown in a lending row: its owner and hero id, with the player's own
// stat bonus (`ownBonus`) or none, with the give-back button for a hero the player has borrowed.
void OpenHeroOf(int64_t ownerID, const Shared<D::SHero>& hero, bool ownBonus) {
  // A tap on a slot without a hero opens nothing.
  if (!hero) return;
  HeroManagePopup::Open("InitializeMercenary", {ownerID, int64_t{hero->heroid}, ownBonus, false});
}

// The hero's combat power with the bonus (none: without), shortened.
std::string PowerText(const Shared<D::SHero>& hero, const Shared<D::SStatBonus>& bonus) {
  return Helper_Currency::ChangeMeasureToNumber(
      hero ? Helper_Hero::GetTotalPowerHero(hero, bonus, 0) : 0);
}

void SetPower(const engine::Ref<LocalizeString>& label, const Shared<D::SHero>& hero,
              const Shared<D::SStatBonus>& bonus) {
  if (LocalizeString* l = label.get()) l->SetCustomText(PowerText(hero, bonus));
}

Shared<D::SStatBonus> OwnBonus() {
  return BattleStageManager::Instance()->GetCurrentStatBonus(true);
}

// Used for player names: rich text is switched off before the text is set, so markup typed into a
// nickname appears as plain characters.
void SetPlainText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) {
    t->rich_text = false;
    t->set_text(text);
  }
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->set_active(shown);
}

// A null list counts as 0. The row handlers rely on this: their index test then fails before the
// list is dereferenced.
int32_t Count(const auto& list) { return list ? static_cast<int32_t>(list->size()) : 0; }

// Binds the list's rows to the window's handler while it is shown.
template <class Window, class List, class Row>
void BindRows(Window* window, List* list, void (Window::*handler)(int32_t, Row*)) {
  if (!list) return;
  // The list now holds a plain pointer to the window, so every on_disable that pairs with this
  // must clear the handler.
  list->eventItemUpdate = [window, handler](int32_t index, Row* row) {
    (window->*handler)(index, row);
  };
}

}  // namespace

// ---- LendGenericWindow ----

void MercenaryLendedEntity::InitializeEntity(const Shared<D::SMercenaryLended>& lended) {
  m_Lended = lended;
  // The borrower is looked up among friends only; if not found, the name stays blank and the rest
  // of the row is still filled.
  m_FriendInfo =
      lended ? FriendManager::Instance()->FindFriendID(lended->reservedplayerid) : nullptr;
  // The record holds just a hero id, which is resolved among the player's own heroes. A missing
  // hero gives a power of 0 and a slot whose tap does nothing.
  m_HeroInfo = lended ? HeroManager::Instance()->FindHerobyHeroID(lended->heroid) : nullptr;
  if (HeroSlot* slot = m_HeroSlot.get()) {
    slot->Init(m_HeroInfo, [](Shared<D::SHero> h) {
      // The lent hero belongs to the player, hence the own id as owner. The bonus flag is false to
      // match the power text below, which is also computed without a bonus.
      OpenHeroOf(AccountManager::Instance()->PlayerID(), h, false);
    });
  }
  SetPlainText(m_NameText, m_FriendInfo ? m_FriendInfo->nickname : std::string());
  SetPower(m_PowerText, m_HeroInfo, nullptr);
}

void LendGenericWindow::on_enable() {
  BindRows(this, m_ScrollContent.get(), &LendGenericWindow::HandlerScrollContent);
}

void LendGenericWindow::on_disable() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}

void LendGenericWindow::InitializeWindow() {
  const int32_t count = Count(MercenaryManager::Instance()->GetLendedList());
  SetShown(m_NothingText, count == 0);
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(count);
}

void LendGenericWindow::HandlerScrollContent(int32_t index, MercenaryLendedEntity* row) {
  const auto& lended = MercenaryManager::Instance()->GetLendedList();
  // The list is read afresh for each row, so it may be shorter, or null, compared with when the
  // count was given.
  if (!row || index < 0 || index >= Count(lended)) return;
  row->InitializeEntity((*lended)[static_cast<size_t>(index)]);
}

// ---- RequestLendWindow ----

void MercenaryLendRequestEntity::InitializeEntity(int64_t playerID, int32_t heroID,
                                                  const Shared<D::SHero>& hero,
                                                  const Shared<D::SStatBonus>& statBonus) {
  m_PlayerID = playerID;
  m_HeroID = heroID;
  m_Hero = hero;
  m_StatBonus = statBonus;
  m_FriendInfo = FriendManager::Instance()->FindFriendID(playerID);
  // A request can come from a guild member who is no friend, so the guild is searched second. It
  // finds names only once the members were loaded, which the manage button does before opening the
  // popup.
  if (!m_FriendInfo) m_FriendInfo = GuildManager::Instance()->FindMemberData(playerID);
  if (HeroSlot* slot = m_HeroSlot.get()) {
    slot->Init(hero, [](Shared<D::SHero> h) {
      // This too is the player's own hero, but here the bonus flag is true, in step with the power
      // text that uses statBonus.
      OpenHeroOf(AccountManager::Instance()->PlayerID(), h, true);
    });
  }
  SetPlainText(m_NameText, m_FriendInfo ? m_FriendInfo->nickname : std::string());
  SetPower(m_PowerText, hero, statBonus);
  if (PlayerProfileSlot* icon = m_ProfileSlot.get()) {
    if (m_FriendInfo) {
      icon->InitializeSlot(
          PlayerProfileInfo(PlayerProfileType::GENERIC, *m_FriendInfo),
          [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
          false);
    } else {
      // The blank icon of a recycled row opens no earlier row's player.
      icon->m_OnClick = nullptr;
      icon->DefaultUser();
    }
  }
}

void MercenaryLendRequestEntity::OnClickConfirm() {
  // A hero id of 0 means the row has not been bound to a request.
  if (m_HeroID == 0) return;
  // The ids are read at the press, and the callback captures nothing: by the time the reply comes
  // the list may have bound this row to another request, and the event does not depend on it.
  MercenaryManager::Instance()->Send_Lend([] { OnChangeEvent.raise(); }, m_PlayerID, m_HeroID);
}

void MercenaryLendRequestEntity::OnClickIgnore() {
  if (m_HeroID == 0) return;
  MercenaryManager::Instance()->Send_DenyLend([] { OnChangeEvent.raise(); }, m_PlayerID, m_HeroID);
}

void RequestLendWindow::on_enable() {
  BindRows(this, m_ScrollContent.get(), &RequestLendWindow::HandlerScrollContent);
  // Removed before it is added, so a repeated enable cannot register the handler twice and refresh
  // twice per answer.
  MercenaryLendRequestEntity::OnChangeEvent.remove(this, &RequestLendWindow::HandlerChangeEntity);
  MercenaryLendRequestEntity::OnChangeEvent.add(this, &RequestLendWindow::HandlerChangeEntity);
}

void RequestLendWindow::on_disable() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  MercenaryLendRequestEntity::OnChangeEvent.remove(this, &RequestLendWindow::HandlerChangeEntity);
}

void RequestLendWindow::InitializeWindow() {
  // The rows are bound from this stored list, so the indexes the handler receives match the count
  // passed to the scroll list below. After a change this method must run again to bring both up to
  // date.
  m_liLendPlayer = MercenaryManager::Instance()->GetLendPlayersList();
  const bool any = !m_liLendPlayer.empty();
  SetShown(m_NothingText, !any);
  // With no requests left, neither of the buttons that answer all of them can be pressed.
  for (const auto& button : {m_FastLendButton, m_AllIgnoreButton}) {
    if (engine::ui::Button* b = button.get()) b->interactable = any;
  }
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_liLendPlayer.size()));
}

void RequestLendWindow::HandlerScrollContent(int32_t index, MercenaryLendRequestEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_liLendPlayer.size()) return;
  const MercenaryPlayerSet& set = m_liLendPlayer[static_cast<size_t>(index)];
  row->InitializeEntity(set.playerid, set.heroid, set.hero, OwnBonus());
}

void RequestLendWindow::OnClickFastLend() {
  MercenaryManager::Instance()->Send_FastLend([this] { InitializeWindow(); });
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void RequestLendWindow::OnClickAllIgnoreLend() {
  MercenaryManager::Instance()->Send_DenyLendAll([this] { InitializeWindow(); });
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- MercenaryRentEntity ----

void MercenaryRentEntity::InitializeEntity(const Shared<D::SMercenaryRent>& rent) {
  m_Rent = rent;
  if (HeroSlot* slot = m_HeroSlot.get()) {
    const int64_t owner = rent ? rent->playerid : 0;
    // A rental is itself a hero record, so it goes to the slot directly. The click hands back only
    // the hero part, which has no owner id, so the id is captured by value.
    slot->Init(rent, [owner](Shared<D::SHero> h) { OpenHeroOf(owner, h, true); });
  }
  SetPlainText(m_NameText, rent ? rent->nickname : std::string());
  SetPower(m_PowerText, rent, OwnBonus());
  if (LocalizeString* count = m_ReqCountText.get())
    count->SetCustomText(std::to_string(rent ? rent->reqcount : 0));
  const std::string reserved = rent ? rent->reservedname : std::string();
  // The name is inserted into a localized text that may carry markup of its own, so only the name
  // is escaped; switching rich text off, as for the name label, would affect the whole sentence.
  if (LocalizeString* process = m_ProcessText.get())
    process->SetLocaleKey(kProcess, {RichText::Escape(reserved)});
  // Exactly one of the two parts is shown. With no reserved name and myreq set, the row shows the
  // request part with the cancel button; with a reserved name it shows the process text, and both
  // buttons disappear along with their parent.
  SetShown(m_RequestPart, reserved.empty());
  SetShown(m_RentedPart, !reserved.empty());
  const bool asked = rent && rent->myreq;
  SetShown(m_RequestButton, !asked);
  SetShown(m_CancelButton, asked);
}

// Tests the limits before a request is sent and shows a toast for the one reached. Rentals come
// first, so a player at both limits is told about rentals. The comparison includes the limit
// itself: with a limit of 3, two rentals pass and three are refused. Without the table row both
// limits are 0, so every request is refused.
bool MercenaryRentEntity::IsVaildCondition() {
  const TableData::TableData_Friend* limits = TableManager::Friend();
  const MercenaryManager* mercs = MercenaryManager::Instance();
  const int32_t rentals = Count(mercs->GetRentList());
  const char* reached = nullptr;
  if (rentals >= (limits ? limits->SupplyMercenaryCount : 0))
    reached = kMaxRentals;
  else if (mercs->GetRequestRentCount() >= (limits ? limits->RequestMercenaryCount : 0))
    reached = kMaxRequests;
  if (!reached) return true;
  GuiManager::Instance()->ShowToastMessage(reached, 1.0f);
  return false;
}

void MercenaryRentEntity::OnClickRequest() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The sound has already played, so a refused press is still heard.
  if (!m_Rent || !IsVaildCondition()) return;
  MercenaryManager::Instance()->Send_Rent(
      [] {
        // FriendMercenaryWindow reloads on this event only while it is enabled; the red dot is
        // refreshed here as well, so it does not depend on that tab.
        OnChangeEvent.raise();
        RedDotManager::Refresh(RedDotType::FRIEND);
      },
      m_Rent->playerid, m_Rent->heroid);
}

void MercenaryRentEntity::OnClickCancel() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The limits are not tested here: a player who has reached them can still withdraw a request.
  if (!m_Rent) return;
  MercenaryManager::Instance()->Send_CancelRent([] { OnChangeEvent.raise(); }, m_Rent->playerid,
                                                m_Rent->heroid);
}

// ---- The code-built parts ----

namespace {

using engine::ui::Vec2;
constexpr Vec2 kRowSize{900, 180};
constexpr float kSlotSize = 150.0f;

// Builds what the three row types share, so Row must have m_HeroSlot, m_NameText and m_PowerText.
// The name is a bare Text because SetPlainText works on that type, while the power goes through a
// LocalizeString.
template <class Row>
Row* BuildRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = kRowSize;
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<Row>();
  engine::SceneObject* slot =
      PopupTemplates::Child(root, "HeroSlot", {-360, 0}, {kSlotSize, kSlotSize});
  row->m_HeroSlot = HeroSlotTemplates::Build<HeroSlot>(*slot, kSlotSize);
  engine::SceneObject* name = PopupTemplates::Child(root, "Name", {-100, 40}, {300, 50});
  row->m_NameText = name->add_component<engine::ui::Text>();
  row->m_PowerText = PopupTemplates::Label(root, "Power", {-100, 0}, {300, 40});
  return row;
}

// The click is bound to the row component and not to a record, so the button acts on whatever the
// row shows when pressed. The button is returned for callers that need to show or hide its object.
template <class Row>
engine::ui::Button* RowButton(engine::SceneObject& parent, const char* name, Vec2 pos,
                              const char* key, Row* row, void (Row::*click)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  label->SetLocaleKey(key);
  button->on_click.add(row, click);
  return button;
}

void BuildLendedRow(engine::SceneObject& root) { BuildRow<MercenaryLendedEntity>(root); }

void BuildRequestRow(engine::SceneObject& root) {
  auto* row = BuildRow<MercenaryLendRequestEntity>(root);
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-220, 0}, 100);
  RowButton(root, "Confirm", {300, 0}, "ui_localize_mercenary lend", row,
            &MercenaryLendRequestEntity::OnClickConfirm);
  RowButton(root, "Ignore", {20, -40}, "ui_localize_mercenary deny", row,
            &MercenaryLendRequestEntity::OnClickIgnore);
}

void BuildRentRow(engine::SceneObject& root) {
  auto* row = BuildRow<MercenaryRentEntity>(root);
  row->m_ReqCountText = PopupTemplates::Label(root, "ReqCount", {-100, -50}, {300, 40});
  // The request and rented parts occupy the same place, as do the two buttons inside the request
  // part; InitializeEntity picks which of them is visible.
  engine::SceneObject* request = PopupTemplates::Child(root, "Request", {300, 0}, {280, 160});
  row->m_RequestPart = request;
  row->m_RequestButton =
      &RowButton(*request, "RequestButton", {0, 0}, "ui_localize_mercenary request", row,
                 &MercenaryRentEntity::OnClickRequest)
           ->object();
  row->m_CancelButton = &RowButton(*request, "CancelButton", {0, 0}, "ui_localize_mercenary cancel",
                                   row, &MercenaryRentEntity::OnClickCancel)
                             ->object();
  engine::SceneObject* rented = PopupTemplates::Child(root, "Rented", {300, 0}, {280, 160});
  row->m_RentedPart = rented;
  row->m_ProcessText = PopupTemplates::Label(*rented, "Process", {0, 0}, {280, 60});
}

}  // namespace

// Must run before a list creates rows from these template names.
void MercenaryTemplates::RegisterRows() {
  engine::TemplateRegistry::add(kLendedRow, BuildLendedRow);
  engine::TemplateRegistry::add(kRequestRow, BuildRequestRow);
  engine::TemplateRegistry::add(kRentRow, BuildRentRow);
}
