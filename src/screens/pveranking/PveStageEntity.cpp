/*
 * Fills the ranked PvE stage cards and the league emblem from server records, table rows and
 * PveRankingManager, and registers the templates both are built from. InitializeEntity picks the
 * record of the chosen difficulty, derives the level to show from it and keeps the matching
 * challenge row. OnClick_This later starts the battle from that kept row, so the card must be
 * initialized before a tap can do more than show the toast. The small static helpers hold the
 * rules for level, bonus text, top-three place and formation size, apart from any widget.
 */
#include "screens/pveranking/PveStageEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "model/DefineSpriteAtlas.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr int32_t kPveStageStars = 3;

}  // namespace

// ---- PveStageEntity ----

int32_t PveStageEntity::CardLevel(int32_t lastedgrade, int32_t highest) {
  const int32_t level = std::min(lastedgrade, highest);
  return level < 2 ? 1 : level;
}

// "0.375" becomes 37.5 and reads "38%", while "0.125" becomes 12.5 and reads "12%", since halves
// go to the even neighbour.
std::optional<std::string> PveStageEntity::BonusText(std::string_view rate) {
  const std::optional<float> value = engine::parse_float(rate);
  if (!value) return std::nullopt;
  // Single precision, rounded to the nearest integer with halves to the even one.
  const float percent = std::nearbyint(*value * 100.0f);
  return engine::format("{0}%", static_cast<int64_t>(percent));
}

std::optional<int32_t> PveStageEntity::Top3Position(const std::vector<int32_t>& top3,
                                                    int32_t score) {
  // Without this test a stage with no score would match a 0 in the top-three list and get a mark.
  if (score == 0) return std::nullopt;
  const size_t shown = std::min<size_t>(top3.size(), 3);
  // Equal scores share the earlier place: with 500, 300, 300 a score of 300 gives position 1.
  // Entries past the third are ignored.
  for (size_t i = 0; i < shown; ++i)
    if (top3[i] == score) return static_cast<int32_t>(i);
  return std::nullopt;
}

int32_t PveStageEntity::FormationSize(std::string_view formation) {
  return static_cast<int32_t>(engine::split(formation, ',').size());
}

// The difficulty is the index into the stage's list. The stored entry can itself be null, so
// callers must test the result even when the index is in range.
const ZKShare::Define::SPveStage::SData* PveStageEntity::Entry() const {
  if (!m_stageData || !m_stageData->difficultys || m_difficulty < 0 ||
      static_cast<size_t>(m_difficulty) >= m_stageData->difficultys->size())
    return nullptr;
  return (*m_stageData->difficultys)[static_cast<size_t>(m_difficulty)].get();
}

void PveStageEntity::InitializeEntity(Shared<ZKShare::Define::SPveStage> stage, int32_t number,
                                      int32_t difficulty) {
  m_stageData = std::move(stage);
  // List positions start at 0 but challenge numbers at 1. The challenge id, the bonus day and the
  // battle's challenge number all use this 1-based value.
  m_number = number + 1;
  m_difficulty = difficulty;
  if (!m_stageData) return;
  PveRankingManager& pve = *PveRankingManager::Instance();
  const int32_t challenge = pve.GetChallengeId(m_number);
  const ZKShare::Define::SPveStage::SData* entry = Entry();
  // A missing record counts as grade 0, and further down as score 0: the card then shows level 1,
  // no lit star and no top-three mark.
  const int32_t reached = entry ? entry->lastedgrade : 0;
  const int32_t highest = TableManager::PVE_Ranking::Challenge::FindMaxChallengeLv(challenge);
  m_challengeTableData =
      TableManager::PVE_Ranking::Challenge::Find(challenge, CardLevel(reached, highest));
  // Without a row the widgets below keep their earlier state, and the null row also makes
  // OnClick_This stop before the battle.
  if (!m_challengeTableData) return;
  const TableData::TableData_Pvechallenge& row = *m_challengeTableData;
  if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(row.Challenge_Name);
  if (LocalizeString* vs = m_vsText.get())
    vs->SetCustomText(engine::format(kVersusFormat, FormationSize(row.Ally_Formation),
                                     FormationSize(row.Enemy_Formation)));
  const int32_t score = entry ? entry->score : 0;
  if (LocalizeString* text = m_scoreText.get())
    text->SetCustomText(engine::format(kScoreFormat, score));

  engine::SceneObject* bonus = m_bonusParent.get();
  LocalizeString* bonusText = m_bonusText.get();
  const bool bonusDay = pve.GetBonusDay() == m_number;
  if (bonus) bonus->set_active(bonusDay);
  if (bonusText) {
    // The label is a sibling of the bonus picture in the template, not its child, so it has to be
    // switched on its own.
    bonusText->object().set_active(bonusDay);
    if (bonusDay) {
      // A missing setting or one that is no number leaves the label's text as it was.
      const std::optional<std::string> rate = TableManager::Config::Find("PveRank.BonusPtRate");
      if (const std::optional<std::string> text = rate ? BonusText(*rate) : std::nullopt)
        bonusText->SetCustomText(*text);
    }
  }

  // The grade stands one above the number of cleared levels, so highest + 1 means that all are
  // cleared.
  if (AtlasImage* grade = m_gradeIcon.get()) grade->object().set_active(reached == highest + 1);
  for (size_t i = 0; i < m_clearMarkers.size(); ++i) {
    AtlasImage* star = m_clearMarkers[i].get();
    if (!star) continue;
    // Grade 3 lights stars 0 and 1, and grade 4 lights star 2 as well. The comparison is signed,
    // so grade 0 gives -1 and lights none instead of wrapping round.
    const bool lit = static_cast<int32_t>(i) < reached - 1;
    star->SetImage(AtlasType::UIPVERANK, DefineSpriteAtlas::PVECHECK[lit ? 1 : 0]);
  }
  if (AtlasImage* frame = m_frame.get()) Utils::SetPveFrame(frame, m_difficulty);
  if (AtlasImage* top3 = m_top3Icon.get()) {
    const std::optional<int32_t> position = Top3Position(pve.GetTop3Score(), score);
    top3->object().set_active(position.has_value());
    if (position) Utils::SetPveTop3(top3, *position);
  }
}

void PveStageEntity::OnClick_This() {
  PveRankingManager& pve = *PveRankingManager::Instance();
  // Tries are checked before the row, so the toast appears even on a card that has no challenge.
  if (pve.GetLeftTryCount() < 1) {
    GuiManager::Instance()->ShowToastMessage(kNoTries, 1.0f);
    return;
  }
  if (!m_challengeTableData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  // Recorded before the scene change, together with the fight it belongs to. The id and level
  // passed next come from the row the card displays, so the fight matches what the player saw.
  pve.m_battleChallengeNumber = m_number;
  BattleStageManager::Instance()->GoToBattleSceneForPVE(
      m_challengeTableData->Challenge_ID, m_challengeTableData->Challenge_Lv, m_difficulty);
}

// ---- PveRankEmblemSlot ----

void PveRankEmblemSlot::InitSlot() {
  const PveRankingManager& pve = *PveRankingManager::Instance();
  m_noblity = pve.GetNoblityTableData();
  if (!m_noblity) return;
  const auto [low, high] = pve.GetNoblityLv();
  if (LocalizeString* level = m_level.get())
    level->SetCustomText(engine::format("Lv.{0} ~ {1}", low, high));
  // The row's text is lowered to form the key: a Noblity of "ABC" looks up
  // "ui_localize_pveranking_abc".
  if (LocalizeString* name = m_noblityText.get())
    name->SetLocaleKey("ui_localize_pveranking_" + engine::to_lower_ascii(m_noblity->Noblity));
  if (AtlasImage* emblem = m_emblem.get()) {
    // The cast turns a negative index into a huge one, so the single upper-bound test below
    // rejects both ends and the old picture stays.
    const auto index = static_cast<size_t>(PveRankingManager::GetNoblityIndex(m_noblity->Noblity));
    if (index < DefineSpriteAtlas::PVEEMBLEM.size()) {
      emblem->SetImage(AtlasType::UIICON, DefineSpriteAtlas::PVEEMBLEM[index]);
      // Comes after SetImage, because the native size is that of the picture just set.
      emblem->SetNativeSize();
    }
  }
}

// ---- Templates ----

void PveRankingTemplates::Register() {
  using PopupTemplates::Child;
  engine::TemplateRegistry::add("UI/Slot/PveStageEntity", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {300, 500};
    auto* card = root.add_component<PveStageEntity>();
    root.add_component<engine::ui::Image>();
    card->m_frame = root.add_component<AtlasImage>();
    // The root's image keeps its raycasts so that the whole card can be tapped; the pictures added
    // below turn theirs off and do not block it.
    root.add_component<engine::ui::Button>()->on_click.add(card, &PveStageEntity::OnClick_This);
    card->m_titleText = PopupTemplates::Label(root, "Title", {0, 200}, {280, 60});
    card->m_vsText = PopupTemplates::Label(root, "Versus", {0, 130}, {280, 50});
    card->m_scoreText = PopupTemplates::Label(root, "Score", {0, -150}, {280, 50});
    engine::SceneObject* bonus = Child(root, "Bonus", {100, 60}, {100, 60});
    bonus->add_component<engine::ui::Image>()->raycast_target = false;
    card->m_bonusParent = bonus;
    card->m_bonusText = PopupTemplates::Label(root, "BonusText", {100, 60}, {100, 60});
    // The stars stand at x = -60, 0 and 60. Their order in m_clearMarkers is the left-to-right
    // order in which InitializeEntity lights them.
    for (int32_t i = 0; i < kPveStageStars; ++i) {
      engine::SceneObject* star = Child(root, ("Star" + std::to_string(i)).c_str(),
                                        {-60.0f + 60.0f * static_cast<float>(i), -80}, {50, 50});
      star->add_component<engine::ui::Image>()->raycast_target = false;
      card->m_clearMarkers.emplace_back(star->add_component<AtlasImage>());
    }
    // Each name is paired with the address of the card's field, so one loop builds both marks and
    // stores them in place.
    const std::pair<const char*, engine::Ref<AtlasImage>*> marks[] = {{"Grade", &card->m_gradeIcon},
                                                                      {"Top3", &card->m_top3Icon}};
    for (auto [name, ref] : marks) {
      engine::SceneObject* o = Child(root, name, {-100, 200}, {60, 60});
      o->add_component<engine::ui::Image>()->raycast_target = false;
      *ref = o->add_component<AtlasImage>();
    }
  });
  engine::TemplateRegistry::add("UI/Slot/PveRankEmblemSlot", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {200, 260};
    auto* slot = root.add_component<PveRankEmblemSlot>();
    engine::SceneObject* emblem = Child(root, "Emblem", {0, 40}, {160, 160});
    emblem->add_component<engine::ui::Image>()->raycast_target = false;
    slot->m_emblem = emblem->add_component<AtlasImage>();
    slot->m_level = PopupTemplates::Label(root, "Level", {0, -70}, {200, 40});
    slot->m_noblityText = PopupTemplates::Label(root, "Name", {0, -110}, {200, 40});
  });
}
