/*
 * Builds and runs the furniture upgrade popup, which holds two windows of one class. InitPopup
 * shows the progress window when the record has a running state and the plain one otherwise, then
 * hands it the record. The window fills its labels and stars, and in the progress case starts a
 * per-frame countdown of time and price. The fast button sends the completion, and the answer's
 * callback plays the bubble, lays the floor again and closes the popup.
 */
#include "screens/housing/HousingUpgradePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/LimitAtlasImage.h"
#include "tables/registry/Housing.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;

HousingManager& UpgradeHousing() { return *HousingManager::Instance(); }

// Builds a centred row of star images 80 apart: with five stars, x runs -160, -80, 0, 80, 160.
// They take no raycasts, so they do not catch touches.
std::vector<engine::Ref<AtlasImage>> Stars(SceneObject& parent, const char* name, float y) {
  SceneObject* row = Child(parent, name, {0, y}, {400, 60});
  std::vector<engine::Ref<AtlasImage>> stars;
  for (int32_t i = 0; i < HousingUpgradeWindow::kStars; ++i) {
    const std::string star = "Star" + std::to_string(i + 1);
    SceneObject* o = Child(*row, star.c_str(), {-160.0f + 80.0f * i, 0}, {60, 60});
    o->add_component<engine::ui::Image>()->raycast_target = false;
    stars.emplace_back(o->add_component<AtlasImage>());
  }
  return stars;
}

HousingUpgradeWindow* BuildWindow(SceneObject& parent, const char* name, bool progress) {
  SceneObject* o = Child(parent, name, {0, 0}, {800, 1000});
  auto* window = o->add_component<HousingUpgradeWindow>();
  window->m_title = Label(*o, "Title", {0, 430}, {700, 70});
  window->m_limitImage = LimitAtlasImage::Build(*o, "Image", {0, 250}, {300, 240});
  window->m_levels = Stars(*o, "Levels", 100);
  window->m_currlevels = Stars(*o, "CurrLevels", 20);
  window->m_currEffectText = Label(*o, "CurrEffect", {0, -40}, {700, 50});
  window->m_nextlevels = Stars(*o, "NextLevels", -100);
  window->m_nextEffectText = Label(*o, "NextEffect", {0, -160}, {700, 50});
  window->m_time = Label(*o, "Time", {0, -240}, {700, 50});
  window->m_effectNotice = Child(*o, "Effect", {-330, 430}, {50, 50});
  window->m_interactionNotice = Child(*o, "Interaction", {-270, 430}, {50, 50});
  // Only the progress window gets this label. InitProgress takes its absence as the sign that no
  // countdown is to run.
  if (progress) window->m_needFastCost = Label(*o, "FastCost", {0, -310}, {300, 50});
  // Stays hidden until InitPopup chooses which window to show.
  o->set_active(false);
  return window;
}

void BuildUpgradePopup(SceneObject& root) {
  auto* popup = root.add_component<HousingUpgradePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 1100});
  popup->m_upgradeWindow = BuildWindow(*frame, "Upgrade", false);
  popup->m_progressWindow = BuildWindow(*frame, "Progress", true);
  // The button hangs under the progress window, so it appears and disappears with it, and that
  // window has to be built first.
  PopupTemplates::ButtonWithLabel(popup->m_progressWindow->object(), "FastUpgrade", {0, -420},
                                  popup, &HousingUpgradePopup::OnClickFastUpgrade,
                                  "ui_localize_fast_complete");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {330, 500}, popup, &HousingUpgradePopup::OnExit);
}

}  // namespace

// ---- HousingUpgradeWindow ----

void HousingUpgradeWindow::SetLevel(const std::vector<engine::Ref<AtlasImage>>& stars,
                                    int32_t level) {
  // The level-up table decides how many stars show, up to the number built. With 4 rows, stars 0
  // to 2 are visible; at level 2, stars 0 and 1 are filled and star 2 is an empty slot.
  const auto rows =
      static_cast<int32_t>(TableManager::Housing::Furniture::LevelUp::FindAll().size());
  for (size_t i = 0; i < stars.size(); ++i) {
    AtlasImage* star = stars[i].get();
    if (!star) continue;
    const auto at = static_cast<int32_t>(i);
    star->object().set_active(at < rows - 1);
    star->SetImage(AtlasType::UIICON, at < level ? "Star1" : "Star_Slot1");
  }
}

engine::DateTime HousingUpgradeWindow::UpgradeEnd(const ZKShare::Define::SHousingObj& record) {
  int32_t total = 0;
  // Sums the minutes of the levels still to be gained, excluding the present one: from level 2 to
  // a destination of 4 it adds the times for 3 and 4.
  for (int32_t lv = record.lv + 1; lv <= DefineHousing::GetDestLv(record, 0); ++lv)
    total += HousingManager::GetUpgradeTime(lv);
  const int32_t e =
      UpgradeHousing().GetEffect_Value(HousingManager::ContentEffectType::FurnitureLevelUpSpeed);
  const engine::DateTime start = record.state ? record.state->time : engine::DateTime::min_value();
  // Integer arithmetic drops the fraction of the reduction: 90 minutes with an effect of 15 gives
  // 1350 / 100 = 13 off, so the upgrade ends 77 minutes after its start.
  return start.add(engine::TimeSpan::from_minutes(total - total * e / 100));
}

// The record is kept in m_target because the countdown goes on reading it after this call. Without
// a record nothing is drawn; without a table row the name and picture are left alone and both
// notices are hidden.
void HousingUpgradeWindow::InitWindow(Shared<ZKShare::Define::SHousingObj> record) {
  m_target = std::move(record);
  m_tableData = m_target ? TableManager::Housing::Furniture::Find(m_target->tableid) : nullptr;
  if (!m_target) return;
  const bool effect = m_tableData && DefineHousing::IsEffectfurniture(*m_tableData);
  if (SceneObject* mark = m_effectNotice.get()) mark->set_active(effect);
  if (SceneObject* mark = m_interactionNotice.get())
    mark->set_active(m_tableData && m_tableData->Furniture_Interaction);
  SetLevel(m_levels, m_target->lv);
  if (m_tableData) {
    if (LocalizeString* title = m_title.get()) title->SetLocaleKey(m_tableData->FurnitureName);
    if (LimitAtlasImage* image = m_limitImage.get())
      image->SetImage(AtlasType::UIHOUSING, m_tableData->FurnitureImage);
  }
  // A record with a state has work running, so its time label is left to the countdown. Without
  // one, the label shows once how long the next level would take.
  if (m_target->state) {
    InitProgress();
  } else if (LocalizeString* time = m_time.get(); time && m_tableData) {
    const engine::TimeSpan next = UpgradeHousing().GetUpgradeTimeByNextLv(*m_target, *m_tableData);
    time->SetCustomText(
        TimeManager::Instance()->GetTimeLocalize(static_cast<int32_t>(next.total_seconds())));
  }
  SetEffectText();
}

void HousingUpgradeWindow::SetEffectText() {
  const bool effect = m_tableData && DefineHousing::IsEffectfurniture(*m_tableData);
  // Pieces without an effect hide both effect lines, and the method then returns before asking for
  // effect texts, which need the table row's effect type.
  for (LocalizeString* text : {m_currEffectText.get(), m_nextEffectText.get()}) {
    if (text) text->object().set_active(effect);
  }
  if (!effect || !m_target) return;
  const int32_t dest = DefineHousing::GetDestLv(*m_target, 0);
  const std::string& type = m_tableData->Furniture_EffectLevelType;
  if (LocalizeString* text = m_currEffectText.get())
    text->SetCustomText(HousingManager::GetFurnitureEffectLocalize(m_target->lv, type));
  if (LocalizeString* text = m_nextEffectText.get())
    text->SetCustomText(HousingManager::GetFurnitureEffectLocalize(dest, type));
  SetLevel(m_currlevels, m_target->lv);
  SetLevel(m_nextlevels, dest);
}

void HousingUpgradeWindow::InitProgress() {
  // Stopped before the checks, so a window given a new record does not keep counting for the old
  // one.
  m_update.stop();
  if (!m_needFastCost || !m_target || !m_target->state) return;
  m_update.start(*this, CoUpdate(UpgradeEnd(*m_target)), "HousingUpgradeWindow.Countdown");
}

engine::Sequence HousingUpgradeWindow::CoUpdate(engine::DateTime end) {
  while (m_target) {
    // The end is asked for again on each frame, so a change in the record reaches the label. The
    // lower bound of zero keeps an upgrade that is past its end at no time left instead of a
    // negative one.
    const double left = std::max(0.0, (UpgradeHousing().ConvertEndTime(*m_target, m_tableData) -
                                       TimeManager::Instance()->GetServerNow())
                                          .total_seconds());
    if (LocalizeString* time = m_time.get())
      time->SetCustomText(TimeManager::Instance()->GetTimeLocalize(static_cast<int32_t>(left)));
    if (LocalizeString* cost = m_needFastCost.get())
      cost->SetCustomText(std::to_string(UpgradeHousing().GetFastFurnitureUpgradeAmount(
          m_target->lv, DefineHousing::GetDestLv(*m_target, 0), end)));
    co_await engine::next_frame();
  }
}

// ---- HousingUpgradePopup ----

void HousingUpgradePopup::InitPopup(Shared<ZKShare::Define::SHousingObj> record,
                                    HousingObjectBase* housingObject) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (!record) {
    // Calls the base directly, so a popup opened without a record closes without the back sound
    // that this class's OnExit adds.
    GuiBase::OnExit();
    return;
  }
  m_target = std::move(record);
  m_tableData = TableManager::Housing::Furniture::Find(m_target->tableid);
  m_upgradeTargetObj = housingObject;
  // Both windows are hidden first, so a popup used again does not leave the other one showing.
  // Hiding also stops a countdown still running, through on_disable.
  for (HousingUpgradeWindow* window : {m_upgradeWindow.get(), m_progressWindow.get()}) {
    if (window) window->object().set_active(false);
  }
  HousingUpgradeWindow* shown = m_target->state ? m_progressWindow.get() : m_upgradeWindow.get();
  if (!shown) return;
  // Made active before InitWindow, which may start the countdown on this window.
  shown->object().set_active(true);
  shown->InitWindow(m_target);
}

void HousingUpgradePopup::OnClickFastUpgrade() {
  if (!m_target) return;
  HousingManager& housing = UpgradeHousing();
  const engine::DateTime end = housing.ConvertEndTime(*m_target, m_tableData);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
  // Decided at the moment of the click, not from the label: an end ten seconds ahead sends a fast
  // completion, while an end equal to the server's time or behind it sends an ordinary one.
  const bool fast = end > TimeManager::Instance()->GetServerNow();
  // The answer may arrive after the popup has been closed, so the callback holds a Ref and tests
  // it instead of capturing this. The floor is laid again even when the popup is gone.
  const engine::Ref<HousingUpgradePopup> self(this);
  housing.Send_HousingUpgradeComplete(m_target->housingobjid, fast, [self] {
    HousingUpgradePopup* popup = self.get();
    HousingManager& h = *HousingManager::Instance();
    HousingObjectBase* piece = popup ? popup->m_upgradeTargetObj.get() : nullptr;
    auto* bubble =
        piece ? h.CreateNotify<HousingEffectNotify>("HousingLevelupEffectNotify") : nullptr;
    if (bubble) {
      // With a bubble, laying the floor waits for the bubble's own callback, so the piece it
      // follows is not replaced while it plays. Without a piece or a bubble, the floor is laid at
      // once.
      bubble->InitNotify(piece, HousingEffectNotify::EFFECT_TYPE::LEVEL_UP, [](HousingObjectBase*) {
        HousingManager::Instance()->ChangeFloorNotChecked(HousingManager::Instance()->GetFloor());
      });
    } else {
      h.ChangeFloorNotChecked(h.GetFloor());
    }
    GuiManager& gui = *GuiManager::Instance();
    // An effect detail popup that is already open is shown again and its InitPopup invoked by
    // name, so that it picks up the new level; a closed one is not opened.
    if (gui.IsShowExistGUI("HousingEffectDetailPopup")) {
      if (GuiBase* detail = gui.ShowByKey("HousingEffectDetailPopup", GuiManager::ELayerType::Front,
                                          true, std::nullopt))
        engine::TypeRegistry::invoke(*detail, "InitPopup", {});
    }
    // Closing comes last and runs this class's OnExit, so the back sound plays here too.
    if (popup) popup->OnExit();
  });
}

void HousingUpgradePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Has to run before the popup is first opened, since it registers both the builder under its
// template name and the window class with GuiManager.
void HousingUpgradePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingUpgradePopup", BuildUpgradePopup);
  GuiManager::RegisterWindow<HousingUpgradePopup>();
}
