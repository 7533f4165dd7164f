/*
 * Builds and runs the list of saved house layouts. The popup fills each row with its slot's data
 * and two steps leading back to Save and Load, while a row handles renaming and deleting itself.
 * Saving hides the popup, captures the screen, asks, then sends the encoded picture; loading hides
 * it, previews the layout, asks, then sends the changes. Hiding is done through the canvas group's
 * alpha, so each way out of these flows has to set it back to 1. Callbacks hold refs and test
 * them, since a row or the popup may be gone when an answer or reply comes.
 */
#include "screens/housing/HousingSavePopup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "core/Utils_Image.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "net/protocol/HousingRecords.h"
#include "screens/housing/HousingThumbnail.h"
#include "tables/registry/Housing.h"
#include "ui/popups/ConfirmButtonPopup.h"
#include "ui/popups/InputConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;

HousingManager& SaveHousing() { return *HousingManager::Instance(); }
GuiManager& SaveGui() { return *GuiManager::Instance(); }

// A yes-or-no box on the front layer that the background does not close.
void AskYesNo(const std::string& text, std::function<void(bool)> answer) {
  SaveGui().ShowMessageBox(GuiManager::ELayerType::Front, std::move(answer), true, false,
                           {Localize::TextOrKey("ui_localize_alarm"), text});
}

// Asks with a confirm button labelled from the given key beside a cancel button. Save and Load
// both use it while the popup itself is invisible, so the player decides with the house in view.
void AskTwoButtons(const char* confirm, std::function<void(bool)> answer) {
  if (auto* box = SaveGui().Show<ConfirmButtonPopup>(GuiManager::ELayerType::Front, true))
    box->InitPopup(confirm, "ui_localize_Cancellation", std::move(answer));
}

void BuildSaveRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 220};
  auto* row = root.add_component<HousingSaveEntity>();
  SceneObject* picture = Child(root, "Image", {-340, 0}, {180, 180});
  row->m_image = picture->add_component<engine::ui::Image>();
  // The picture takes no touches, so they are not caught by a plain image.
  row->m_image->raycast_target = false;
  row->m_questionMark = Child(root, "QuestionMark", {-340, 0}, {180, 180});
  row->m_name = Label(root, "Name", {-40, 50}, {380, 60});
  SceneObject& name = row->m_name->object();
  // The name doubles as the rename button, so its label object gets an image and a button of its
  // own.
  name.add_component<engine::ui::Image>();
  name.add_component<engine::ui::Button>()->on_click.add(row, &HousingSaveEntity::OnClickName);
  row->m_pencil = Child(root, "Pencil", {170, 50}, {50, 50});
  PopupTemplates::ButtonWithLabel(root, "Save", {-120, -50}, row, &HousingSaveEntity::OnClickSave,
                                  "ui_housing_main_save_set");
  row->m_loadButton =
      PopupTemplates::ButtonWithLabel(root, "Load", {90, -50}, row, &HousingSaveEntity::OnClickLoad,
                                      "ui_housing_myset_btn_placement");
  row->m_deleteButton = PopupTemplates::ButtonWithLabel(root, "Delete", {300, -50}, row,
                                                        &HousingSaveEntity::OnClickDelete);
}

void BuildSavePopup(SceneObject& root) {
  auto* popup = root.add_component<HousingSavePopup>();
  popup->m_canvasGroup = root.add_component<engine::ui::CanvasGroup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  // The row template is named by kRow, the same key Register uses for BuildSaveRow, and the rows
  // stand in one column.
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingSaveEntity>(
      *frame, "Slots", {0, -40}, {940, 1200}, HousingSavePopup::kRow, 1);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 640}, popup, &HousingSavePopup::OnExit);
}

}  // namespace

// ---- HousingSaveEntity ----

void HousingSaveEntity::InitEntity(int32_t index, SaveRef data, Step saveFunc, Step loadFunc) {
  // Fills the row completely, so it serves for the first display as well as for a slot that has
  // just been saved or emptied. The steps are stored in the row, and the save and delete replies
  // hand those same steps back in when they fill it again.
  m_index = index;
  m_data = std::move(data);
  m_savefunc = std::move(saveFunc);
  m_loadfunc = std::move(loadFunc);
  SetName();
  // A slot without data passes an empty text, which leads to the question mark.
  SetImage(m_data ? m_data->thumb : std::string());
  SetButton();
  if (SceneObject* pencil = m_pencil.get()) pencil->set_active(m_data != nullptr);
}

std::string HousingSaveEntity::GetName() const {
  return HousingSaveRules::ShownName(m_data, GetSlotId());
}

void HousingSaveEntity::SetName() {
  if (LocalizeString* name = m_name.get()) name->SetCustomText(GetName());
}

void HousingSaveEntity::SetImage(const std::string& thumb) {
  engine::ui::Image* image = m_image.get();
  SceneObject* question = m_questionMark.get();
  std::unique_ptr<engine::Texture2D> texture = HousingThumbnail::Read(thumb);
  // The old picture is dropped before the new one is checked, so a row that is filled again cannot
  // go on showing its former slot's thumbnail.
  m_texture.reset();
  if (image) image->sprite = nullptr;
  // A text that is no picture shows the question mark like an empty one.
  if (!texture) {
    if (image) image->object().set_active(false);
    if (question) question->set_active(true);
    return;
  }
  if (question) question->set_active(false);
  if (!image) return;
  image->object().set_active(true);
  image->color = {1, 1, 1, 0};
  m_texture = std::move(texture);
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = "HousingSave" + std::to_string(GetSlotId());
  const auto size = static_cast<float>(HousingThumbnail::kPictureSize);
  sprite->rect = {0, 0, size, size};
  sprite->pivot = {0.5f, 0.5f};
  image->sprite = std::move(sprite);
  image->color = {1, 1, 1, 1};
}

void HousingSaveEntity::SetButton() {
  // Loading and deleting need a saved layout. The save button is left alone because an empty slot
  // can be saved to.
  for (engine::ui::Button* button : {m_loadButton.get(), m_deleteButton.get()}) {
    if (button) button->interactable = m_data != nullptr;
  }
}

void HousingSaveEntity::OnClickSave() {
  const engine::Ref<HousingSaveEntity> self(this);
  // The click has two ways to the same step: an empty slot is saved at once, while a filled one
  // asks first because its layout would be overwritten.
  auto save = [self] {
    HousingSaveEntity* row = self.get();
    if (row && row->m_savefunc) row->m_savefunc(row);
  };
  if (!m_data) {
    save();
    return;
  }
  AskYesNo(Localize::TextOrKey("ui_housing_myset_already_save"), [save](bool yes) {
    if (yes) save();
  });
}

void HousingSaveEntity::OnClickLoad() {
  if (m_data && m_loadfunc) m_loadfunc(this);
}

void HousingSaveEntity::OnClickName() {
  // An empty slot has no layout to name, so the click does nothing.
  if (!m_data) return;
  auto* input = SaveGui().Show<InputConfirmPopup>(GuiManager::ELayerType::Front, true);
  if (!input) return;
  const engine::Ref<HousingSaveEntity> self(this);
  input->InitPopup(
      "ui_housing_myset_name_change", "ui_localize_Cancellation",
      "ui_housing_myset_name_btn_change", GetName(), "", [self](bool confirmed, std::string text) {
        if (!confirmed) return;
        PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
        // The name is checked before anything is sent. A refusal is shown as a toast for one
        // second and the old name stays.
        if (const std::string refusal = HousingSaveRules::NameRefusal(text); !refusal.empty()) {
          SaveGui().ShowToastMessage(refusal, 1.0f);
          return;
        }
        HousingSaveEntity* row = self.get();
        if (!row) return;
        // The row changes its name only in the reply step, so a request that fails leaves the
        // shown name as it was. The data is tested again there because the slot may have been
        // emptied in the meantime.
        SaveHousing().Send_SaveName(row->GetSlotId(), text, [self, text] {
          HousingSaveEntity* named = self.get();
          if (!named || !named->m_data) return;
          named->m_data->name = text;
          named->SetName();
        });
      });
}

void HousingSaveEntity::OnClickDelete() {
  if (!m_data) return;
  const engine::Ref<HousingSaveEntity> self(this);
  AskYesNo(Localize::TextOrKey("ui_housing_myset_delete_desc", {GetName()}), [self](bool yes) {
    HousingSaveEntity* row = self.get();
    if (!yes || !row) return;
    // The row is emptied only once the reply step runs. It keeps its index and steps, so the slot
    // can be saved to again straight away.
    SaveHousing().Send_Delete(row->GetSlotId(), [self] {
      if (HousingSaveEntity* emptied = self.get())
        emptied->InitEntity(emptied->m_index, nullptr, emptied->m_savefunc, emptied->m_loadfunc);
    });
  });
}

// ---- HousingSavePopup ----

int32_t HousingSavePopup::SlotCount() {
  const std::optional<std::string> value = TableManager::Housing::Find("MySetMaxCount");
  // The table holds text, so it is trimmed and parsed: " 10 " gives 10. A missing entry or one
  // that is no number gives 0, hence a list without rows.
  return value ? engine::parse_int32(engine::trim(*value)).value_or(0) : 0;
}

void HousingSavePopup::InitPopup(HousingSaveRules::SaveList saves,
                                 std::function<void(int32_t)> loadFunc,
                                 std::function<void()> exitCallBack) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // The popup may have been left invisible by a save or load under way, so it is made visible on
  // each start.
  SetAlpha(1);
  ScrollContent_HousingSaveEntity* list = m_scrollContent.get();
  if (list) {
    // The row handler is set before the list is updated further down, since the update asks it to
    // fill the rows.
    list->eventItemUpdate = [self = engine::Ref<HousingSavePopup>(this)](int32_t i,
                                                                         HousingSaveEntity* row) {
      if (HousingSavePopup* popup = self.get()) popup->HandleScrollContent(i, row);
    };
  }
  // A null list is replaced by an empty one. The data is in place before the list update because
  // HandleScrollContent reads it for every row.
  m_saveDataList = saves ? std::move(saves) : MakeSharedList<HousingSaveRules::SaveRef>();
  m_loadFunc = std::move(loadFunc);
  m_exitCallBack = std::move(exitCallBack);
  if (!list) return;
  list->Reset();
  // A negative count from the table is raised to 0 before it reaches the list.
  list->TryListUpdate(std::max(0, SlotCount()));
}

// Called by the list for each row it shows. The steps given to the row hold a ref to the popup,
// not a bare pointer, because the row stores them for later clicks.
void HousingSavePopup::HandleScrollContent(int32_t index, HousingSaveEntity* row) {
  if (!row) return;
  const engine::Ref<HousingSavePopup> self(this);
  row->InitEntity(
      index, HousingSaveRules::SaveOfRow(m_saveDataList, index),
      [self](HousingSaveEntity* r) {
        if (HousingSavePopup* popup = self.get()) popup->Save(r);
      },
      [self](HousingSaveEntity* r) {
        if (HousingSavePopup* popup = self.get()) popup->Load(r);
      });
}

void HousingSavePopup::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = alpha;
}

// Leaves the previewed layout and shows the current floor again. Outside load mode it does
// nothing, so callers need not test for a preview first.
void HousingSavePopup::EndPreview() {
  HousingManager& housing = SaveHousing();
  if (!housing.IsLoadMode()) return;
  housing.ExitLoadMode();
  housing.ChangeFloorNotChecked(housing.GetFloor());
}

void HousingSavePopup::Save(HousingSaveEntity* row) {
  // A second press while a capture is running is ignored; starting another would disturb the one
  // in progress.
  if (!row || m_captureRun.running()) return;
  // The picture is of the floor the server saves, never of a layout's preview.
  EndPreview();
  // The popup and the touch effect are hidden before the capture starts, so that neither ends up
  // in the picture.
  SetAlpha(0);
  TouchEffectWindow::SetTouchView(false);
  const engine::Ref<HousingSavePopup> self(this);
  const engine::Ref<HousingSaveEntity> target(row);
  const int size = HousingThumbnail::kCaptureSize;
  m_captureRun.start(
      *this,
      Utils::CoScreenCapture(
          size, size, 0, 0,
          HousingThumbnail::CaptureArea(engine::Screen::width(), engine::Screen::height()),
          [self, target](std::unique_ptr<engine::Texture2D> texture) {
            HousingSavePopup* popup = self.get();
            if (!popup) return;
            // The picture waits in m_capture while the player is asked. It ends in SendSave, on a
            // refusal to confirm, or in OnExit.
            popup->m_capture = std::move(texture);
            popup->OnCaptured(target);
          }),
      "HousingSavePopup::Capture");
}

void HousingSavePopup::OnCaptured(const engine::Ref<HousingSaveEntity>& row) {
  // The touch effect returns as soon as the picture is taken, but the popup stays invisible until
  // the question is answered and any save has finished.
  TouchEffectWindow::SetTouchView(true);
  const engine::Ref<HousingSavePopup> self(this);
  AskTwoButtons("ui_housing_main_save_set", [self, row](bool confirmed) {
    HousingSavePopup* popup = self.get();
    if (!popup) return;
    if (!confirmed) {
      popup->m_capture.reset();
      popup->SetAlpha(1);
      return;
    }
    popup->SendSave(row);
  });
}

void HousingSavePopup::SendSave(const engine::Ref<HousingSaveEntity>& row) {
  // Moving the capture into a local empties m_capture and frees the picture on every path out of
  // this method. Without a capture the text stays empty and is refused below.
  const std::unique_ptr<engine::Texture2D> capture = std::move(m_capture);
  HousingSaveEntity* target = row.get();
  std::string text = capture ? HousingThumbnail::Encode(*capture) : std::string();
  // A picture that could not be encoded is refused like one too long: no save without it.
  if (!target || text.empty() || !HousingThumbnail::Fits(text)) {
    // The message is shown only while the row still exists; the popup becomes visible again in
    // both cases.
    if (target) {
      SaveGui().ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, false,
                               {Localize::TextOrKey("ui_localize_alarm"),
                                Localize::TextOrKey("ERROR_WRONG_ITEM_TABLEID")});
    }
    SetAlpha(1);
    return;
  }
  const engine::Ref<HousingSavePopup> self(this);
  SaveHousing().Send_Save(
      target->GetSlotId(), text,
      [self, row, text](Shared<ServerProtocol::ResHousingSave> res) {
        HousingSavePopup* popup = self.get();
        if (!popup) return;
        HousingSaveEntity* saved = row.get();
        // The first entry of the reply becomes the row's new data. A reply that is null or has no
        // entry leaves the row as it was, and the popup still reappears.
        if (saved && res && res->housingsaves && !res->housingsaves->empty()) {
          HousingSaveRules::SaveRef entry = (*res->housingsaves)[0];
          if (entry) {
            // The entry takes the text that was just sent, so the row shows the new picture
            // whatever the reply carried in that field.
            entry->thumb = text;
            saved->InitEntity(saved->m_index, entry, saved->m_savefunc, saved->m_loadfunc);
          }
        }
        popup->SetAlpha(1);
      },
      // A refused save has no reply step: the popup shows itself again.
      [self](int32_t) {
        if (HousingSavePopup* popup = self.get()) popup->SetAlpha(1);
      });
}

void HousingSavePopup::Load(HousingSaveEntity* row) {
  if (!row) return;
  // The slot number is copied out because the answer comes later, when the row may be gone or
  // filled with another slot.
  const int32_t slot = row->GetSlotId();
  SetAlpha(0);
  // The preview runs before the question, so the player sees the layout before deciding.
  if (m_loadFunc) m_loadFunc(slot);
  const engine::Ref<HousingSavePopup> self(this);
  AskTwoButtons("ui_housing_myset_btn_placement", [self, slot](bool confirmed) {
    HousingSavePopup* popup = self.get();
    if (!popup) return;
    if (!confirmed) {
      popup->EndPreview();
      popup->SetAlpha(1);
      return;
    }
    // The changes are worked out only after the player confirms. When that reports a failure, the
    // same sets and unsets go to a second question instead of straight to the server.
    HousingManager::LoadUpdateData data = SaveHousing().GetLoadUpdateData(slot);
    if (data.failed) {
      popup->LostConfirmMessage(std::move(data.sets), std::move(data.unsets));
      return;
    }
    popup->SendUpdate(std::move(data.sets), std::move(data.unsets));
  });
}

// Asks whether to go on although furniture is missing. Yes sends the changes as they were worked
// out; no ends the preview just as declining the load does.
void HousingSavePopup::LostConfirmMessage(std::string sets, std::string unsets) {
  const engine::Ref<HousingSavePopup> self(this);
  AskYesNo(Localize::TextOrKey("ui_housing_myset_not_have_furniture"),
           [self, sets = std::move(sets), unsets = std::move(unsets)](bool yes) {
             HousingSavePopup* popup = self.get();
             if (!popup) return;
             if (!yes) {
               popup->EndPreview();
               popup->SetAlpha(1);
               return;
             }
             popup->SendUpdate(sets, unsets);
           });
}

void HousingSavePopup::SendUpdate(std::string sets, std::string unsets) {
  const engine::Ref<HousingSavePopup> self(this);
  // One step serves both outcomes, so the popup becomes visible again whether the update is
  // accepted or refused.
  auto show = [self] {
    if (HousingSavePopup* popup = self.get()) popup->SetAlpha(1);
  };
  // A refused update has no reply step either: the popup shows itself again.
  SaveHousing().Send_Update(std::move(sets), std::move(unsets), show, [show](int32_t) { show(); });
}

void HousingSavePopup::OnExit() {
  GuiBase::OnExit();
  // A capture still running is stopped, so OnCaptured will not be reached to turn the touch effect
  // back on; that is why it is switched on here.
  m_captureRun.stop();
  m_capture.reset();
  TouchEffectWindow::SetTouchView(true);
  if (m_exitCallBack) m_exitCallBack();
  HousingManager& housing = SaveHousing();
  // The current floor is built again after the exit callback, so the house no longer shows what
  // the popup left on screen.
  housing.ChangeFloorNotChecked(housing.GetFloor());
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HousingSavePopup::Register() {
  // The row template is registered under kRow, the name the popup's scroll list asks for.
  engine::TemplateRegistry::add(kRow, BuildSaveRow);
  engine::TemplateRegistry::add("UI/Popup/HousingSavePopup", BuildSavePopup);
  GuiManager::RegisterWindow<HousingSavePopup>();
}
