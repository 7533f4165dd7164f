/*
 * Builds the account settings popup and its platform rows, and passes linking, logout and account
 * deletion on to DravManager and AccountManager. Opening has two parts: OnEnter subscribes to the
 * refresh event and fills the platform rows, then Open calls InitializePopup to fit the login and
 * delete buttons to a guest or a signed-in player. A refresh event does not update the rows in
 * place but closes the popup one frame later, so the next opening reads the new state.
 */
#include "screens/options/OptionAccountSettingsPopup.h"

#include <iterator>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/core/sequence.h"
#include "localization/DefineLocalize.h"
#include "platform/DravManager.h"
#include "tables/registry/Common.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiManager.h"

namespace {

using DravLoginType = AccountPlatformEntity::DravLoginType;
using PopupTemplates::Child;

DravLoginType CurrentLoginType() { return DravManager::Instance()->GetCurrentLoginType(); }

AccountPlatformEntity* BuildPlatformRow(engine::SceneObject& parent, const char* name, float y) {
  engine::SceneObject* row = Child(parent, name, {0, y}, {800, 140});
  row->add_component<engine::ui::Image>();
  auto* entity = row->add_component<AccountPlatformEntity>();
  engine::SceneObject* icon = Child(*row, "Icon", {-330, 0}, {100, 100});
  icon->add_component<engine::ui::Image>();
  entity->m_PlatformIcon = icon->add_component<AtlasImage>();
  entity->m_PlatformIcon->SetType(AtlasType::UICOMMON);
  entity->m_PlatformName = PopupTemplates::Label(*row, "Name", {-100, 30}, {340, 60});
  entity->m_Email = PopupTemplates::Label(*row, "Email", {-100, -30}, {340, 60});
  LocalizeString* label = nullptr;
  // ButtonWithLabel hands the label back through the pointer. It gets its text in SetView, because
  // the wording depends on whether the platform is linked.
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*row, "Link", {270, 0}, &label);
  button->on_click.add(entity, &AccountPlatformEntity::OnClick_Link);
  entity->m_ConversionButton = button;
  entity->m_ConversionButtonStr = label;
  return entity;
}

void BuildOptionAccountSettingsPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<OptionAccountSettingsPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 800});
  frame->add_component<engine::ui::Image>();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 360}, popup,
                                  &OptionAccountSettingsPopup::OnExit);
  engine::SceneObject* grid = Child(*frame, "Platforms", {0, 120}, {820, 320});
  auto* platforms = grid->add_component<OptionAccountPlatform>();
  popup->m_platformGrid = platforms;
  // The order matters: OptionAccountPlatform::Initialize assigns login types by position, the
  // first row Google and the second Apple.
  for (const auto& [name, y] : {std::pair{"Google", 80.0f}, std::pair{"Apple", -80.0f}})
    platforms->m_liAccountPlatform.emplace_back(BuildPlatformRow(*grid, name, y));
  LocalizeString* login = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Login", {-200, -280}, &login)
      ->on_click.add(popup, &OptionAccountSettingsPopup::OnClickAccountLogin);
  popup->m_loginButtonLocalize = login;
  // The scene object is kept, not the button, because InitializePopup shows or hides the whole
  // object.
  popup->m_accountDeleteButton =
      &PopupTemplates::ButtonWithLabel(*frame, "Delete", {200, -280}, popup,
                                       &OptionAccountSettingsPopup::OnClickAccountDelete,
                                       "ui_localize_register_account_delete")
           ->object();
}

engine::Sequence CloseNextFrame(engine::Ref<OptionAccountSettingsPopup> popup) {
  // OnRefresh starts this from inside the OnRefreshEvent call. Waiting a frame lets that call
  // finish before the popup closes, and the Ref covers a popup destroyed in the meantime.
  co_await engine::next_frame();
  if (OptionAccountSettingsPopup* p = popup.get()) p->OnExit();
}

}  // namespace

// ---- AccountPlatformEntity ----

std::string AccountPlatformEntity::MaskMail(const std::string& mail) {
  const size_t at = mail.find('@');
  // Text without an '@', or with nothing before it, comes back unchanged. SetView relies on this
  // when it passes its "not linked" text through here.
  if (at == std::string::npos || at == 0) return mail;
  // The first character kept whole (it may take several bytes), then one star a character.
  size_t first = 1;
  while (first < at && (static_cast<unsigned char>(mail[first]) & 0xC0) == 0x80) ++first;
  // In UTF-8, bytes of the form 10xxxxxx continue a character, so the loop above moves past them
  // and the cut never splits one. A name part "abcd" becomes "a***"; one whose first character
  // takes three bytes keeps all three.
  std::string out = mail.substr(0, first);
  for (size_t i = first; i < at; ++i) {
    // Continuation bytes add no star, so the number of stars equals the number of hidden
    // characters, not bytes.
    if ((static_cast<unsigned char>(mail[i]) & 0xC0) != 0x80) out += '*';
  }
  return out + mail.substr(at);
}

void AccountPlatformEntity::InitializeEntity(DravLoginType type, std::string mail) {
  eLoginType = type;
  strMail = std::move(mail);
  SetView();
}

void AccountPlatformEntity::SetView() {
  // The link state is asked for on each call, and the button, its label and the mail line all
  // follow from this one answer.
  const bool linked = DravManager::Instance()->IsLinkPlatform(eLoginType);
  const auto index = static_cast<int32_t>(eLoginType);
  if (LocalizeString* name = m_PlatformName.get()) {
    // Login types count from 1 and the name table from 0, so type 1 reads entry 0. The lower bound
    // is tested first, which keeps a negative type from turning into a huge size_t; a type outside
    // the table gets an empty key.
    const bool named =
        index >= 1 && static_cast<size_t>(index) <= DefineLocalize::PLATFORMNAME.size();
    name->SetLocaleKey(
        named ? std::string(DefineLocalize::PLATFORMNAME[static_cast<size_t>(index - 1)])
              : std::string());
  }
  Utils::SetPlatformIcon(m_PlatformIcon.get(), index);
  // A linked platform cannot be tapped again; the button stays visible and its label says that it
  // is linked.
  if (engine::ui::Button* button = m_ConversionButton.get()) button->interactable = !linked;
  if (LocalizeString* label = m_ConversionButtonStr.get())
    label->SetLocaleKey(linked ? "ui_localize_register_account_linked"
                               : "ui_localize_register_account_conversion");
  if (LocalizeString* email = m_Email.get()) {
    if (linked) {
      email->SetCustomText(MaskMail(strMail));
    } else {
      email->SetCustomText(MaskMail(Localize::TextOrKey("ui_localize_register_account_notlink")));
    }
  }
}

void AccountPlatformEntity::OnClick_Link() {
  DravManager* drav = DravManager::Instance();
  // The login type is read at the tap. A guest goes through a login with the chosen platform,
  // while a signed-in player adds the platform to the present account.
  if (CurrentLoginType() == DravLoginType::Guest) {
    drav->RequestLogin(eLoginType, false, false, true);
  } else {
    drav->LinkPlatform(eLoginType);
  }
}

// ---- OptionAccountPlatform ----

void OptionAccountPlatform::Initialize() {
  dicPlatformMail = DravManager::Instance()->GetLinkEmail();
  const DravLoginType types[] = {DravLoginType::Google, DravLoginType::Apple};
  // Stops at the shorter of the two lists, so a template with fewer rows leaves the later types
  // out and extra rows stay untouched.
  for (size_t i = 0; i < m_liAccountPlatform.size() && i < std::size(types); ++i) {
    AccountPlatformEntity* entity = m_liAccountPlatform[i].get();
    if (!entity) continue;
    // The fields are set before SetView, which reads both. A platform without a mail entry gets an
    // empty string, so no mail from an earlier opening remains.
    entity->eLoginType = types[i];
    auto found = dicPlatformMail.find(types[i]);
    entity->strMail = found == dicPlatformMail.end() ? std::string() : found->second;
    entity->SetView();
    // Only Google is offered.
    if (types[i] == DravLoginType::Apple) entity->object().set_active(false);
  }
}

// ---- OptionAccountSettingsPopup ----

void OptionAccountSettingsPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionAccountSettingsPopup",
                                BuildOptionAccountSettingsPopup);
  GuiManager::RegisterWindow<OptionAccountSettingsPopup>().method(
      "InitializePopup", &OptionAccountSettingsPopup::InitializePopup);
}

void OptionAccountSettingsPopup::Open() {
  if (GuiManager::IsQuitting()) return;
  // Show may return null, and then there is nothing to set up. The button states are set here and
  // not in OnEnter, so a caller that shows the window another way has to call InitializePopup
  // itself.
  if (auto* popup = GuiManager::Instance()->Show<OptionAccountSettingsPopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializePopup();
}

void OptionAccountSettingsPopup::InitializePopup() {
  const bool guest = CurrentLoginType() == DravLoginType::Guest;
  // A guest has no delete button, and OnClickAccountDelete checks for a guest again at the tap.
  if (engine::SceneObject* o = m_accountDeleteButton.get()) o->set_active(!guest);
  if (LocalizeString* label = m_loginButtonLocalize.get())
    label->SetLocaleKey(guest ? "ui_localize_register_another_account"
                              : "ui_localize_account_logout");
}

void OptionAccountSettingsPopup::OnEnter() {
  // Removing first keeps the popup from being subscribed twice, and so closed twice by one event,
  // when it is entered again without having left.
  Unsubscribe();
  DravManager::OnRefreshEvent.add(this, &OptionAccountSettingsPopup::OnRefresh);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (OptionAccountPlatform* grid = m_platformGrid.get()) grid->Initialize();
}

// The event is static and outlives the popup, so the subscription is dropped on leaving and on
// deletion alike; a handler left behind would be called on a dead object.
void OptionAccountSettingsPopup::OnLeave() { Unsubscribe(); }
void OptionAccountSettingsPopup::OnDelete() { Unsubscribe(); }

void OptionAccountSettingsPopup::Unsubscribe() {
  DravManager::OnRefreshEvent.remove(this, &OptionAccountSettingsPopup::OnRefresh);
}

void OptionAccountSettingsPopup::OnRefresh() {
  start(CloseNextFrame(engine::Ref<OptionAccountSettingsPopup>(this)), "CloseAfterLink");
}

void OptionAccountSettingsPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Both wordings of the login button end in the same Logout call, for a guest too.
void OptionAccountSettingsPopup::OnClickAccountLogin() { DravManager::Instance()->Logout(); }

void OptionAccountSettingsPopup::OnClickAccountDelete() {
  if (CurrentLoginType() == DravLoginType::Guest || GuiManager::IsQuitting()) return;
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  // The waiting time shown in the question comes from the system table; without its row the text
  // says 0 days.
  const std::string days = std::to_string(basic ? basic->LeaveGameDelayDay : 0);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [](bool yes) {
        if (yes) AccountManager::Instance()->Send_AccountQuit();
      },
      true, true,
      {"ui_localize_register_account_delete",
       Localize::TextOrKey("ui_localize_register_account_delete_desc", {days})});
}
