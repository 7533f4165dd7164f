/*
 * Builds the dungeon list popup and its rows, and works out for a row whether its dungeon is
 * locked, how far it is explored and what a click does. InitPopup binds the list's row callback
 * and then fills the list; HandleRow answers that callback, turning table indexes into dungeon
 * rows and the index past them into the teaser. The id and the lock and dummy flags stored while
 * filling a row are what OnClick reads later, so a refilled row needs no new click handler. A
 * door's opening is recorded through DATA_DUNGEON, which keeps it from playing again.
 */
#include "screens/dungeon/stage/DungeonStagePopup.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/media/particles.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/DataStorage/DataAreas.h"
#include "model/content/events/TriggerData.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/lobby/LobbySources.h"
#include "tables/registry/Common.h"
#include "tables/registry/Dungeon.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;

constexpr const char* kDungeonStageRow = DungeonStageEntity::kRowTemplate;

void BuildDungeonStageRow(SceneObject& root) {
  auto* row = root.add_component<DungeonStageEntity>();
  engine::ui::rect_of(root).size_delta = {900, 260};
  root.add_component<engine::ui::Image>();
  SceneObject* banner = PopupTemplates::Child(root, "Banner", {0, 0}, {900, 260});
  row->m_bannerImage = banner->add_component<AtlasImage>();
  row->m_titleText = PopupTemplates::Label(root, "Title", {0, 80}, {700, 70});
  SceneObject* slide = PopupTemplates::Child(root, "Progress", {0, -80}, {700, 60});
  row->m_slideObject = slide;
  row->m_completeSlider = slide->add_component<engine::ui::Slider>();
  row->m_completeText = PopupTemplates::Label(*slide, "Text", {0, 0}, {700, 60});
  SceneObject* lock = PopupTemplates::Child(root, "Lock", {0, 0}, {900, 260});
  lock->add_component<engine::ui::Image>();
  row->m_lockObject = lock;
  row->m_door = PopupTemplates::Child(root, "Door", {0, 0}, {900, 260})
                    ->add_component<engine::anim::UiSkeleton>();
  // The sign of x picks the name: -400 makes TorchLeft, 400 makes TorchRight. Both start hidden
  // and stay so until SetTorches lights them.
  for (const float x : {-400.0f, 400.0f}) {
    SceneObject* torch =
        PopupTemplates::Child(root, x < 0 ? "TorchLeft" : "TorchRight", {x, 0}, {80, 160});
    engine::create_object("Fire", torch)->add_component<engine::ParticleSystem>();
    row->m_dungoenFireParticles.emplace_back(torch->add_component<ParticleBase>());
    torch->set_active(false);
  }
  root.add_component<engine::ui::Button>()->on_click.add(row, &DungeonStageEntity::OnClick);
}

void BuildDungeonStagePopup(SceneObject& root) {
  auto* popup = root.add_component<DungeonStagePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1400});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_DungeonStageEntity>(
      *frame, "Stages", {0, -40}, {920, 1200}, kDungeonStageRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 640}, &label)
      ->on_click.add(popup, &DungeonStagePopup::OnExit);
  PopupTemplates::ButtonWithLabel(*frame, "Help", {-400, 640}, &label)
      ->on_click.add(popup, &DungeonStagePopup::OnClickHelp);
  // The second ButtonWithLabel call has overwritten the pointer, so the key goes to the Help
  // button's label, not to Close's.
  label->SetLocaleKey("ui_localize_help");
}

}  // namespace

// ---- DungeonStageEntity ----

bool DungeonStageEntity::IsLocked(const TableData::TableData_Dungeon& row) {
  // The two conditions are joined: one that fails is enough to lock the row, and an empty one
  // counts as met.
  if (!row.Unlock1.empty() &&
      !DefineEvent::IsClearTriggerByClient(DefineEvent::TriggerData(row.Unlock1, {})))
    return true;
  if (row.Unlock2.empty()) return false;
  const DefineEvent::TriggerData trigger(row.Unlock2, {});
  const std::vector<std::string>& parts = trigger.TriggerSplits;
  // The dungeon id is the second part of the split trigger text; a missing part or one that is not
  // a number gives 0.
  const int32_t dungeon = parts.size() > 1 ? engine::parse_int32(parts[1]).value_or(0) : 0;
  // The cast drops the fraction, so 49.99 percent counts as 49 and does not reach a goal of 50.
  const auto best =
      static_cast<int64_t>(DungeonManager::Instance()->GetDungeonProgressPercent(dungeon, true));
  return !trigger.IsClearTrigger(best, trigger.GetTriggerDestPoint(0));
}

// The text is rounded to two decimals, so 45.678 reads "45.68%", while IsLocked truncates the
// value it compares.
std::string DungeonStageEntity::ProgressText(float percent) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f%%", static_cast<double>(percent));
  return text;
}

DefineDungeon::DungeonUnlockNeeds DungeonStageEntity::ReadUnlockNeeds(
    const TableData::TableData_Dungeon& row) {
  DefineDungeon::DungeonUnlockNeeds needs =
      DefineDungeon::ReadUnlockNeeds(row.Unlock1, row.Unlock2);
  // A percent that does not read is only logged; the needs are still returned, so the locked row
  // can show its message.
  if (needs.percentFault)
    engine::log::warning("data fault: dungeon " + std::to_string(row.DungeonID) +
                         " Unlock2 has no percent: " + row.Unlock2);
  return needs;
}

void DungeonStageEntity::InitEntity(int32_t dungeonID, bool isBestProgress) {
  const TableData::TableData_Dungeon* row = TableManager::Dungeon::Find(dungeonID);
  if (!row) return;
  // Set before Init, which reads it when it asks for the percent.
  m_isBestProgress = isBestProgress;
  Init(*row);
}

void DungeonStageEntity::Init(const TableData::TableData_Dungeon& dungeonData) {
  // Stored before SetLock runs, because the door's shown record is looked up and written by this
  // id.
  m_dungeonID = dungeonData.DungeonID;
  if (AtlasImage* banner = m_bannerImage.get())
    banner->SetImage(AtlasType::UIDUNGEON, "Dungeon_Banner" + std::to_string(m_dungeonID));
  if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(dungeonData.DungeonTitle);
  m_isLock = IsLocked(dungeonData);
  SetLock(m_isLock);
  const float percent =
      DungeonManager::Instance()->GetDungeonProgressPercent(m_dungeonID, m_isBestProgress);
  // The manager's percent becomes a fraction for the slider: 45 gives 0.45.
  if (engine::ui::Slider* slider = m_completeSlider.get()) slider->set_value(percent * 0.01f);
  if (LocalizeString* text = m_completeText.get()) text->SetCustomText(ProgressText(percent));
  SetTorches(!m_isLock && m_dungeonID == DungeonManager::Instance()->GetDungeonID());
  m_isDummy = false;
}

void DungeonStageEntity::InitDummy() {
  m_isDummy = true;
  m_isLock = true;
  m_dungeonID = 0;
  SetLock(true);
  SetTorches(false);
}

void DungeonStageEntity::SetTorches(bool lit) {
  for (const auto& ref : m_dungoenFireParticles) {
    ParticleBase* torch = ref.get();
    if (!torch) continue;
    torch->object().set_active(lit);
    if (lit) torch->InitParticleForUI(nullptr, 1.0f);
  }
}

// Leaves the row in one of three states: shut with the door's first frame held, open with the
// progress visible, or opening, where HandleDoorComplete finishes the change when the animation
// ends.
void DungeonStageEntity::SetLock(bool enable) {
  SceneObject* lock = m_lockObject.get();
  if (!lock) return;
  SceneObject* slide = m_slideObject.get();
  engine::anim::UiSkeleton* door = m_door.get();
  // A row can be filled again while its door still opens. Dropping the old handler first keeps
  // that opening from finishing on the new dungeon's row, and keeps the handler from being added
  // twice.
  RemoveDoorEvent();
  // A door without its animation data cannot open: the row shows as opened before.
  if (!enable && door && door->data && DataStorage::DATA_DUNGEON::IsShowOpenDoor(m_dungeonID)) {
    // During the opening the lock object stays on and the progress stays off; HandleDoorComplete
    // swaps them.
    door->object().set_active(true);
    lock->set_active(true);
    if (slide) slide->set_active(false);
    // The shut state leaves the skeleton frozen, so without this the opening would stand still on
    // its first frame.
    door->freeze = false;
    door->time_scale = 1.0f;
    door->on_complete.add(this, &DungeonStageEntity::HandleDoorComplete);
    door->set_animation("open", false);
    // Recorded shortly after the start as well as at the end, so an opening cut short after that
    // moment is not played again.
    start(CoRecordDoorShown(m_dungeonID), "CoRecordDoorShown");
    return;
  }
  lock->set_active(enable);
  if (slide) slide->set_active(!enable);
  if (!door) return;
  door->object().set_active(enable);
  if (enable && door->data) {
    // Shut: the first frame of the opening, held.
    door->set_animation("open", false);
    door->freeze = true;
  }
}

// The id is a parameter held by the coroutine, so the record goes to the dungeon whose door
// started even if the row's m_dungeonID changes during the wait.
engine::Sequence DungeonStageEntity::CoRecordDoorShown(int32_t dungeonID) {
  co_await engine::seconds(0.1f);
  DataStorage::DATA_DUNGEON::DontShowOpenDoor(dungeonID);
}

void DungeonStageEntity::HandleDoorComplete() {
  RemoveDoorEvent();
  if (SceneObject* lock = m_lockObject.get()) lock->set_active(false);
  if (engine::anim::UiSkeleton* door = m_door.get()) door->object().set_active(false);
  if (SceneObject* slide = m_slideObject.get()) slide->set_active(true);
  DataStorage::DATA_DUNGEON::DontShowOpenDoor(m_dungeonID);
}

void DungeonStageEntity::RemoveDoorEvent() {
  if (engine::anim::UiSkeleton* door = m_door.get())
    door->on_complete.remove(this, &DungeonStageEntity::HandleDoorComplete);
}

void DungeonStageEntity::OnClick() {
  GuiManager* gui = GuiManager::Instance();
  const auto tell = [gui](std::string title, std::string text) {
    gui->ShowMessageBox(GuiManager::ELayerType::Front, [](bool) {}, false, false,
                        {std::move(title), std::move(text)});
  };
  // Tested before the lock, because InitDummy also sets m_isLock; with id 0 the teaser would
  // otherwise go down the locked path.
  if (m_isDummy) {
    tell(Localize::TextOrKey("ui_localize_alarm"),
         Localize::TextOrKey("ui_localize_dungeon_find_new"));
    return;
  }
  if (!m_isLock) {
    if (auto* popup = gui->Show<DungeonStageInfoPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(m_dungeonID, true, nullptr);
    return;
  }
  const TableData::TableData_Dungeon* row = TableManager::Dungeon::Find(m_dungeonID);
  if (!row) return;
  const DefineDungeon::DungeonUnlockNeeds needs = ReadUnlockNeeds(*row);
  const TableData::TableData_Dungeon* other =
      row->Unlock2.empty() ? nullptr : TableManager::Dungeon::Find(needs.dungeonID);
  const std::string title = other ? Localize::TextOrKey(other->DungeonTitle) : "";
  tell(Localize::TextOrKey("ui_loclize_dungeon_chapter_unlock_title"),
       Localize::TextOrKey("ui_loclize_dungeon_chapter_unlock_desc_1", {needs.stage}) + "\n" +
           Localize::TextOrKey("ui_loclize_dungeon_chapter_unlock_desc_2",
                               {title, std::to_string(needs.percent)}));
}

// ---- DungeonStagePopup ----

int32_t DungeonStagePopup::FirstIndex(int32_t exploredDungeonID) {
  // The id itself is used for the position, without a table look-up: id 5 gives index 3, and ids
  // up to 2 give 0.
  return std::max(exploredDungeonID - 2, 0);
}

void DungeonStagePopup::InitPopup() {
  if (ScrollContent_DungeonStageEntity* list = m_scrollContent.get()) {
    // The callback holds a Ref and checks it on each call, so a row update that comes after the
    // popup is gone does nothing.
    const engine::Ref<DungeonStagePopup> self(this);
    list->eventItemUpdate = [self](int32_t i, DungeonStageEntity* row) {
      if (DungeonStagePopup* popup = self.get()) popup->HandleRow(i, row);
    };
  }
  // Has to follow the binding above, since the rows get their content through that callback.
  UpdateScrollContent();
  if (LobbySources::BeginTutorial) LobbySources::BeginTutorial("JoinDungeon");
}

void DungeonStagePopup::OnClickHelp() {
  const auto* help = TableManager::FindContentHelp(ContentType::Dungeon);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void DungeonStagePopup::UpdateScrollContent() {
  ScrollContent_DungeonStageEntity* list = m_scrollContent.get();
  if (!list) return;
  const auto count = static_cast<int32_t>(TableManager::Dungeon::FindAll().size());
  list->Reset();
  // With 10 table rows the list gets 11 items; indexes 0 to 9 are dungeons and index 10 becomes
  // the teaser in HandleRow.
  list->TryListUpdate(count + DUMMY_COUNT);
  m_firstIndex = FirstIndex(DungeonManager::Instance()->GetDungeonID());
  // Selected only after the update, when the list already has its new item count.
  list->SelectedItemIndex(m_firstIndex);
}

void DungeonStagePopup::HandleRow(int32_t index, DungeonStageEntity* row) {
  if (!row || index < 0) return;
  const auto& rows = TableManager::Dungeon::FindAll();
  // The negative case has returned above, so the cast to an unsigned size cannot wrap round.
  if (static_cast<size_t>(index) < rows.size()) {
    if (rows[static_cast<size_t>(index)])
      row->InitEntity(rows[static_cast<size_t>(index)]->DungeonID, true);
  } else {
    row->InitDummy();
  }
}

void DungeonStagePopup::OnExit() {
  GuiBase::OnExit();
  // Unbinding stops further row updates for a closed popup; the next opening has to go through
  // InitPopup to bind the rows again.
  if (ScrollContent_DungeonStageEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void DungeonStagePopup::Register() {
  engine::TemplateRegistry::add(kDungeonStageRow, BuildDungeonStageRow);
  engine::TemplateRegistry::add("UI/Popup/DungeonStagePopup", BuildDungeonStagePopup);
  GuiManager::RegisterWindow<DungeonStagePopup>();
  // The information popup that an open row shows is registered here too, so one call covers both
  // windows.
  DungeonStageInfoPopup::Register();
}
