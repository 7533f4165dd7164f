/*
 * Runs the feeding of owned furniture into one piece to raise its experience and level.
 * InitializePopup collects the materials and builds m_choice, the state that the list rows, level
 * marks, time and experience bar are drawn from. Row clicks and the automatic choice change
 * m_choice, then RefreshGrade and CoRefreshText redraw from it. Upgrade turns the choice into
 * piece ids and sends them, and CallbackReinforce either reloads the popup or closes it. The
 * animations live in three sequence slots, which OnLeave stops along with the event bindings made
 * in OnEnter.
 */
#include "screens/housing/FurnitureUpgradePopup.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "net/protocol/HousingObjRecords.h"
#include "tables/registry/Housing.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/SliderProgress.h"
#include "ui/windows/GuiManager.h"

namespace {

// The list asks for its rows by this name, and Register adds the row template under it, so both
// use the one constant.
constexpr const char* kFurnitureFeedRow = "UI/Slot/FurnitureUpgradeSlot";

void UpgradeToast(const char* key) {
  if (!GuiManager::IsQuitting())
    GuiManager::Instance()->ShowToastMessage(Localize::TextOrKey(key), 1.0f);
}

FurnitureUpgradePopup* ShowUpgradePopup() {
  if (GuiManager::IsQuitting()) return nullptr;
  return GuiManager::Instance()->Show<FurnitureUpgradePopup>(GuiManager::ELayerType::Front, true);
}

}  // namespace

// The set's first piece stands for the whole set, so the result is the worth of one piece, not of
// the stack. An empty set is worth 0. OnFastSelect hands this function to the choice as its
// measure.
int32_t FurnitureUpgradePopup::WorthOf(const HousingObjSet& set) {
  if (set.ObjectList.empty() || !set.ObjectList.front()) return 0;
  const auto& first = *set.ObjectList.front();
  return HousingManager::GetFurnitureExp(first.tableid, first.lv, first.exp);
}

// ---- Opening ----

void FurnitureUpgradePopup::InitializePopup(const TableData::TableData_Furniture* furniture,
                                            Shared<ZKShare::Define::SHousingObj> user, int32_t lv) {
  // Missing input leaves the popup's earlier state untouched.
  if (!furniture || !user) return;
  // The piece's id is passed along with the owned sets when the materials are gathered. This must
  // come before the move into m_FurnitureInfo below, which empties `user`.
  m_liScrolFurniture = FurnitureUpgrade::Materials(
      HousingManager::Instance()->GetHousingObjectSetList(), user->housingobjid);
  m_TableInfo = furniture;
  m_FurnitureInfo = std::move(user);
  if (ItemInfoSlot* slot = m_ItemInfo.get()) {
    slot->InitItemBox(furniture, 1, lv);
    slot->SetEnableBackgroundButton(false);
  }
  // The choice starts from the piece's destination level and its present experience, with nothing
  // chosen yet. It reads m_FurnitureInfo because `user` has been moved from.
  m_choice =
      FurnitureUpgrade::Choice(FurnitureUpgrade::ClearInsertExperienceInfo(*furniture),
                               DefineHousing::GetDestLv(*m_FurnitureInfo, 0), m_FurnitureInfo->exp);
  RefreshText(0.5f);
  const int32_t rank = DefineHousing::GradeRank(furniture->Furniture_Grade);
  if (LocalizeString* name = m_furnitureName.get()) {
    name->SetLocaleKey(furniture->FurnitureName);
    name->SetColor(Helper_Color::GetColors("EquipGradeColors", rank));
    name->SetOutlineColor(Helper_Color::GetColors("EquipGradeOutlineColors", rank));
  }
  // The list is filled after m_choice is set, since each row asks it how many of its set are
  // chosen.
  InitializeScroll();
  RefreshGrade();
}

// Rebuilds the whole list; the rows get their contents through HandlerScrollContent, which OnEnter
// binds to the list. The empty text shows only when there are no materials.
void FurnitureUpgradePopup::InitializeScroll() {
  const auto count = static_cast<int32_t>(m_liScrolFurniture.size());
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) {
    list->Reset();
    list->TryListUpdate(count);
  }
  if (LocalizeString* empty = m_emptyText.get()) empty->object().set_active(count == 0);
}

// Fills one row from one material set. The id of the set's first piece is the key under which
// m_choice counts the chosen pieces, and HandlerSelectEquip and OnUpgrade rely on the same key.
void FurnitureUpgradePopup::HandlerScrollContent(int32_t index, UpgradeEquipSlot* slot) {
  if (!slot || index < 0 || index >= static_cast<int32_t>(m_liScrolFurniture.size())) return;
  const HousingObjSet& set = m_liScrolFurniture[static_cast<size_t>(index)];
  if (set.ObjectList.empty() || !set.ObjectList.front()) return;
  slot->InitializeSlot(index, *set.ObjectList.front(),
                       TableManager::Housing::Furniture::Find(set.tableId),
                       m_choice.ChosenOf(set.GetFirstId()), set.GetCount());
}

// ---- Choosing ----

void FurnitureUpgradePopup::HandlerSelectEquip(int32_t index, int32_t equipExp, int64_t) {
  if (!m_FurnitureInfo || index < 0 || index >= static_cast<int32_t>(m_liScrolFurniture.size()))
    return;
  // At the maximum, a further addition is refused with a toast. A negative experience passes this
  // test, so a chosen piece can still be taken back.
  if (equipExp >= 0 && m_choice.AtMax()) {
    UpgradeToast("ui_localize_equip_upgrade_max_already");
    return;
  }
  // The values before the change are kept for comparison: CoRefreshText needs the old level to
  // choose its animation.
  const int32_t level = m_choice.Level();
  const int32_t exp = m_choice.Exp();
  m_choice.SetExperience(m_liScrolFurniture[static_cast<size_t>(index)].GetFirstId(), 1, equipExp);
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) list->TryItemUpdate(index);
  if (m_choice.Exp() > exp || m_choice.Level() > level)
    PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
  RefreshGrade();
  // The earlier refresh is stopped first, so quick clicks do not leave two of them driving the
  // bar.
  m_refreshSequence.stop();
  m_refreshSequence.start(*this, CoRefreshText(level), "FurnitureUpgradePopup.Refresh");
}

void FurnitureUpgradePopup::OnFastSelect() {
  if (!m_FurnitureInfo || m_choice.AtMax()) return;
  // Running effects are cut off and the bar is refreshed over zero time for the old choice before
  // the new one is made.
  StopEffects();
  RefreshText(0);
  const int32_t level = m_choice.Level();
  m_choice.FastSelect(m_liScrolFurniture, WorthOf);
  RefreshGrade();
  // The automatic choice can change many sets at once, so the whole list is rebuilt, where a
  // single click updates just its own row.
  InitializeScroll();
  m_refreshSequence.stop();
  m_refreshSequence.start(*this, CoRefreshText(level), "FurnitureUpgradePopup.Refresh");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
}

// Redraws the comparison between the piece as it is and the piece as the choice would leave it:
// marks, effect texts and total upgrade time. It starts no animation, so it can be called after
// each change of m_choice.
void FurnitureUpgradePopup::RefreshGrade() {
  if (!m_FurnitureInfo || !m_TableInfo) return;
  const int32_t lv = m_FurnitureInfo->lv;
  // Marks with an index below the level are lit: level 2 lights marks 0 and 1.
  for (size_t i = 0; i < m_prevLv.size(); ++i)
    Utils::SafeActive(m_prevLv[i], static_cast<int32_t>(i) < lv);
  for (size_t i = 0; i < m_nextLv.size(); ++i)
    Utils::SafeActive(m_nextLv[i], static_cast<int32_t>(i) < m_choice.Level());
  const std::string& type = m_TableInfo->Furniture_EffectLevelType;
  if (m_prevInfo) m_prevInfo->SetCustomText(HousingManager::GetFurnitureEffectLocalize(lv, type));
  if (m_nextInfo)
    m_nextInfo->SetCustomText(HousingManager::GetFurnitureEffectLocalize(m_choice.Level(), type));
  // The time is the sum over each level gained. From level 2 to a chosen level 4 it adds the
  // minutes of levels 3 and 4; with no level gained it is 0.
  int64_t minutes = 0;
  for (int32_t l = lv + 1; l <= m_choice.Level(); ++l) minutes += HousingManager::GetUpgradeTime(l);
  // The product is made in 64 bits and capped at the int32 maximum, so the narrowing cast below
  // cannot overflow.
  const int64_t seconds = std::min<int64_t>(minutes * 60, std::numeric_limits<int32_t>::max());
  if (m_upgradeTime)
    m_upgradeTime->SetCustomText(
        TimeManager::Instance()->GetTimeLocalize(static_cast<int32_t>(seconds)));
}

// ---- Texts and the bar ----

void FurnitureUpgradePopup::RefreshText(float time) {
  m_sliderSequence.stop();
  // The bar moves on from where it stands now, so stopping an animation halfway causes no jump.
  const float from = m_ExperienceSlider ? m_ExperienceSlider->value() : 0.0f;
  float to = 1.0f;
  if (!m_choice.AtMax()) {
    // The table is indexed by the present level and gives the experience needed for the next one.
    // It is read only below the maximum. With 30 of 120 the text shows 30/120 and the bar goes to
    // 0.25.
    const int32_t needed = m_choice.Table()[static_cast<size_t>(m_choice.Level())];
    if (m_ExperienceText)
      m_ExperienceText->SetCustomText(std::to_string(m_choice.Exp()) + "<color=white>/" +
                                      std::to_string(needed) + "</color>");
    // A need of 0 counts as a full bar and avoids dividing by zero.
    to = needed > 0 ? static_cast<float>(m_choice.Exp()) / static_cast<float>(needed) : 1.0f;
  } else {
    if (m_ExperienceText) m_ExperienceText->SetCustomText("MAX");
    // At the maximum the caller's time is replaced, and the bar goes to its full value of 1.
    time = 0.5f;
  }
  m_sliderSequence.start(*this, CoSliderProgress(from, to, time), "FurnitureUpgradePopup.Slider");
}

engine::Sequence FurnitureUpgradePopup::CoSliderProgress(float from, float to, float time) {
  return SliderProgress::Run(m_ExperienceSlider, object().world().time(), from, to, time);
}

// Picks the bar's movement by comparing the present level with the one before the change. A rise
// first fills the bar to the end and then shows the new level's share; a fall restarts the bar
// from 0; an unchanged level moves it straight to the new share.
engine::Sequence FurnitureUpgradePopup::CoRefreshText(int32_t levelBefore) {
  const int32_t level = m_choice.Level();
  if (level > levelBefore) {
    if (m_levelUpParticle) {
      m_levelUpParticle->set_active(true);
      // Stopping the earlier hide timer keeps it from switching off the particle that was just
      // shown again.
      m_particleSequence.stop();
      m_particleSequence.start(*this, CoHideParticle(), "FurnitureUpgradePopup.LevelUp");
    }
    m_sliderSequence.stop();
    m_sliderSequence.start(
        *this,
        CoSliderProgress(m_ExperienceSlider ? m_ExperienceSlider->value() : 0.0f, 1.0f, 0.5f),
        "FurnitureUpgradePopup.Slider");
    // The wait is slightly longer than the 0.5 s fill, because RefreshText stops the slider
    // sequence and would otherwise cut the fill short.
    co_await engine::seconds(0.51f);
    RefreshText(0.25f);
  } else {
    // After a lost level the old fill belongs to another level's scale, so the bar climbs again
    // from 0.
    if (level < levelBefore && m_ExperienceSlider) m_ExperienceSlider->set_value(0);
    RefreshText(0.5f);
  }
}

engine::Sequence FurnitureUpgradePopup::CoHideParticle() {
  co_await engine::seconds(kParticleTime);
  Utils::SafeActive(m_levelUpParticle, false);
}

// Stops the refresh and the particle timer but not the slider sequence, which OnLeave stops
// itself. The particle is hidden here by hand because its stopped timer no longer does it.
void FurnitureUpgradePopup::StopEffects() {
  m_refreshSequence.stop();
  m_particleSequence.stop();
  Utils::SafeActive(m_levelUpParticle, false);
  if (ItemInfoSlot* slot = m_ItemInfo.get()) slot->transform().set_local_scale({1, 1, 1});
}

// ---- Confirming ----

void FurnitureUpgradePopup::OnUpgrade() {
  if (!m_FurnitureInfo || m_choice.Chosen().empty()) return;
  bool effect = false;
  // Each chosen key is matched to its material set to find the table row. One effect furniture
  // among them is enough to ask the player first.
  for (const auto& [key, count] : m_choice.Chosen()) {
    for (const HousingObjSet& set : m_liScrolFurniture) {
      if (set.GetFirstId() != key) continue;
      const auto* row = TableManager::Housing::Furniture::Find(set.tableId);
      effect = effect || (row && DefineHousing::IsEffectfurniture(*row));
    }
  }
  if (!effect) {
    Upgrade();
    return;
  }
  // The answer may come after the popup is gone, so the handler holds a reference that it checks
  // rather than a bare pointer.
  const engine::Ref<FurnitureUpgradePopup> self(this);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self](bool yes) {
        if (FurnitureUpgradePopup* popup = self.get(); popup && yes) popup->Upgrade();
      },
      true, false,
      {Localize::TextOrKey("ui_localize_alarm"),
       Localize::TextOrKey("ui_housing_furniture_upgarade_inclusion_effect")});
}

void FurnitureUpgradePopup::Upgrade() {
  HousingManager& housing = *HousingManager::Instance();
  // The choice counts pieces per set, while the request needs single ids, so the counts are
  // expanded against the owned pieces.
  std::vector<int32_t> fed = FurnitureUpgrade::FeedPieces(
      m_liScrolFurniture, m_choice.Chosen(), housing.GetHousingObjectList(),
      m_FurnitureInfo ? m_FurnitureInfo->housingobjid : 0);
  // The id text is built before `fed` is moved into the reply handler below.
  const std::string feed = ServerProtocol::BuildHousingObjFeedIds(fed);
  const engine::Ref<FurnitureUpgradePopup> self(this);
  housing.Send_HousingUpgradeStart(
      m_FurnitureInfo->housingobjid, feed,
      [self, fed = std::move(fed)](Shared<ZKShare::Define::SHousingObj> obj) mutable {
        // The fed pieces must leave storage even when the popup has closed before the reply, so
        // the handler then removes them itself.
        if (FurnitureUpgradePopup* popup = self.get())
          popup->CallbackReinforce(obj, std::move(fed));
        else
          HousingManager::Instance()->RemoveFedPieces(fed);
      });
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
}

void FurnitureUpgradePopup::CallbackReinforce(const Shared<ZKShare::Define::SHousingObj>& obj,
                                              std::vector<int32_t> fed) {
  // The game server consumed the fed pieces: they leave storage before the list is rebuilt.
  HousingManager::Instance()->RemoveFedPieces(fed);
  // Without a returned piece only the removal above takes place, and the popup stays as it was.
  if (!obj) return;
  const int32_t dest = DefineHousing::GetDestLv(*obj, 0);
  // An unchanged level means the feeding added experience only, so the popup reloads with the
  // returned piece, fresh materials and an empty choice. A different destination level means an
  // upgrade has started, and the popup closes with a toast.
  if (m_FurnitureInfo && m_FurnitureInfo->lv == dest) {
    InitializePopup(TableManager::Housing::Furniture::Find(obj->tableid), obj, dest);
    return;
  }
  UpgradeToast("toast_housing_furniture_upgrade_start");
  OnExit();
}

// ---- Lifecycle ----

void FurnitureUpgradePopup::OnEnter() {
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<FurnitureUpgradePopup>(this)](
                                int32_t index, UpgradeEquipSlot* slot) {
      if (FurnitureUpgradePopup* popup = self.get()) popup->HandlerScrollContent(index, slot);
    };
  }
  // Removing before adding keeps the handler registered once even if the popup is entered again
  // without having left; a double registration would apply each click twice.
  UpgradeEquipSlot::OnSelectItemEvent.remove(this, &FurnitureUpgradePopup::HandlerSelectEquip);
  UpgradeEquipSlot::OnSelectItemEvent.add(this, &FurnitureUpgradePopup::HandlerSelectEquip);
  if (engine::ui::Slider* slider = m_ExperienceSlider.get()) slider->set_value(0);
  if (ItemInfoSlot* slot = m_ItemInfo.get()) slot->transform().set_local_scale({1, 1, 1});
  if (engine::ui::Image* fade = m_fadeOutImage.get()) {
    fade->color = {1, 1, 1, 0};
    fade->object().set_active(false);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Undoes what OnEnter bound. The selection event belongs to the slot class rather than to this
// list, so a handler left on it would still be called for clicks after this popup has gone.
void FurnitureUpgradePopup::OnLeave() {
  m_sliderSequence.stop();
  StopEffects();
  if (engine::ui::Image* fade = m_fadeOutImage.get()) fade->object().set_active(true);
  if (ScrollContent_UpgradeEquipSlot* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  UpgradeEquipSlot::OnSelectItemEvent.remove(this, &FurnitureUpgradePopup::HandlerSelectEquip);
}

void FurnitureUpgradePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  HousingManager& housing = *HousingManager::Instance();
  // The manager is given the floor it already has, after the popup has closed.
  housing.ChangeFloorNotChecked(housing.GetFloor());
}

void FurnitureUpgradePopup::OnDelete() {
  m_liScrolFurniture.clear();
  m_choice = {};
}

// ---- Templates ----

namespace {

std::vector<engine::Ref<engine::SceneObject>> LevelMarks(engine::SceneObject& parent,
                                                         const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* row = PopupTemplates::Child(parent, name, pos, {400, 50});
  std::vector<engine::Ref<engine::SceneObject>> marks;
  // The marks stand 80 apart from -160, so mark 2 sits at the row's centre. They start hidden, and
  // RefreshGrade lights them by level.
  for (int32_t i = 0; i < FurnitureUpgradePopup::kLevelMarks; ++i) {
    engine::SceneObject* mark = PopupTemplates::Child(*row, ("Mark" + std::to_string(i)).c_str(),
                                                      {-160.0f + 80.0f * i, 0}, {50, 50});
    mark->add_component<engine::ui::Image>();
    mark->set_active(false);
    marks.emplace_back(mark);
  }
  return marks;
}

// The popup 1000 x 1500: the piece's slot and name on top, the current and previewed marks with
// their effect texts and the time, the experience text and bar, the material list with its empty
// text, the automatic-choice and upgrade buttons, and the close button.
void BuildFurnitureUpgradePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<FurnitureUpgradePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_ItemInfo = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemInfo");
  engine::ui::rect_of(popup->m_ItemInfo->object()).anchored_position = {-350, 600};
  engine::SceneObject* fade = Child(*frame, "Fade", {-350, 600}, {140, 140});
  popup->m_fadeOutImage = fade->add_component<engine::ui::Image>();
  fade->set_active(false);
  popup->m_furnitureName = Label(*frame, "Name", {50, 650}, {600, 50});
  popup->m_prevLv = LevelMarks(*frame, "PrevLv", {-250, 450});
  popup->m_nextLv = LevelMarks(*frame, "NextLv", {250, 450});
  popup->m_prevInfo = Label(*frame, "PrevInfo", {-250, 380}, {420, 80});
  popup->m_nextInfo = Label(*frame, "NextInfo", {250, 380}, {420, 80});
  popup->m_upgradeTime = Label(*frame, "UpgradeTime", {0, 280}, {600, 50});
  popup->m_ExperienceText = Label(*frame, "Exp", {0, 180}, {500, 40});
  engine::SceneObject* sliderObj = Child(*frame, "ExpSlider", {0, 130}, {800, 30});
  sliderObj->add_component<engine::ui::Image>();
  popup->m_ExperienceSlider = sliderObj->add_component<engine::ui::Slider>();
  // The particle starts hidden; CoRefreshText shows it on a level rise and CoHideParticle puts it
  // away.
  engine::SceneObject* levelUp = Child(*frame, "LevelUpParticle", {0, 200}, {200, 100});
  levelUp->set_active(false);
  popup->m_levelUpParticle = levelUp;
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_UpgradeEquipSlot>(
      *frame, "Materials", {0, -300}, {940, 560}, kFurnitureFeedRow, 5);
  popup->m_emptyText = Label(*frame, "Empty", {0, -300}, {800, 80});
  popup->m_emptyText->SetLocaleKey("ui_localize_equip_upgrade_material_empty");
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "FastSelect", {-200, -680}, &label)
      ->on_click.add(popup, &FurnitureUpgradePopup::OnFastSelect);
  PopupTemplates::ButtonWithLabel(*frame, "Upgrade", {200, -680}, &label)
      ->on_click.add(popup, &FurnitureUpgradePopup::OnUpgrade);
  // The button goes through the popup's own OnExit, so closing by hand also plays the back sound
  // and passes the floor on.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {430, 700}, &label)
      ->on_click.add(popup, &FurnitureUpgradePopup::OnExit);
}

// "object {id}": the owned piece at its destination level; nothing for a piece not owned.
void OpenUpgradeFromRequest(const std::string&, const std::string& args) {
  constexpr std::string_view kObject = "object ";
  if (!args.starts_with(kObject)) return;
  // "object 42" leaves "42" to parse. Text that is no number ends the request without opening
  // anything.
  const std::optional<int32_t> id = engine::parse_int32(args.substr(kObject.size()));
  if (!id) return;
  auto obj = HousingManager::Instance()->FindHousingObj(*id);
  if (!obj) return;
  const auto* row = TableManager::Housing::Furniture::Find(obj->tableid);
  if (!row) return;
  // The popup is shown before it is filled, and only once the piece and its row are found, so a
  // failed request leaves no empty window.
  if (FurnitureUpgradePopup* popup = ShowUpgradePopup()) popup->InitializePopup(row, obj, obj->lv);
}

}  // namespace

// Makes the popup usable: the row and window templates, the window class, and the handler that
// opens it from a text request.
void FurnitureUpgradePopup::Register() {
  engine::TemplateRegistry::add(kFurnitureFeedRow, UpgradeEquipSlot::BuildRow);
  engine::TemplateRegistry::add("UI/Popup/FurnitureUpgradePopup", BuildFurnitureUpgradePopup);
  GuiManager::RegisterWindow<FurnitureUpgradePopup>();
  InfoPopups::Handle("FurnitureUpgradePopup", OpenUpgradeFromRequest);
}
