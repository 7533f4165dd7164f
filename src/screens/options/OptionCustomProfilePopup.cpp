/*
 * Builds the profile customising popup, with a preview, three tabs and one shared scroll list, and
 * keeps the pending choice of portrait, frame and background in m_accountDetail. A tab change
 * selects the list's data and row handler; the handlers draw each row as the pending choice with
 * one part exchanged. A press on a row updates m_accountDetail and the preview but sends nothing.
 * Locked portraits and frames can be previewed, shown as disabled. Refresh passes the choice
 * through ProfileChoices::Revert on each tab change and before confirm sends it.
 */
#include "screens/options/OptionCustomProfilePopup.h"

#include <utility>

#include "account/AccountManager.h"
#include "account/AccountProfile.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "tables/registry/Arena.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using ChoiceLabel = ProfileChoices::Label;
constexpr PlayerProfileType kOwnIcon = PlayerProfileType::HIDELEVELWITHSEX;

void BuildCustomProfileSlot(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {180, 240};
  auto* row = root.add_component<CustomProfileSlotEntity>();
  row->m_profileSlot = PlayerProfileSlot::Build(root, "Icon", {0, 30}, 160);
  row->m_expire = PopupTemplates::Label(root, "Text", {0, -90}, {180, 60});
}

void BuildOptionCustomProfilePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<OptionCustomProfilePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_cHeroMainTarget = PlayerProfileSlot::Build(*frame, "Preview", {0, 540}, 260);
  popup->m_itemName = PopupTemplates::Label(*frame, "ItemName", {0, 360}, {800, 80});
  // Sits at the same position as the preview and starts transparent. With raycasts off it lets
  // presses through to what lies below, whether visible or not.
  engine::SceneObject* desc = Child(*frame, "GetDesc", {0, 540}, {800, 200});
  desc->add_component<engine::ui::Image>()->raycast_target = false;
  auto* group = desc->add_component<engine::ui::CanvasGroup>();
  group->alpha = 0.0f;
  group->blocks_raycasts = false;
  popup->m_getDescCanvas = group;
  popup->m_getDescText = PopupTemplates::Label(*desc, "Text", {0, 0}, {780, 180});
  engine::SceneObject* tabs = Child(*frame, "Tabs", {0, 250}, {900, 110});
  // The order is part of the logic: the position in m_liToggle is cast to ProfileSkinType, so the
  // tabs must follow that enum's values. The tab named "Frame" belongs to PROFILE.
  const struct {
    const char* name;
    const char* key;
    float x;
  } tabList[] = {{"Portrait", "ui_localize_profile_icon", -300},
                 {"Frame", "ui_localize_profile_frame", 0},
                 {"Background", "ui_localize_profile_background", 300}};
  for (const auto& tab : tabList) {
    engine::SceneObject* o = Child(*tabs, tab.name, {tab.x, 0}, {280, 110});
    o->add_component<engine::ui::Image>();
    popup->m_liToggle.push_back(o->add_component<engine::ui::Toggle>());
    PopupTemplates::Label(*o, "Text", {0, 0}, {260, 90})->SetLocaleKey(tab.key);
  }
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_CustomProfileSlotEntity>(
      *frame, "List", {0, -300}, {960, 860}, CustomProfileSlotEntity::kTemplate, 5);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 700}, popup,
                                  &OptionCustomProfilePopup::OnExit);
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {0, -680}, popup,
                                  &OptionCustomProfilePopup::OnClick_ConfirmUpdate,
                                  "ui_localize_Check");
}

// A label holds either a localization key or finished text, and isKey decides which setter gets
// it.
void ShowLabel(LocalizeString* label, const ChoiceLabel& text) {
  if (!label) return;
  if (text.isKey) {
    label->SetLocaleKey(text.text);
  } else {
    label->SetCustomText(text.text);
  }
}

}  // namespace

// ---- CustomProfileSlotEntity ----

void CustomProfileSlotEntity::InitializeSlot(PlayerProfileInfo info,
                                             std::function<void(const PlayerProfileInfo&)> onClick,
                                             bool disable) {
  if (PlayerProfileSlot* slot = m_profileSlot.get())
    slot->InitializeSlot(std::move(info), std::move(onClick), disable);
  // Hidden until SetText supplies something, so a row filled again does not keep its former text.
  // SetText therefore has to come after InitializeSlot.
  if (LocalizeString* text = m_expire.get()) text->object().set_active(false);
}

void CustomProfileSlotEntity::SetText(const ChoiceLabel& text) {
  LocalizeString* label = m_expire.get();
  if (!label) return;
  // An empty text hides the label object and leaves its content alone.
  label->object().set_active(!text.text.empty());
  if (!text.text.empty()) ShowLabel(label, text);
}

// ---- OptionCustomProfilePopup ----

void OptionCustomProfilePopup::Register() {
  engine::TemplateRegistry::add(CustomProfileSlotEntity::kTemplate, BuildCustomProfileSlot);
  engine::TemplateRegistry::add("UI/Popup/OptionCustomProfilePopup", BuildOptionCustomProfilePopup);
  GuiManager::RegisterWindow<OptionCustomProfilePopup>().method(
      "InitializePopup", &OptionCustomProfilePopup::InitializePopup);
}

void OptionCustomProfilePopup::Open() {
  if (GuiManager::IsQuitting()) return;
  if (auto* popup = GuiManager::Instance()->Show<OptionCustomProfilePopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializePopup();
}

// Resets the popup for each opening. The portrait rows are loaded before the title is set, because
// PortraitName searches them. The final OnToggle call selects the first tab through the normal
// path.
void OptionCustomProfilePopup::InitializePopup() {
  StopDescFade();
  SetDescAlpha(0.0f);
  // Silences the OnToggle call made below, so that opening plays the popup sound without a tab
  // sound; it is switched back on afterwards.
  m_isPlayToggleSound = false;
  m_curToggleType = ProfileSkinType::ICON;
  m_curProfile = AccountManager::Instance()->GetPlayer();
  m_accountDetail = AccountProfile::GetAccountDetail();
  m_tUnitBase = ProfileChoices::PortraitRows();
  if (PlayerProfileSlot* preview = m_cHeroMainTarget.get())
    preview->InitializeSlot(AccountProfile::LocalPlayer(kOwnIcon), nullptr, false);
  SetItemName({PortraitName(m_accountDetail.tableid), true});
  InitializeScroll();
  for (size_t i = 0; i < m_liToggle.size(); ++i) {
    engine::ui::Toggle* toggle = m_liToggle[i].get();
    if (!toggle) continue;
    // The toggles outlive one initialization, so earlier handlers are cleared first. Otherwise a
    // second opening would run OnToggle twice for each press.
    toggle->on_value_changed.clear();
    // Set without notifying, so preparing the toggles does not run a tab change.
    toggle->set_is_on_without_notify(false);
    toggle->on_value_changed.add([self = engine::Ref<OptionCustomProfilePopup>(this),
                                  type = static_cast<ProfileSkinType>(i)](bool on) {
      if (OptionCustomProfilePopup* p = self.get()) p->OnToggle(type, on);
    });
  }
  OnToggle(ProfileSkinType::ICON, true);
  m_isPlayToggleSound = true;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Makes the toggles act as one group. With the portrait tab shown, a press on the frame tab
// arrives as (PROFILE, true) and sets the three toggles to off, on, off. They are set without
// notifying, since a notification would call this method again from inside itself.
void OptionCustomProfilePopup::OnToggle(ProfileSkinType type, bool on) {
  const auto index = static_cast<size_t>(type);
  if (!on) {
    // One tab is always on: switching the shown tab off keeps it on.
    if (type == m_curToggleType && index < m_liToggle.size()) {
      if (engine::ui::Toggle* toggle = m_liToggle[index].get())
        toggle->set_is_on_without_notify(true);
    }
    return;
  }
  for (size_t i = 0; i < m_liToggle.size(); ++i) {
    if (engine::ui::Toggle* toggle = m_liToggle[i].get())
      toggle->set_is_on_without_notify(i == index);
  }
  // Set before InitializeScroll, which reads it to choose the rows.
  m_curToggleType = type;
  // Comes before the list and the title, as both are drawn from the m_accountDetail that Refresh
  // may change.
  Refresh();
  InitializeScroll();
  switch (type) {
    case ProfileSkinType::ICON:
      SetItemName({PortraitName(m_accountDetail.tableid), true});
      break;
    case ProfileSkinType::PROFILE:
      SetFrameLocalize(m_accountDetail.frameid);
      break;
    default:
      // Backgrounds pass no name to the title, here and when one is picked.
      SetItemName({});
      break;
  }
  if (m_isPlayToggleSound) PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

// Points the shared list at the current tab's data. The source vector and the row handler are
// replaced before TryListUpdate, so rows filled for the new count do not use the former tab's
// handler. A type without a case gets no handler and a count of 0.
void OptionCustomProfilePopup::InitializeScroll() {
  ScrollContent_CustomProfileSlotEntity* list = m_ScrollContent.get();
  if (!list) return;
  const engine::Ref<OptionCustomProfilePopup> self(this);
  int32_t count = 0;
  switch (m_curToggleType) {
    case ProfileSkinType::ICON:
      // Heroes and skins are read again each time the portrait list is set up, so that ownership
      // follows what the player has now.
      m_tCurMyUnit = HeroManager::Instance()->GetBookList();
      m_tCurMySkin = HeroSkinManager::Instance()->liUseSkin;
      list->eventItemUpdate = [self](int32_t index, CustomProfileSlotEntity* row) {
        if (OptionCustomProfilePopup* p = self.get()) p->HandlerUnitIcon(index, row);
      };
      count = static_cast<int32_t>(m_tUnitBase.size());
      break;
    case ProfileSkinType::PROFILE:
    case ProfileSkinType::BACKGROUND: {
      const bool frames = m_curToggleType == ProfileSkinType::PROFILE;
      // Frames and backgrounds share m_tProfileSkin, which holds the rows of the tab shown last;
      // the captured flag tells the handler how to draw them.
      m_tProfileSkin = TableManager::Profile::FindSelectAll(m_curToggleType);
      list->eventItemUpdate = [self, frames](int32_t index, CustomProfileSlotEntity* row) {
        OptionCustomProfilePopup* p = self.get();
        if (!p) return;
        if (frames) {
          p->HandlerFrame(index, row);
        } else {
          p->HandlerBackground(index, row);
        }
      };
      count = static_cast<int32_t>(m_tProfileSkin.size());
      break;
    }
    default:
      list->eventItemUpdate = nullptr;
      break;
  }
  list->TryListUpdate(count);
  list->SelectedItemIndex(0);
}

// Fills one portrait row. An index out of range, a missing row object or a null table entry leaves
// the row as it was. Owned and locked portraits both react to a press; a locked one also disables
// the preview.
void OptionCustomProfilePopup::HandlerUnitIcon(int32_t index, CustomProfileSlotEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_tUnitBase.size()) return;
  const Shared<const TableData::TableData_Unitbase>& unit = m_tUnitBase[static_cast<size_t>(index)];
  if (!unit) return;
  const int32_t id = unit->ID;
  const bool owned = ProfileChoices::IsOwnedPortrait(id, m_tCurMyUnit, m_tCurMySkin);
  const engine::Ref<OptionCustomProfilePopup> self(this);
  if (owned) {
    row->InitializeSlot(
        AccountProfile::LocalPlayer(kOwnIcon),
        [self, id](const PlayerProfileInfo&) {
          if (OptionCustomProfilePopup* p = self.get()) p->OnChangeProfileSlot_UnitIcon(id);
        },
        false);
  } else {
    row->InitializeSlot(
        PlayerProfileSlot::UnitIcon(id, true),
        [self, id](const PlayerProfileInfo&) {
          OptionCustomProfilePopup* p = self.get();
          if (!p) return;
          p->OnChangeProfileSlot_UnitIcon(id);
          // Must follow OnChangeProfileSlot_UnitIcon, which enables the preview; in the other
          // order a locked portrait would look usable.
          p->SetPreviewDisabled(true);
        },
        true);
  }
  // Replaces one part of the pending choice for this row. With frame 3 and background 5 pending,
  // the row of portrait 12 shows {12, 3, 5}. It comes after InitializeSlot, which has just given
  // the slot the player's own profile.
  if (PlayerProfileSlot* slot = row->Slot())
    slot->SetDetail({id, m_accountDetail.frameid, m_accountDetail.backgroundid});
  row->SetText({unit->Name, true});
}

void OptionCustomProfilePopup::HandlerFrame(int32_t index, CustomProfileSlotEntity* row) {
  // The same guard as for portraits, against the frame rows.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_tProfileSkin.size()) return;
  // Held by its own Shared, because the handler of a locked frame captures it and reads the row
  // when pressed, by which time m_tProfileSkin may have been refilled.
  const Shared<const TableData::TableData_Profileskin> frame =
      m_tProfileSkin[static_cast<size_t>(index)];
  if (!frame) return;
  const int32_t id = frame->index;
  const bool usable = ProfileChoices::IsUsableFrame(id);
  const engine::Ref<OptionCustomProfilePopup> self(this);
  std::function<void(const PlayerProfileInfo&)> onClick;
  if (usable) {
    onClick = [self, id](const PlayerProfileInfo&) {
      if (OptionCustomProfilePopup* p = self.get()) p->OnChangeProfileSlot_Frame(id);
    };
  } else {
    onClick = [self, frame](const PlayerProfileInfo&) {
      OptionCustomProfilePopup* p = self.get();
      if (!p) return;
      // A locked frame explains how it is obtained, is tried on in the preview, and then disables
      // the preview, in that order because picking enables it.
      p->ShowFrameDescription(*frame);
      p->OnChangeProfileSlot_Frame(frame->index);
      p->SetPreviewDisabled(true);
    };
  }
  row->InitializeSlot(AccountProfile::LocalPlayer(kOwnIcon), std::move(onClick), !usable);
  if (PlayerProfileSlot* slot = row->Slot())
    slot->SetDetail({m_accountDetail.tableid, id, m_accountDetail.backgroundid});
  row->SetText(ProfileChoices::FrameRowLabel(*frame, usable));
}

// Backgrounds have no ownership check: each row is enabled and a press picks it.
void OptionCustomProfilePopup::HandlerBackground(int32_t index, CustomProfileSlotEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_tProfileSkin.size()) return;
  const Shared<const TableData::TableData_Profileskin>& background =
      m_tProfileSkin[static_cast<size_t>(index)];
  if (!background) return;
  const int32_t id = background->index;
  row->InitializeSlot(
      AccountProfile::LocalPlayer(kOwnIcon),
      [self = engine::Ref<OptionCustomProfilePopup>(this), id](const PlayerProfileInfo&) {
        if (OptionCustomProfilePopup* p = self.get()) p->OnChangeProfileSlot_Background(id);
      },
      false);
  if (PlayerProfileSlot* slot = row->Slot())
    slot->SetDetail({m_accountDetail.tableid, m_accountDetail.frameid, id});
  row->SetText({background->ProfileSkinName, true});
}

// Changes the pending choice and what is displayed; the account is untouched until confirm.
// Enabling the preview here also clears the disabled look left by a locked pick.
void OptionCustomProfilePopup::OnChangeProfileSlot_UnitIcon(int32_t id) {
  m_accountDetail.tableid = id;
  if (PlayerProfileSlot* preview = m_cHeroMainTarget.get()) preview->SetDetail(m_accountDetail);
  SetPreviewDisabled(false);
  SetItemName({PortraitName(id), true});
}

void OptionCustomProfilePopup::OnChangeProfileSlot_Frame(int32_t id) {
  m_accountDetail.frameid = id;
  if (PlayerProfileSlot* preview = m_cHeroMainTarget.get()) preview->SetDetail(m_accountDetail);
  SetPreviewDisabled(false);
  SetFrameLocalize(id);
}

void OptionCustomProfilePopup::SetFrameLocalize(int32_t id) {
  SetItemName(ProfileChoices::FrameName(id));
}

void OptionCustomProfilePopup::OnChangeProfileSlot_Background(int32_t id) {
  m_accountDetail.backgroundid = id;
  if (PlayerProfileSlot* preview = m_cHeroMainTarget.get()) preview->SetDetail(m_accountDetail);
  SetPreviewDisabled(false);
  SetItemName({});
}

// Fades the description in, holds it for kDescStay and fades it out again. A running fade is
// stopped first, so that two tweens do not write the same alpha. The tween reads the current alpha
// through the getter, so a press while the text is at 0.4 continues from 0.4 instead of flashing
// from 0.
void OptionCustomProfilePopup::ShowFrameDescription(const TableData::TableData_Profileskin& row) {
  if (LocalizeString* text = m_getDescText.get()) text->SetLocaleKey(row.ProfileSkinGetDesc);
  StopDescFade();
  const engine::Ref<OptionCustomProfilePopup> self(this);
  const auto get = [self] {
    const OptionCustomProfilePopup* p = self.get();
    return p ? p->DescAlpha() : 0.0f;
  };
  const auto set = [self](float alpha) {
    if (OptionCustomProfilePopup* p = self.get()) p->SetDescAlpha(alpha);
  };
  m_descFade =
      engine::tween::to(get, set, 1.0f, kDescFade).target(this).on_complete([self, get, set] {
        OptionCustomProfilePopup* p = self.get();
        if (!p) return;
        // Stored in m_descFade too, so StopDescFade can also end the waiting time and the
        // fade-out.
        p->m_descFade = engine::tween::to(get, set, 0.0f, kDescFade).delay(kDescStay).target(p);
      });
}

// Sends the pending choice and the account's present details through Revert, then brings the
// preview in line with the result. The disabled look is dropped because the preview no longer
// shows the raw pick.
void OptionCustomProfilePopup::Refresh() {
  m_accountDetail = ProfileChoices::Revert(m_accountDetail, AccountProfile::GetAccountDetail());
  if (PlayerProfileSlot* preview = m_cHeroMainTarget.get()) preview->SetDetail(m_accountDetail);
  SetPreviewDisabled(false);
}

void OptionCustomProfilePopup::OnClick_ConfirmUpdate() {
  // Must run before the ids are read below, as the preview may still show a locked pick.
  Refresh();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Read again at confirm, so the request does not carry the other profile fields as they were
  // when the popup opened.
  m_curProfile = AccountManager::Instance()->GetPlayer();
  const PlayerProfileSlot* preview = m_cHeroMainTarget.get();
  // The preview's detail is what gets sent; m_accountDetail stands in when there is no preview
  // object.
  m_curProfile.profileids = (preview ? preview->GetDetail() : m_accountDetail).GetProfileIds();
  AccountManager::Instance()->Send_UpdateProfile(m_curProfile);
  // Closes at once without waiting for the account to report the change, unlike the nickname and
  // message popups.
  OnExit();
}

void OptionCustomProfilePopup::OnExit() {
  // Stopped before hiding, so no fade keeps running on a closed popup.
  StopDescFade();
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Returns the table's name key, which callers pass on as a localization key. An id absent from the
// portrait rows gives an empty string.
std::string OptionCustomProfilePopup::PortraitName(int32_t id) const {
  for (const auto& unit : m_tUnitBase) {
    if (unit && unit->ID == id) return unit->Name;
  }
  return std::string();
}

void OptionCustomProfilePopup::SetItemName(const ChoiceLabel& name) {
  ShowLabel(m_itemName.get(), name);
}

void OptionCustomProfilePopup::SetPreviewDisabled(bool disable) {
  if (PlayerProfileSlot* preview = m_cHeroMainTarget.get()) preview->SetDisable(disable);
}

void OptionCustomProfilePopup::SetDescAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_getDescCanvas.get()) group->alpha = alpha;
}

// Reports 0 without a canvas group, so a fade has a defined starting value.
float OptionCustomProfilePopup::DescAlpha() const {
  const engine::ui::CanvasGroup* group = m_getDescCanvas.get();
  return group ? group->alpha : 0.0f;
}

void OptionCustomProfilePopup::StopDescFade() {
  m_descFade.kill();
  // The handle is also reset, so a later stop does not act on the tween already ended.
  m_descFade = {};
}
