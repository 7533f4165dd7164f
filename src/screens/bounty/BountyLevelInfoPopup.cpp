/*
 * Fills the bounty level window from one read of the player's level. InitPopup passes that level
 * to the title, the current text and the requirement groups, and level + 1 to the next text; the
 * groups also read the manager's clear counts. BuildLevelInfoPopup creates the widgets and stores
 * them in the popup's refs, which the setters check for null before writing. Past the last level
 * the two groups no longer come from the table but show full bars and MAX.
 */
#include "screens/bounty/BountyLevelInfoPopup.h"

#include <string>

#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "screens/bounty/BountyScreenAccess.h"
#include "tables/registry/Dungeon.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using BountyScreens::SetShown;

// White while clears are still lacking, green from the moment the count reaches the quantity.
constexpr engine::Color kShortColor{1, 1, 1, 1};
constexpr engine::Color kReachedColor{0, 1, 0, 1};

// Points at the popup's own ref fields, so BuildGroup can fill either the solo or the team set
// with the same code. The pointers serve the build call and are not kept.
struct Group {
  engine::Ref<engine::SceneObject>* parent;
  engine::Ref<engine::ui::Slider>* slider;
  engine::Ref<LocalizeString>* require;
  engine::Ref<LocalizeString>* count;
};

// One kind's group 800 x 200 under `frame`: the requirement, the bar and its count.
void BuildGroup(engine::SceneObject& frame, const char* name, float y, const Group& g) {
  using PopupTemplates::Child;
  engine::SceneObject* parent = Child(frame, name, {0, y}, {800, 200});
  *g.parent = parent;
  *g.require = PopupTemplates::Label(*parent, "Require", {0, 60}, {780, 60});
  engine::SceneObject* bar = Child(*parent, "Bar", {0, -20}, {700, 40});
  bar->add_component<engine::ui::Image>();
  *g.slider = bar->add_component<engine::ui::Slider>();
  *g.count = PopupTemplates::Label(*bar, "Count", {0, 0}, {300, 40});
}

// The popup 900 x 1100: title, the current and next level's texts, the solo and team groups, the
// close button.
void BuildLevelInfoPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<BountyLevelInfoPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1100});
  frame->add_component<engine::ui::Image>();
  popup->m_titleText = Label(*frame, "Title", {0, 480}, {700, 60});
  popup->m_currentLevelText = Label(*frame, "Current", {0, 340}, {800, 160});
  popup->m_nextLevelText = Label(*frame, "Next", {0, 160}, {800, 160});
  BuildGroup(*frame, "Solo", -80,
             {&popup->m_soloSliderParent, &popup->m_soloBountySlider, &popup->m_soloRequireText,
              &popup->m_soloBountyText});
  BuildGroup(*frame, "Team", -320,
             {&popup->m_raidSliderParent, &popup->m_raidBountySlider, &popup->m_raidRequireText,
              &popup->m_raidBountyText});
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 500}, &label);
  close->on_click.add(popup, &BountyLevelInfoPopup::OnExit);
}

// A kind's group below the last level: hidden without a requirement, else its bar, requirement
// and count.
void SetGroup(engine::SceneObject* parent, engine::ui::Slider& slider, LocalizeString& require,
              LocalizeString& countText, const std::string& condition, int32_t level,
              int32_t quantity, int32_t count) {
  // No condition text means that kind asks for nothing at this level, so the whole group goes.
  // Line by line the rest is skipped, and its old texts stay unseen under the hidden parent.
  if (condition.empty()) {
    if (parent) parent->set_active(false);
    return;
  }
  // Switched on again because an earlier level shown by the same window may have hidden the group.
  if (parent) parent->set_active(true);
  slider.set_value(BountyLevelInfoPopup::Progress(count, quantity));
  // Filled in two stages: the level completes the condition into a locale key, then the quantity
  // becomes that text's parameter. A condition "cond_{0}" at level 3 would give the key "cond_3".
  require.SetLocaleKey(engine::format(condition, level), {std::to_string(quantity)});
  countText.SetCustomText(engine::format("{0}/{1}", count, quantity));
  // Reaching the quantity exactly counts as done: 4/5 is white, 5/5 and 6/5 are green.
  countText.SetColor(count < quantity ? kShortColor : kReachedColor);
}

}  // namespace

// The ratio is not capped: 3 clears of 10 give 0.3 and 12 of 10 give 1.2. The early return also
// keeps the division away from zero.
float BountyLevelInfoPopup::Progress(int32_t count, int32_t quantity) {
  if (quantity <= 0) return 1.0f;
  return static_cast<float>(count) / static_cast<float>(quantity);
}

void BountyLevelInfoPopup::InitPopup(BountyType) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  const int32_t level = BountyScreens::Bounty().GetBountyLevel();
  SetTitle(level);
  // The row of the current level holds both its own description and what the step up costs, so the
  // requirements take `level` while the next text needs the following row.
  SetCurrentText(level);
  SetNextText(level + 1);
  SetLevelupRequireData(level);
}

void BountyLevelInfoPopup::SetTitle(int32_t bountyLevel) {
  LocalizeString* title = m_titleText.get();
  if (!title) return;
  title->SetCustomText("");
  title->SetCustomText(
      engine::format("{0} Lv.{1}", Localize::TextOrKey("ui_localize_bounty_name"), bountyLevel));
}

void BountyLevelInfoPopup::SetCurrentText(int32_t bountyLevel) {
  const TableData::TableData_Bountylv* row = TableManager::Bounty::BountyLevel::Find(bountyLevel);
  if (LocalizeString* text = m_currentLevelText.get())
    text->SetLocaleKey(row ? row->Lvup_Desc : "");
}

// A level without a table row is taken as lying past the last one and gets the maximum level text
// instead of a description.
void BountyLevelInfoPopup::SetNextText(int32_t bountyLevel) {
  LocalizeString* text = m_nextLevelText.get();
  if (!text) return;
  text->SetCustomText("");
  const TableData::TableData_Bountylv* row = TableManager::Bounty::BountyLevel::Find(bountyLevel);
  text->SetLocaleKey(row ? row->Lvup_Desc : kMaxLevelKey);
}

void BountyLevelInfoPopup::SetLevelupRequireData(int32_t bountyLevel) {
  engine::ui::Slider* solo = m_soloBountySlider.get();
  engine::ui::Slider* raid = m_raidBountySlider.get();
  LocalizeString* soloCount = m_soloBountyText.get();
  LocalizeString* raidCount = m_raidBountyText.get();
  // These four are used unchecked below. The two requirement texts are checked later, since the
  // maximum level branch can do without them.
  if (!solo || !raid || !soloCount || !raidCount) return;
  LocalizeString* soloRequire = m_soloRequireText.get();
  LocalizeString* raidRequire = m_raidRequireText.get();
  if (bountyLevel >= DefineBounty::BOUNTY_MAX_LEVEL) {
    for (engine::ui::Slider* bar : {solo, raid}) bar->set_value(1.0f);
    for (LocalizeString* require : {soloRequire, raidRequire})
      if (require) require->SetCustomText("");
    for (LocalizeString* count : {soloCount, raidCount}) count->SetCustomText("MAX");
    return;
  }
  const TableData::TableData_Bountylv* row = TableManager::Bounty::BountyLevel::Find(bountyLevel);
  // Without a row the groups keep whatever they showed before.
  if (!row || !soloRequire || !raidRequire) return;
  const DefineBounty::BountyUserData& user = BountyScreens::Bounty().m_bountyUserData;
  SetGroup(m_soloSliderParent.get(), *solo, *soloRequire, *soloCount, row->Lvup_SoloCond,
           bountyLevel, row->Lvup_SoloQty, user.soloClearCount);
  SetGroup(m_raidSliderParent.get(), *raid, *raidRequire, *raidCount, row->Lvup_TeamCond,
           bountyLevel, row->Lvup_TeamQty, user.raidClearCount);
}

void BountyLevelInfoPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Run from BountyPopup::Register together with the other bounty popups; the menu's level button
// shows this window by its class.
void BountyLevelInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/BountyLevelInfoPopup", BuildLevelInfoPopup);
  GuiManager::RegisterWindow<BountyLevelInfoPopup>();
}
