/*
 * Turns a set of battle stats into rows of name and value text and shows them in a popup for one
 * hero. StatusInfomationSubWindow keeps a default and a current set, may reorder the stat kinds
 * among its rows, and passes each StatusEntity the default value plus the difference to the
 * current one. The rows format their own text and hide themselves at zero on request. A second
 * path reveals the rows one after another with a particle.
 */
#include "screens/heroes/ui/StatusInfomationSubWindow.h"

#include <cmath>
#include <cstdio>

#include "battle/Helper_Hero.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/skills/fx/ParticleBase.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// ---- StatusEntity ----

std::string StatusEntity::FormatValue(StatType type, float value, bool* written) {
  const std::string unit = LocalizeManager::GetMeasureString(type);
  // The flag tells an unhandled kind apart from an empty text; when it is false, InitializeStat
  // leaves the value label as it was.
  if (written) *written = true;
  switch (type) {
    // Whole numbers: 2.5 is shown as 2 and 3.5 as 4. The cast to an integer keeps std::to_string
    // from adding decimals.
    case StatType::HP:
    case StatType::MP:
    case StatType::ATK:
    case StatType::DEF:
    case StatType::MR:
      // nearbyint rounds in the default mode, to the nearest with halves to the even neighbour.
      return std::to_string(static_cast<int64_t>(std::nearbyint(static_cast<double>(value)))) +
             unit;
    // These kinds keep one decimal, so 12.34 becomes 12.3 followed by the unit.
    case StatType::MPR:
    case StatType::PCRI:
    case StatType::MCRI:
    case StatType::DODG:
    case StatType::SPD:
    case StatType::HAST:
    case StatType::ACC:
    case StatType::RGHP:
    case StatType::PRDC:
    case StatType::MRDC:
    case StatType::SHP: {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
      return buf + unit;
    }
    case StatType::HP_P:
    case StatType::ATK_P:
    case StatType::DEF_P:
    case StatType::MR_P:
      return unit;
    default:
      if (written) *written = false;
      return {};
  }
}

void StatusEntity::InitializeStat(bool checkActive, float baseValue, float addValue,
                                  const std::string& separator, const std::string& addSeparator,
                                  bool isShortName) {
  if (LocalizeString* name = m_NameText.get()) {
    std::string text = LocalizeManager::IsQuitting()
                           ? std::string()
                           : LocalizeManager::Instance()->GetStatusName(m_eStatType, isShortName);
    if (!separator.empty()) text += separator;
    name->SetCustomText(text);
  }
  if (LocalizeString* value = m_ValueText.get()) {
    bool written = false;
    std::string text = FormatValue(m_eStatType, baseValue, &written);
    if (written) {
      // An addition appears when it is above zero. A base of 100 with 20 added gives 100, then the
      // separator and 20 in the coloured part; a loss or no change leaves the plain 100.
      if (addValue > 0) {
        text += "<color=#85C705>" + addSeparator + FormatValue(m_eStatType, addValue) + "</color>";
      }
      value->SetCustomText(text);
    }
  }
  // Visibility goes by the base value: with checkActive set, a row at zero or below is hidden.
  object().set_active(baseValue > 0 || !checkActive);
}

void StatusEntity::ShowParticle() {
  if (m_LevelUpParticle.empty()) return;
  // A particle still showing from an earlier call is removed first, so a row holds at most one.
  if (m_Particle) engine::destroy(m_Particle.get());
  engine::SceneObject* made = engine::instantiate(m_LevelUpParticle, &object());
  m_Particle = made;
  if (!made) return;
  Utils::ResetLocalTransform(made->transform());
  // The row's own duration is the fallback; a positive Duration on the particle replaces it.
  float duration = m_fParticleDuration;
  if (auto* particle = made->get_component<ParticleBase>()) {
    particle->InitParticleForUI(nullptr, false, 1.0f);
    if (particle->Duration > 0) duration = particle->Duration;
  }
  // The earlier timer must end here, or it would destroy the new particle when its own time ran
  // out.
  m_ieParticle.stop();
  m_ieParticle.start(*this, CoDestroyParticle(duration), "StatusEntity.Particle");
}

engine::Sequence StatusEntity::CoDestroyParticle(float duration) {
  co_await engine::seconds(duration);
  if (m_Particle) engine::destroy(m_Particle.get());
  m_Particle = nullptr;
}

// Hiding the row ends the timer, so the particle is destroyed here as well and does not wait for
// the timer.
void StatusEntity::on_disable() {
  m_ieParticle.stop();
  if (m_Particle) engine::destroy(m_Particle.get());
  m_Particle = nullptr;
}

// ---- StatusInfomationSubWindow ----

void StatusInfomationSubWindow::InitializeStatus(
    const Shared<ZKShare::Define::SHero>& hero,
    const Shared<ZKShare::Define::SStatBonus>& statBonus, bool isHideZeroStat, bool isShortName) {
  // Without a hero the rows are filled from default-made stats.
  m_DefaultStatInfo =
      hero ? Helper_Hero::GetTotalCharacterStat(*hero, statBonus, 0) : Battle::CharacterStat();
  // Both sets are equal, so the differences are zero and no addition is shown.
  m_CurrentStatInfo = m_DefaultStatInfo;
  SetStatusEntity(isHideZeroStat, isShortName);
}

void StatusInfomationSubWindow::InitializeStatus(const TableData::TableData_Equipment* row,
                                                 const Battle::CharacterStat& current,
                                                 bool isHideZeroStat, bool isShortName) {
  InitializeStatus(
      row ? Battle::CharacterStat::GetEquipmentStat(row, 0, false) : Battle::CharacterStat(),
      current, isHideZeroStat, isShortName);
}

void StatusInfomationSubWindow::InitializeStatus(const Battle::CharacterStat& current,
                                                 bool isHideZeroStat, bool isShortName) {
  InitializeStatus(current, current, isHideZeroStat, isShortName);
}

void StatusInfomationSubWindow::InitializeStatus(const Battle::CharacterStat& base,
                                                 const Battle::CharacterStat& current,
                                                 bool isHideZeroStat, bool isShortName) {
  // A reveal still running would go on rewriting rows with long names and zero hiding, whatever
  // this call asked for, so it is stopped first.
  m_ieEffect.stop();
  m_DefaultStatInfo = base;
  m_CurrentStatInfo = current;
  SetStatusEntity(isHideZeroStat, isShortName);
}

void StatusInfomationSubWindow::InitializeStatusByEffect(const Battle::CharacterStat& current) {
  m_DefaultStatInfo = current;
  m_CurrentStatInfo = current;
  // The default order must be stored before sorting changes the kinds on the rows.
  StoreSortList();
  SortStatList(true);
  // Rows hidden now stay hidden; the shown ones are revealed in order.
  m_ieEffect.stop();
  m_ieEffect.start(*this, CoEffect(), "StatusInfomationSubWindow.Effect");
}

engine::Sequence StatusInfomationSubWindow::CoEffect() {
  // The shown rows are collected up front, so a row switched on or off during the reveal does not
  // alter the sequence.
  std::vector<engine::Ref<StatusEntity>> rows;
  for (const auto& ref : m_liStatusEntity) {
    if (ref && ref->object().active_self()) rows.push_back(ref);
  }
  for (const auto& ref : rows) {
    // A row may be destroyed while earlier ones are waiting, so it is checked here and again after
    // its own wait.
    if (!ref) continue;
    ref->ShowParticle();
    // The text follows its particle by 0.2 seconds and the next row waits for it, so ten rows take
    // about two seconds.
    co_await engine::seconds(0.2f);
    if (StatusEntity* row = ref.get()) {
      const float base = GetStat(m_DefaultStatInfo, row->GetStatType());
      row->InitializeStat(true, base, GetStat(m_CurrentStatInfo, row->GetStatType()) - base,
                          m_strCenterSeparator, m_strAddSeparator, false);
    }
  }
}

// Counts UTF-8 code points by skipping bytes of the form 10xxxxxx. The two bytes C3 A9 count as
// one character, since A9 masked with C0 is 80.
size_t StatusInfomationSubWindow::CharacterCount(std::string_view text) {
  size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // not a continuation byte
  }
  return count;
}

// Moves names longer than ten characters from even to odd places, as far as short names at odd
// places allow. With long A and short b, c, d, the first swap gives b, A, c, d; the scan goes on
// and the next gives d, A, c, b.
void StatusInfomationSubWindow::SortLongNames(
    std::vector<StatType>& kinds, const std::function<std::string(StatType)>& longName) {
  constexpr size_t kLongName = 10;
  for (size_t p = 0; p < kinds.size(); p += 2) {
    if (CharacterCount(longName(kinds[p])) <= kLongName) continue;
    for (size_t q = 1; q < kinds.size(); q += 2) {
      if (CharacterCount(longName(kinds[q])) <= kLongName) std::swap(kinds[p], kinds[q]);
    }
  }
}

// Stores the kinds once, while the list is still empty, so later calls cannot take an already
// sorted order for the default.
void StatusInfomationSubWindow::StoreSortList() {
  if (!m_isUseSort || !m_defaultSortList.empty()) return;
  for (const auto& ref : m_liStatusEntity) {
    // A missing row still takes a place, which keeps the stored kinds and the rows on the same
    // index.
    m_defaultSortList.push_back(ref ? ref->GetStatType() : StatType::NONE);
  }
}

void StatusInfomationSubWindow::SortStatList(bool isHideZeroStat) {
  if (!m_isUseSort) return;
  std::vector<StatusEntity*> selected;
  for (size_t i = 0; i < m_liStatusEntity.size(); ++i) {
    StatusEntity* row = m_liStatusEntity[i].get();
    if (!row) continue;
    // Each row gets its default kind back first, so a sort starts from the same order and does not
    // build on the previous one.
    if (i < m_defaultSortList.size()) row->SetStatType(m_defaultSortList[i]);
    if (!isHideZeroStat || GetStat(m_DefaultStatInfo, row->GetStatType()) > 0)
      selected.push_back(row);
  }
  std::vector<StatType> kinds;
  kinds.reserve(selected.size());
  for (StatusEntity* row : selected) kinds.push_back(row->GetStatType());
  SortLongNames(kinds, [](StatType type) {
    return LocalizeManager::IsQuitting() ? std::string()
                                         : LocalizeManager::Instance()->GetStatusName(type, false);
  });
  // The row objects stay where they are; just the kinds are dealt out anew among the selected
  // rows. Rows left out for a zero value keep their default kind.
  for (size_t i = 0; i < selected.size(); ++i) selected[i]->SetStatType(kinds[i]);
}

void StatusInfomationSubWindow::SetStatusEntity(bool isHideZeroStat, bool isShortName) {
  StoreSortList();
  SortStatList(isHideZeroStat);
  for (const auto& ref : m_liStatusEntity) {
    StatusEntity* row = ref.get();
    if (!row) continue;
    // Read after sorting, since the row's kind may have changed and the value must belong to the
    // new one.
    const float base = GetStat(m_DefaultStatInfo, row->GetStatType());
    row->InitializeStat(isHideZeroStat, base, GetStat(m_CurrentStatInfo, row->GetStatType()) - base,
                        m_strCenterSeparator, m_strAddSeparator, isShortName);
  }
}

// ---- HeroStatusInfomationPopup ----

void HeroStatusInfomationPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void HeroStatusInfomationPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HeroStatusInfomationPopup::InitializePopup(
    const Shared<ZKShare::Define::SHero>& hero,
    const Shared<ZKShare::Define::SStatBonus>& statBonus) {
  if (StatusInfomationSubWindow* list = m_StatusWindow.get())
    list->InitializeStatus(hero, statBonus, false, false);
}

namespace {

// Builds one row for each value from HP to CCR, so the popup relies on the enum having no gaps
// between them. A tap on the background closes the popup.
void BuildHeroStatusInfomationPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using StatType = StatusEntity::StatType;
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<HeroStatusInfomationPopup>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  bg->add_component<engine::ui::Button>()->on_click.add(popup, &HeroStatusInfomationPopup::OnExit);
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1400});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* listObj = PopupTemplates::Stretched(*frame, "Stats");
  auto* list = listObj->add_component<StatusInfomationSubWindow>();
  constexpr float kPitch = 50.0f;
  const int32_t first = static_cast<int32_t>(StatType::HP);
  const int32_t last = static_cast<int32_t>(StatType::CCR);
  // Rows go down by 50 units from 620: the first is at 620 and the fourth at 470. At a height of
  // 46 this leaves 4 units between rows.
  for (int32_t k = first; k <= last; ++k) {
    const auto type = static_cast<StatType>(k);
    const std::string name(engine::enum_name(type));
    engine::SceneObject* rowObj =
        Child(*listObj, name.c_str(), {0, 620 - kPitch * static_cast<float>(k - first)}, {800, 46});
    auto* row = rowObj->add_component<StatusEntity>();
    row->SetStatType(type);
    row->m_NameText = PopupTemplates::Label(*rowObj, "Name", {-200, 0}, {400, 46});
    row->m_ValueText = PopupTemplates::Label(*rowObj, "Value", {200, 0}, {400, 46});
    list->m_liStatusEntity.push_back(row);
  }
  popup->m_StatusWindow = list;
}

}  // namespace

void HeroStatusInfomationPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroStatusInfomationPopup",
                                BuildHeroStatusInfomationPopup);
  GuiManager::RegisterWindow<HeroStatusInfomationPopup>();
}
