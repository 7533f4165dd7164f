/*
 * Runs the training window: it shows the bonuses and the costs of the next step, sends that step
 * and plays its result. OnClick_Trainning checks the costs and sends the request; the reply starts
 * a chain of PlayTrainning, OnTrainningAnimationFinished and OnTrainedMarkerFinished, and the last
 * of these redraws the popup. The level is kept by the arena manager, and the popup derives the
 * round and the row from it whenever it needs them. playingAnimation spans the chain and blocks
 * both another step and closing. The builders at the end create one line and one marker per
 * training row.
 */
#include "screens/arena/ArenaTrainningPopup.h"

#include <string>
#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "content/arena/ArenaManager.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "screens/arena/WorldArenaPopup.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- ArenaTrainningPopup ----------------------------------------------------------------------

int32_t ArenaTrainningPopup::TrainingLv() const {
  return ArenaManager::Instance()->GetTrainingLevel();
}
int32_t ArenaTrainningPopup::Groupindex() const {
  // The single training level is split in two: this part is compared with RotationMax, while
  // Indivindex picks the row that the next step raises.
  return ArenaManager::GetTraningGroupLevel(TrainingLv());
}
int32_t ArenaTrainningPopup::Indivindex() const {
  return ArenaManager::GetTraningIndivLevel(TrainingLv());
}

bool ArenaTrainningPopup::IsMaxTrainning() const {
  // The same bound as for the button in InitializePopup: if RotationMax were 10, group 9 could
  // still train and group 10 could not.
  return Groupindex() >= ArenaTrainning::RotationMax();
}

void ArenaTrainningPopup::OnEnter() {
  // If an earlier chain was cut short, a flag left set would make OnClick_Trainning and OnExit
  // refuse from the start.
  playingAnimation = false;
  if (StartTrainningAnimation* scene = m_Animation.get()) scene->object().set_active(false);
}

// Redraws the whole popup from the manager's level, so it also serves as the refresh after a
// finished step. It sends nothing.
void ArenaTrainningPopup::InitializePopup() {
  const int32_t group = Groupindex();
  const int32_t indiv = Indivindex();
  if (ArenaTrainningProcess* process = m_ArenaTrainningProcess.get())
    process->InitializeProcess(group, indiv);
  for (size_t k = 0; k < m_liStatusView.size(); ++k) {
    // k is both the place in the list and the training row, which holds because the template adds
    // the lines in row order.
    if (TrainningStatusInfomation* line = m_liStatusView[k].get())
      line->InitializeInfomation(static_cast<int32_t>(k), group, indiv);
  }
  // The lookup can yield null. The name then keeps its text, while the icon is handed the null and
  // deals with it itself.
  const TableData::TableData_Trainingroom* next = ArenaTrainning::Row(indiv);
  if (LocalizeString* name = m_MainStatusName.get(); name && next)
    name->SetCustomText(ArenaTrainning::RowName(*next));
  if (TrainningStatusEntity* icon = m_MainStatusIcon.get()) icon->InitializeEntity(next);
  if (engine::ui::Button* button = m_TrainningBtn.get())
    button->interactable = group < ArenaTrainning::RotationMax();
  if (CurrencyTopWindow* bar = m_CurrencyTopWindow.get()) {
    bar->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GOLD),
                        TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::WORLDCOIN)});
  }
}

void ArenaTrainningPopup::OnClick_Trainning() {
  if (IsMaxTrainning() || playingAnimation) return;
  // Taken before the request, because the manager's level may have moved on to the next row by the
  // time the reply runs.
  const int32_t trained = Indivindex();
  const RewardList costs =
      TableManager::WorldArena::GetTrainingReward(Groupindex(), trained).value_or(RewardList{});
  for (const auto& cost : costs) {
    // The costs are checked before anything is sent, and a single one that is not covered ends the
    // click with a message.
    if (!Helper_Currency::IsVaildCurrency(cost.Currency.CurrencyType, cost.Currency.Amount)) {
      GuiManager::Instance()->ShowToastMessage("ui_localize_not_enought_materials", 1.0f);
      return;
    }
  }
  ArenaManager::Instance()->Send_TrainingWorldArena(
      [self = engine::Ref<ArenaTrainningPopup>(this), trained] {
        if (ArenaTrainningPopup* popup = self.get()) popup->PlayTrainning(trained);
      });
}

void ArenaTrainningPopup::PlayTrainning(int32_t trainedRow) {
  // From here until OnTrainedMarkerFinished, clicks on training and on close are ignored.
  playingAnimation = true;
  auto finished = [self = engine::Ref<ArenaTrainningPopup>(this)] {
    if (ArenaTrainningPopup* popup = self.get()) popup->OnTrainningAnimationFinished();
  };
  // The scene gets a number counted from 1: row 0 is passed as 1, row 4 as 5. Without a scene the
  // next stage is called directly; if it were skipped, playingAnimation would stay set and the
  // popup could not be closed.
  if (StartTrainningAnimation* scene = m_Animation.get())
    scene->InitializeAnimation(trainedRow + 1, std::move(finished));
  else
    finished();
}

void ArenaTrainningPopup::OnTrainningAnimationFinished() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Dice_Btn);
  // The process still shows the level before the step: its current marker is the row trained.
  ArenaTrainningProcess* process = m_ArenaTrainningProcess.get();
  TrainningStatusEntity* marker = process ? process->GetCurrentEntity() : nullptr;
  auto next = [self = engine::Ref<ArenaTrainningPopup>(this)] {
    if (ArenaTrainningPopup* popup = self.get()) popup->OnTrainedMarkerFinished();
  };
  // The chain must go on without a marker too, since the next stage is what clears
  // playingAnimation.
  if (marker)
    marker->StartParticle(std::move(next));
  else
    next();
}

void ArenaTrainningPopup::OnTrainedMarkerFinished() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
  playingAnimation = false;
  // Relies on the manager's level having advanced with the reply: one row back from the current
  // index is then the line just trained. InitializePopup follows and brings the lines and the
  // process up to the new level.
  if (TrainningStatusInfomation* line = GetBeforeInfomation()) line->StartParticle();
  InitializePopup();
}

TrainningStatusInfomation* ArenaTrainningPopup::GetBeforeInfomation() {
  // Without training rows there is no line before the next one.
  const int32_t rows = ArenaTrainning::RowCount();
  if (rows <= 0) return nullptr;
  const int32_t indiv = Indivindex();
  // The row trained last is one behind the next one, and index 0 wraps to the end of the round
  // before. With 6 rows, 0 gives 5 and 3 gives 2.
  const int32_t position = indiv == 0 ? rows - 1 : indiv - 1;
  // The lines were created when the window was built, so the position is checked against that list
  // and not just against the table's row count.
  if (position < 0 || static_cast<size_t>(position) >= m_liStatusView.size()) return nullptr;
  return m_liStatusView[static_cast<size_t>(position)].get();
}

void ArenaTrainningPopup::OnClick_Help() {
  const auto* help = TableManager::FindContentHelp(ContentType::Training);
  if (!help) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, {}, {}, {});
}

void ArenaTrainningPopup::OnExit() {
  // Closing is refused during a step, so that the chain can reach its final redraw.
  if (playingAnimation) return;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiManager* gui = GuiManager::Instance();
  // Training spends currency, so if the world arena window is open, its currency bar is refreshed
  // on the way back.
  if (!gui->IsShowExistGUI<WorldArenaPopup>()) return;
  if (auto* world = gui->Find<WorldArenaPopup>()) world->RefreshTopCurrencyWindow();
}

// ---- The template -----------------------------------------------------------------------------

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// The number of material slots is fixed here and does not follow the costs of a step. The slots
// stand at x -250, 0 and 250, so a fourth would land at 500, outside the frame's half width.
constexpr int32_t kTrainningMaterialCount = 3;

AtlasImage* TrainningImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  // Icons and arrows made here take no presses, so they cannot cover a button or a tooltip area.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// A screen effect of one second, hidden.
ParticleBase* TrainningEffect(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = Child(parent, name, {0, 0}, {0, 0});
  auto* effect = o->add_component<ParticleBase>();
  // The same second is set on the wrapper and on its particle child below; change the two
  // together.
  effect->Duration = 1.0f;
  engine::create_object("Main", o)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  o->set_active(false);
  return effect;
}

// A row icon with its selection frame and its effect.
TrainningStatusEntity* TrainningIcon(engine::SceneObject& parent, const char* name,
                                     engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {100, 100});
  auto* entity = o->add_component<TrainningStatusEntity>();
  engine::SceneObject* selected = Child(*o, "Selected", {0, 0}, {110, 110});
  selected->add_component<engine::ui::Image>()->raycast_target = false;
  selected->set_active(false);
  entity->m_Selected = selected;
  entity->m_Icon = TrainningImage(*o, "Icon", {0, 0}, {90, 90});
  entity->m_Effect = TrainningEffect(*o, "Effect");
  return entity;
}

// Line k: the row's name, its bonus now, the arrow and the bonus after the next step.
TrainningStatusInfomation* TrainningLine(engine::SceneObject& parent, int32_t k) {
  const std::string name = "Line" + std::to_string(k);
  // Lines run downwards in steps of 70 from y 300: row 0 is at 300, row 1 at 230 and row 4 at 20.
  engine::SceneObject* o =
      Child(parent, name.c_str(), {0, 300.0f - 70.0f * static_cast<float>(k)}, {800, 60});
  auto* line = o->add_component<TrainningStatusInfomation>();
  line->m_StatusName = Label(*o, "Name", {-250, 0}, {300, 60});
  line->m_BeforeValue = Label(*o, "Before", {50, 0}, {160, 60});
  line->m_Arrow = TrainningImage(*o, "Arrow", {160, 0}, {40, 40});
  line->m_AfterValue = Label(*o, "After", {280, 0}, {160, 60});
  line->m_Particle = TrainningEffect(*o, "Particle");
  return line;
}

ArenaTrainningProcess* TrainningProgress(engine::SceneObject& parent, int32_t rows) {
  engine::SceneObject* o = Child(parent, "Process", {0, -380}, {900, 300});
  auto* process = o->add_component<ArenaTrainningProcess>();
  process->m_TrainningCount = Label(*o, "Count", {0, 120}, {300, 60});
  process->m_MaxMaterialNotice = Label(*o, "MaxNotice", {0, -100}, {800, 60});
  // The notice lies at the same height as the material slots, so it starts hidden and leaves that
  // place to them.
  process->m_MaxMaterialNotice->object().set_active(false);
  for (int32_t k = 0; k < rows; ++k) {
    const std::string name = "Marker" + std::to_string(k);
    // Markers stand 100 apart from x -350, so row 0 is at -350 and row 7 at 350. The arrow's
    // offset of 50 puts it midway to the next marker.
    const float x = -350.0f + 100.0f * static_cast<float>(k);
    ArenaTrainningProcess::TrainningStatus marker;
    marker.parent = TrainningIcon(*o, name.c_str(), {x, 30});
    marker.arrow = TrainningImage(marker.parent->object(), "Arrow", {50, 0}, {30, 30});
    process->m_liStatus.push_back(marker);
  }
  for (int32_t k = 0; k < kTrainningMaterialCount; ++k) {
    const std::string name = "Material" + std::to_string(k);
    engine::SceneObject* m =
        Child(*o, name.c_str(), {-250.0f + 250.0f * static_cast<float>(k), -100}, {240, 60});
    ArenaTrainningProcess::TrainningMaterials material;
    material.parent = m;
    material.currencyIcon = TrainningImage(*m, "Icon", {-90, 0}, {50, 50});
    material.currencyAmount = Label(*m, "Amount", {30, 0}, {180, 60});
    material.desc = m->add_component<TooltipData_Desc>();
    process->m_liMaterials.push_back(material);
  }
  return process;
}

StartTrainningAnimation* TrainningScene(engine::SceneObject& parent) {
  engine::SceneObject* o = Child(parent, "Scene", {0, 0}, {1000, 1400});
  o->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.8f};
  auto* scene = o->add_component<StartTrainningAnimation>();
  scene->m_Character =
      Child(*o, "Character", {-250, 0}, {300, 400})->add_component<engine::anim::UiSkeleton>();
  scene->m_Enemy =
      Child(*o, "Enemy", {250, 0}, {300, 400})->add_component<engine::anim::UiSkeleton>();
  scene->m_HitEffect = TrainningEffect(*o, "HitEffect");
  scene->m_Slider = Child(*o, "Bar", {0, -300}, {700, 30})->add_component<engine::ui::Slider>();
  scene->m_TrainningText = Label(*o, "Text", {0, -380}, {700, 60});
  // The scene fills the frame, so it starts hidden; otherwise it would lie over the lines and
  // buttons.
  o->set_active(false);
  return scene;
}

void BuildTrainningPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ArenaTrainningPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {900, 80});
  popup->m_CurrencyTopWindow = top->add_component<CurrencyTopWindow>();
  popup->m_CurrencyTopWindow->m_Parent = top;
  popup->m_MainStatusIcon = TrainningIcon(*frame, "MainStatus", {-300, 560});
  popup->m_MainStatusName = Label(*frame, "MainStatusName", {50, 560}, {500, 80});
  // One line and one marker per training row.
  const int32_t rows = ArenaTrainning::RowCount();
  engine::SceneObject* lines = Child(*frame, "Lines", {0, 100}, {900, 700});
  for (int32_t k = 0; k < rows; ++k) popup->m_liStatusView.emplace_back(TrainningLine(*lines, k));
  popup->m_ArenaTrainningProcess = TrainningProgress(*frame, rows);
  LocalizeString* label = nullptr;
  engine::ui::Button* train = PopupTemplates::ButtonWithLabel(*frame, "Train", {0, -620}, &label);
  label->SetLocaleKey("ui_localize_training");
  train->on_click.add(popup, &ArenaTrainningPopup::OnClick_Trainning);
  popup->m_TrainningBtn = train;
  PopupTemplates::ButtonWithLabel(*frame, "Help", {-440, 640}, &label)
      ->on_click.add(popup, &ArenaTrainningPopup::OnClick_Help);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 640}, &label)
      ->on_click.add(popup, &ArenaTrainningPopup::OnExit);
  popup->m_Animation = TrainningScene(*frame);
}

}  // namespace

void ArenaTrainningPopup::Register() {
  CurrencyTopEntity::Register();
  engine::TemplateRegistry::add("UI/Popup/ArenaTrainningPopup", BuildTrainningPopup);
  // The method is bound under a string, so renaming it in C++ leaves the registered name as it was
  // until the string is changed too.
  GuiManager::RegisterWindow<ArenaTrainningPopup>().method("InitializePopup",
                                                           &ArenaTrainningPopup::InitializePopup);
}
