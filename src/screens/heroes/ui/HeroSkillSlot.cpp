/*
 * Draws a hero's skills and animates a level-up. HeroSkillWindow keeps one skill row per SkillSlot
 * and hands it to the slot of that number, which turns the tier of a unit level into a skill level
 * through the thresholds in m_dicSkillLv. A slot is first drawn with enterHeroLv; a differing hero
 * level, or the HeroLevelUpButton callback, then goes through HandleSkillLevelUp, which starts the
 * sequences. InitalizeSlot has to run before a level is read, and again after on_disable, which
 * empties the thresholds.
 */
#include "screens/heroes/ui/HeroSkillSlot.h"

#include <algorithm>
#include <string>

#include "account/Helper_Skin.h"
#include "battle/data/AnimationTool.h"
#include "battle/presentation/AudioManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Utils.h"
#include "engine/base/enum.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "ui/widgets/AtlasType.h"

engine::Random& HeroScreens::UiRandom() {
  static engine::Random random;
  return random;
}

// ---- HeroSkillSlot ----

void HeroSkillSlot::on_enable() {
  // Removed before it is added, so a repeated enable can't register the handler twice and animate
  // one reply twice.
  HeroLevelUpButton::OnOutputCallbackEvent.remove(this, &HeroSkillSlot::HandleSkillLevelUp);
  HeroLevelUpButton::OnOutputCallbackEvent.add(this, &HeroSkillSlot::HandleSkillLevelUp);
}

void HeroSkillSlot::on_disable() {
  m_dicSkillLv.clear();
  HeroLevelUpButton::OnOutputCallbackEvent.remove(this, &HeroSkillSlot::HandleSkillLevelUp);
  // A stopped sequence never reaches its own resets, so a lock halted mid-shake or a frame halted
  // at scale 1.6 is put back by hand below.
  stop_all_sequences();
  if (m_Lock) m_Lock->object().transform().set_local_position({0, 0, 0});
  SetLevelScale(1.0f);
}

void HeroSkillSlot::InitalizeSlot(int32_t slotindex, Shared<SHero> hero,
                                  const TableData::TableData_Skillbase* skill,
                                  int32_t enterHeroLv) {
  m_slotIndex = slotindex;
  m_HeroInfo = hero;
  m_SkillInfo = skill;
  m_BaseInfo = hero ? TableManager::Unit::Base::Find(hero->tableid) : nullptr;
  // Takes the level last shown, not hero->level, so the slot starts in its old state. If that
  // gives skill level 1 and the hero's real level gives 2, the slot is drawn with 1 and the last
  // line here animates to 2.
  m_UnitLvInfo = TableManager::Unit::Level::Find(enterHeroLv);
  // Needs m_BaseInfo and m_slotIndex from above and must precede GetSkillLevel, which answers 0
  // while the thresholds are empty.
  InitDicSkillLv();
  if (skill) SetIcon(skill->AtlasType, skill->IconName);
  const bool unlocked = GetSkillLevel() >= 1;
  SetIconColor(unlocked);
  SetLock(!unlocked);
  SetRedDot(false);
  SetLevel();
  HideEffectOnlyObjects();
  SetTooltip(true);
  if (hero && enterHeroLv != hero->level) HandleSkillLevelUp(*hero);
}

void HeroSkillSlot::SetTooltip(bool withVoice) {
  if (!m_TooltipSkillData) return;
  m_TooltipSkillData->SetData(m_SkillInfo, m_SkillLvInfo, GetSkillLevel(),
                              [this, withVoice](bool shown) { OnTooltip(shown, withVoice); });
}

void HeroSkillSlot::OnTooltip(bool shown, bool withVoice) {
  if (!shown) {
    if (m_SelectFrame) m_SelectFrame->object().set_active(false);
    return;
  }
  if (withVoice && m_slotIndex == 1 && m_HeroInfo && !AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::VOICE);
    if (const TableData::TableData_Voice* row = TableManager::Skin::FindVoice(
            m_HeroInfo->GetSkinID(), Helper_Skin::GetSkinKey(SkinKeyType::ULT))) {
      const AssetBundleType bundle =
          Utils::ParseEnum<AssetBundleType>(row->AssetbundleType, AssetBundleType::Voice_UnitSkill);
      audio->Play(bundle, TrackPlayType::VOICE, row->Valuse, false, false, 1.0f);
    }
  }
  AnimationTool::SetAnimation(Utils::ParseEnum("SKILL_SLOT" + std::to_string(m_slotIndex),
                                               AnimationTool::AnimationShowType::IDLE),
                              false, -1);
  if (m_SelectFrame) m_SelectFrame->object().set_active(true);
}

void HeroSkillSlot::InitDicSkillLv() {
  m_dicSkillLv.clear();
  m_SkillLvInfo =
      m_BaseInfo ? TableManager::Skill::Level::Find(m_BaseInfo->MaxGrade, m_slotIndex) : nullptr;
  if (!m_SkillLvInfo) return;
  m_dicSkillLv = {{0, m_SkillLvInfo->SkillLV1},
                  {1, m_SkillLvInfo->SkillLV2},
                  {2, m_SkillLvInfo->SkillLV3},
                  {3, m_SkillLvInfo->SkillLV4}};
}

bool HeroSkillSlot::IsHighTier(int32_t skillIndex) const {
  auto it = m_dicSkillLv.find(skillIndex);
  // A threshold of 0 or less marks a level that can't be reached; without this test a tier of 0
  // would already pass it.
  if (it == m_dicSkillLv.end() || it->second <= 0 || !m_UnitLvInfo) return false;
  return m_UnitLvInfo->Tier >= it->second;
}

// Scans from the top and stops at the first threshold met. With thresholds 1, 3, 5, 0 and tier 4,
// index 3 is out (0), index 2 fails (4 < 5) and index 1 holds (4 >= 3), so the answer is 2.
int32_t HeroSkillSlot::GetSkillLevel() const {
  for (int32_t i = 3; i >= 0; --i) {
    if (IsHighTier(i)) return i + 1;
  }
  return 0;
}

void HeroSkillSlot::SetIcon(const std::string& atlasType, const std::string& iconName) {
  AtlasImage* icon = m_Icon.get();
  if (!icon) return;
  const AtlasType* type = engine::enum_table<AtlasType>().find(atlasType);
  icon->SetImage(type ? *type : AtlasType::NONE, iconName);
  // Set both ways, so an icon hidden for an earlier skill comes back once a sprite is found.
  icon->object().set_active(!icon->IsLastedMissing());
}

void HeroSkillSlot::SetLevel() {
  const int32_t level = GetSkillLevel();
  if (m_LevelFrame) m_LevelFrame->object().set_active(level > 0);
  if (m_Level) m_Level->SetCustomText(std::to_string(level));
}

void HeroSkillSlot::SetLock(bool locked) {
  if (m_Lock) m_Lock->object().set_active(locked);
}

void HeroSkillSlot::SetRedDot(bool active) {
  if (m_RedDot) m_RedDot->object().set_active(active);
}

void HeroSkillSlot::HideEffectOnlyObjects() {
  if (m_UnLock) m_UnLock->object().set_active(false);
  if (m_particleEffect) m_particleEffect->object().set_active(false);
}

void HeroSkillSlot::SetIconColor(bool unlocked) {
  if (m_Icon)
    m_Icon->SetColor(unlocked ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

void HeroSkillSlot::SetLevelScale(float scale) {
  if (m_LevelFrame) m_LevelFrame->object().transform().set_local_scale({scale, scale, scale});
}

float HeroSkillSlot::ParticleDuration() const {
  return m_particleEffect ? m_particleEffect->duration : 0.0f;
}

void HeroSkillSlot::HandleSkillLevelUp(const SHero& hero) {
  if (!m_HeroInfo || hero.heroid != m_HeroInfo->heroid) return;
  // Read before m_UnitLvInfo is replaced below; later it would equal the new level and nothing
  // would animate. The message supplies just the hero id: the new level comes from the manager's
  // record or, without one, from the record already held.
  const int32_t oldLevel = GetSkillLevel();
  if (Shared<SHero> owned = HeroManager::Instance()->FindHerobyHeroID(hero.heroid))
    m_HeroInfo = owned;
  m_BaseInfo = TableManager::Unit::Base::Find(m_HeroInfo->tableid);
  m_UnitLvInfo = TableManager::Unit::Level::Find(m_HeroInfo->level);
  start(CoUnlockEffect(oldLevel, GetSkillLevel()), "HeroSkillSlot.Unlock");
  SetTooltip(false);
}

engine::Sequence HeroSkillSlot::CoUnlockEffect(int32_t oldLevel, int32_t newLevel) {
  co_await engine::next_frame();
  if (!m_Lock || !m_UnLock || !m_particleEffect || !m_Icon || !object().active_in_hierarchy())
    co_return;
  engine::SceneObject& lock = m_Lock->object();
  // With the lock showing and a level reached, 20 moves of 0.03 s shake it for about 0.6 s, then
  // the open lock stays for 0.25 s. With no lock to open, an unchanged level ends the sequence
  // before the particles.
  if (lock.active_self() && newLevel >= 1) {
    engine::Random& random = HeroScreens::UiRandom();
    for (int i = 0; i < kShakeCount; ++i) {
      lock.transform().set_local_position(
          {random.range(-kShakeRange, kShakeRange), random.range(-kShakeRange, kShakeRange), 0});
      co_await engine::seconds(kShakeStep);
    }
    lock.transform().set_local_position({0, 0, 0});
    lock.set_active(false);
    m_UnLock->object().set_active(true);
    SetIconColor(true);
    co_await engine::seconds(kOpenWait);
    m_UnLock->object().set_active(false);
  } else if (oldLevel == newLevel) {
    co_return;
  }
  // Runs beside this sequence, which waits the same duration, so the level pop begins as the
  // effect ends.
  start(CoParticleEffect(), "HeroSkillSlot.Particle");
  co_await engine::seconds(ParticleDuration());
  co_await CoSkillLevelEffect(oldLevel, newLevel);
}

engine::Sequence HeroSkillSlot::CoParticleEffect() {
  engine::ParticleSystem* particle = m_particleEffect.get();
  if (!particle) co_return;
  particle->object().set_active(true);
  particle->play();
  co_await engine::seconds(particle->duration);
  // Tested again, since the particle object may be gone after the wait.
  if (m_particleEffect) m_particleEffect->object().set_active(false);
}

engine::Sequence HeroSkillSlot::CoSkillLevelEffect(int32_t oldLevel, int32_t newLevel) {
  if (oldLevel == newLevel || !m_Level || !m_LevelFrame) co_return;
  newLevel = std::max(newLevel, oldLevel);
  co_await engine::next_frame();
  m_LevelFrame->object().set_active(true);
  // Coming from locked there is no old number to show: 0 to 1 displays 1 throughout, while 1 to 2
  // displays 1 as the frame grows and 2 from the peak on.
  m_Level->SetCustomText(std::to_string(oldLevel == 0 ? newLevel : oldLevel));
  float t = 1.0f;
  while (t < 2.0f) {
    t = std::min(2.0f, t + kPopSpeed * object().world().time().delta());
    SetLevelScale(t);
    co_await engine::next_frame();
  }
  m_Level->SetCustomText(std::to_string(newLevel));
  co_await engine::seconds(kPopHold);
  while (t > 1.0f) {
    t -= kPopSpeed * object().world().time().delta();
    SetLevelScale(std::max(t, 1.0f));
    co_await engine::next_frame();
  }
  SetLevelScale(1.0f);
}

// ---- HeroSkillWindow ----

void HeroSkillWindow::InitalizeSkillGroup(Shared<ZKShare::Define::SHero> hero,
                                          int32_t enterHeroLv) {
  m_HeroInfo = hero;
  m_enterHeroLv = enterHeroLv;
  m_liSkillInfo.clear();
  if (hero) {
    // The caster's skills without its basic attacks (what the game data's FindSkillList answers).
    if (const auto* skills = TableManager::Skill::Base::FindManyIgnoreDefault(hero->tableid)) {
      for (const auto& skill : *skills) {
        if (!skill) continue;
        // Later rows of a SkillSlot already listed are dropped: slots 1, 1, 2 leave two entries.
        // The stored pointers don't own their rows.
        const bool seen =
            std::any_of(m_liSkillInfo.begin(), m_liSkillInfo.end(),
                        [&](const auto* s) { return s->SkillSlot == skill->SkillSlot; });
        if (!seen) m_liSkillInfo.push_back(skill.get());
      }
    }
  }
  SetSkillSlot();
}

void HeroSkillWindow::SetSkillSlot() {
  for (size_t i = 0; i < m_liHeroSkillSlot.size(); ++i) {
    HeroSkillSlot* slot = m_liHeroSkillSlot[i].get();
    if (!slot) continue;
    // Activated before it is initialized, because CoUnlockEffect gives up on an inactive object.
    // Going by count relies on slot numbers that run from 1 without gaps: skills in slots 1 and 2
    // switch on i = 0 and i = 1.
    slot->object().set_active(i < m_liSkillInfo.size());
    const int32_t slotNumber = static_cast<int32_t>(i) + 1;
    auto it = std::find_if(m_liSkillInfo.begin(), m_liSkillInfo.end(),
                           [&](const auto* s) { return s->SkillSlot == slotNumber; });
    if (it != m_liSkillInfo.end()) slot->InitalizeSlot(slotNumber, m_HeroInfo, *it, m_enterHeroLv);
  }
}
