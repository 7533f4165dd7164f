/*
 * Builds the opponent window and its rows in code, then drives them from the arena manager's
 * state. InitializePopup stores the kind and, for the general arena, sends a search; the reply
 * runs Initialize, which gives the list a row count, and HandlerScrollContent then fills rows from
 * the manager's targets. A ticket purchase arrives through OnBuyItemEvent, is sent to the server
 * and ends in a redrawn ticket count. OnEnter must have run before the reply, because it installs
 * the callback that fills the rows.
 */
#include "screens/arena/ArenaMatchPopup.h"

#include <string>

#include "content/arena/ArenaManager.h"
#include "content/items/ItemManager.h"
#include "engine/assets/templates.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/CustomButton.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// The list in BuildMatchPopup asks for its rows under this name and Register files the row
// template under it, so both must use the same string.
constexpr const char* kMatchRow = "UI/Slot/GeneralArenaMatchEntity";

// A row 900 x 180: the icon at the left, nickname, power and points in the middle, the battle
// button with its ticket icon at the right.
void BuildMatchEntity(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).size_delta = {900, 180};
  auto* row = root.add_component<GeneralArenaMatchEntity>();
  row->m_PlayerSlot = PlayerProfileSlot::Build(root, "Player", {-370, 0}, 140);
  row->m_Nickname = PopupTemplates::Label(root, "Nickname", {-120, 45}, {340, 50});
  row->m_Power = PopupTemplates::Label(root, "Power", {-120, -10}, {340, 40});
  row->m_Score = PopupTemplates::Label(root, "Score", {-120, -55}, {340, 40});
  LocalizeString* label = nullptr;
  engine::ui::Button* battle = PopupTemplates::ButtonWithLabel(root, "Battle", {320, 0}, &label);
  battle->on_click.add(row, &GeneralArenaMatchEntity::OnClick_Battle);
  row->m_ButtonText = label;
  engine::SceneObject* icon = Child(battle->object(), "TicketIcon", {-70, 0}, {48, 48});
  // The icon lies on the battle button, so it is taken out of hit testing; otherwise it could
  // catch presses meant for the button.
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_BtnIcon = icon->add_component<AtlasImage>();
}

void BuildMatchPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<ArenaMatchPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 640}, {800, 80});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_GeneralArenaMatchEntity>(
      *frame, "Opponents", {0, 40}, {940, 1000}, kMatchRow, 1);
  engine::SceneObject* none = Child(*frame, "NoChallanger", {0, 40}, {600, 80});
  PopupTemplates::Label(*none, "Text", {0, 0}, {600, 80})
      ->SetLocaleKey("ui_localize_no_challanger");
  popup->m_NoChallanger = none;

  engine::SceneObject* notice = Child(*frame, "LimitNotice", {0, -520}, {800, 50});
  auto* limit = notice->add_component<ArenaLimitNotice>();
  limit->m_limitText = PopupTemplates::Label(*notice, "Text", {0, 0}, {800, 50});
  popup->m_arenaLimitNotice = limit;

  engine::SceneObject* ticket = Child(*frame, "TicketIcon", {-300, -610}, {60, 60});
  ticket->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_TicketIcon = ticket->add_component<AtlasImage>();
  popup->m_ItemAmount = PopupTemplates::Label(*frame, "ItemAmount", {-180, -610}, {160, 60});
  // Both ButtonWithLabel calls below write to this one pointer, so the buy button's text must be
  // set before the reset button is built.
  LocalizeString* label = nullptr;
  engine::ui::Button* buy = PopupTemplates::ButtonWithLabel(*frame, "BuyItem", {-40, -610}, &label);
  label->SetCustomText("+");
  buy->on_click.add(popup, &ArenaMatchPopup::OnClick_BuyItem);
  engine::ui::Button* reset = PopupTemplates::ButtonWithLabel(*frame, "Reset", {300, -610}, &label);
  label->SetLocaleKey("ui_localize_refresh");
  reset->on_click.add(popup, &ArenaMatchPopup::OnClick_ArenaReset);
}

}  // namespace

void ArenaMatchPopup::OnEnter() {
  if (auto* list = m_ScrollContent.get()) {
    // The list keeps this callback after OnEnter returns, so it holds a Ref and tests it when
    // called instead of capturing a bare this.
    list->eventItemUpdate = [self = engine::Ref<ArenaMatchPopup>(this)](
                                int32_t index, GeneralArenaMatchEntity* row) {
      if (ArenaMatchPopup* p = self.get()) p->HandlerScrollContent(index, row);
    };
  }
  // Removing first keeps a single subscription even if OnEnter runs again without OnLeave; two
  // would send one purchase twice.
  ArenaScreens::OnBuyItemEvent.remove(this, &ArenaMatchPopup::HandlerBuyArenaTicket);
  ArenaScreens::OnBuyItemEvent.add(this, &ArenaMatchPopup::HandlerBuyArenaTicket);
}

void ArenaMatchPopup::OnLeave() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  ArenaScreens::OnBuyItemEvent.remove(this, &ArenaMatchPopup::HandlerBuyArenaTicket);
}

void ArenaMatchPopup::InitializePopup(D::ArenaSubType type) {
  // Stored first, because SetTitle and SetItemAmount read the kind from this field.
  eArenaCategoryType = type;
  SetTitle();
  if (AtlasImage* icon = m_TicketIcon.get()) {
    const TableData::TableData_Item* item = ArenaScreens::TicketItem(type);
    icon->SetAtlas(AtlasType::UIICON, item ? item->UIIcon : std::string());
  }
  ArenaLimitNotice* notice = m_arenaLimitNotice.get();
  // Hidden before the kind is checked, so a notice left from an earlier general visit does not
  // stay up when the return below is taken.
  if (notice) notice->Hide();
  if (type != D::ArenaSubType::GENERAL) return;
  // The reply may arrive after the popup is gone; the Ref then yields null and nothing is drawn.
  ArenaManager::Instance()->Send_SearchArena([self = engine::Ref<ArenaMatchPopup>(this)] {
    if (ArenaMatchPopup* p = self.get()) p->Initialize();
  });
  if (notice) notice->Init();
}

void ArenaMatchPopup::Initialize() {
  const auto targets = ArenaManager::Instance()->GetArenaTargets();
  const auto count = static_cast<int32_t>(targets->size());
  // The list receives just the number; the targets are looked up by position later. With 3 targets
  // it gets 3 rows and the empty message is hidden, with 0 it is emptied and the message appears.
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(count);
  SetItemAmount();
  if (engine::SceneObject* none = m_NoChallanger.get()) none->set_active(count == 0);
}

void ArenaMatchPopup::SetTitle() {
  LocalizeString* title = m_Title.get();
  if (!title) return;
  if (eArenaCategoryType == D::ArenaSubType::WORLD) {
    title->SetLocaleKey("ui_localize_world_arena");
  } else if (eArenaCategoryType == D::ArenaSubType::GENERAL) {
    title->SetLocaleKey("ui_localize_title_generalarena");
  }
}

void ArenaMatchPopup::SetItemAmount() {
  if (LocalizeString* amount = m_ItemAmount.get()) {
    amount->SetCustomText(std::to_string(ItemManager::Instance()->GetItemAmount(
        ArenaScreens::GetArenaNeedItemID(eArenaCategoryType))));
  }
}

void ArenaMatchPopup::HandlerScrollContent(int32_t index, GeneralArenaMatchEntity* row) {
  const auto targets = ArenaManager::Instance()->GetArenaTargets();
  // The targets are fetched anew for each row, so their number can differ from the count last
  // given to the list. With 3 targets, index 2 is bound and index 3 leaves the row untouched.
  if (!row || index < 0 || static_cast<size_t>(index) >= targets->size()) return;
  row->InitializeEntity(eArenaCategoryType, (*targets)[static_cast<size_t>(index)], index);
}

void ArenaMatchPopup::OnClick_ArenaReset() {
  // Takes the full opening path again with the stored kind, so a general popup sends a new search
  // and sets up its notice afresh.
  InitializePopup(eArenaCategoryType);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void ArenaMatchPopup::OnClick_BuyItem() { ArenaScreens::OpenTicketPurchase(eArenaCategoryType); }

void ArenaMatchPopup::HandlerBuyArenaTicket(int32_t nAmount) {
  // The count is redrawn on the reply and not right after sending, so that SetItemAmount reads the
  // owned amount once the server has answered. The opponents stay as they are.
  auto refresh = [self = engine::Ref<ArenaMatchPopup>(this)] {
    if (ArenaMatchPopup* p = self.get()) p->CallbackBuyArenaTicket();
  };
  if (eArenaCategoryType == D::ArenaSubType::WORLD) {
    ArenaManager::Instance()->Send_TicketWorldArena(refresh, nAmount);
  } else if (eArenaCategoryType == D::ArenaSubType::GENERAL) {
    ArenaManager::Instance()->Send_TicketArena(refresh, nAmount);
  }
}

void ArenaMatchPopup::CallbackBuyArenaTicket() { SetItemAmount(); }

void ArenaMatchPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ArenaMatchPopup::Register() {
  engine::TemplateRegistry::add(kMatchRow, BuildMatchEntity);
  engine::TemplateRegistry::add("UI/Popup/ArenaMatchPopup", BuildMatchPopup);
  GuiManager::RegisterWindow<ArenaMatchPopup>();
}
