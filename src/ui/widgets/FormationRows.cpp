/*
 * Fills the shared rows and plays a defeated character's end. FormationCharacterEntity takes
 * either a player's hero or one enemy slot of a stage, finds the unit's base row and hands
 * faction, grade and level to SetStatusView, where m_HeroInfo tells the two cases apart.
 * GenericRankEntity's longer InitEntity overloads build on the shorter ones, and its choice
 * between medal and number lies in a static method that needs no row.
 */
#include "ui/widgets/FormationRows.h"

#include <algorithm>

#include "battle/Utils_Skeleton.h"
#include "engine/core/world.h"
#include "model/DefineSpriteAtlas.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/helpers/Utils_Atlas.h"

// ---- Formation character ----

void FormationCharacterEntity::InitializeEntity(int64_t _playerid,
                                                Shared<ZKShare::Define::SHero> _hero) {
  // An empty hero slot only loses its character and status through Clear; the enemy overload below
  // deactivates the whole object instead.
  if (!_hero || _hero->tableid < 1) {
    Clear();
    return;
  }
  m_lPlayerID = _playerid;
  // _hero is moved from here, so everything after reads m_HeroInfo.
  m_HeroInfo = std::move(_hero);
  m_BaseInfo = TableManager::Unit::Base::Find(m_HeroInfo->GetSkinID());
  SetStatusView(m_BaseInfo ? m_BaseInfo->FactionID : 0, m_HeroInfo->grade, m_HeroInfo->level);
}

void FormationCharacterEntity::InitializeEntity(int32_t _slotIndex,
                                                const TableData::TableData_Stagebattle& _battle) {
  // Dropped first because SetStatusView would otherwise draw the enemy with the hero record of an
  // earlier use.
  m_HeroInfo = nullptr;
  const auto slot = static_cast<size_t>(_slotIndex);
  // Id, grade and level are separate lists, so the slot must lie inside each: with five ids but
  // four levels, slot 4 shows nothing. A found m_BaseInfo thus also proves that the indexing below
  // is in range.
  const bool inRange = _slotIndex >= 0 && slot < _battle.EnemyN_ID.size() &&
                       slot < _battle.EnemyN_Grade.size() && slot < _battle.ViewEnemyN_LV.size();
  m_BaseInfo = inRange ? TableManager::Unit::Base::Find(_battle.EnemyN_ID[slot]) : nullptr;
  if (_battle.Index > 0 && m_BaseInfo && m_BaseInfo->Index > 0) {
    SetStatusView(m_BaseInfo->FactionID, _battle.EnemyN_Grade[slot], _battle.ViewEnemyN_LV[slot]);
  } else {
    object().set_active(false);
  }
}

void FormationCharacterEntity::SetStatusView(int32_t _factionID, int32_t _grade, int32_t _level) {
  engine::anim::UiSkeleton* character = m_Character.get();
  if (character) character->object().set_active(true);
  SetActiveViewStatus(true);
  Utils::SetPropertySprite(m_FactionIcon.get(), _factionID);
  Utils::SetHeroFootHoldSprite(m_Foothold.get(), _grade);
  if (LocalizeString* level = m_LevelText.get())
    level->SetCustomText("Lv " + std::to_string(_level));
  // CoFade leaves the foothold at opacity 0, so an entity used again has to be made opaque here.
  if (character) character->color.a = 1.0f;
  if (AtlasImage* foothold = m_Foothold.get()) foothold->SetOpecity(1.0f);
  if (character && m_BaseInfo) {
    // An enemy takes its skin name from the base row; a hero passes an empty name along with its
    // own record.
    const std::string_view skin =
        m_HeroInfo ? std::string_view() : m_BaseInfo->SkeletonSkinName.view();
    Utils::SetSkeletonGraphics(character, m_BaseInfo, m_HeroInfo.get(), false, "idle", skin, true,
                               false, true);
  }
  // Grade 13 lights the first three stars, grade 10 or lower none. A count beyond m_arrStar simply
  // lights all of them.
  const int32_t stars = StarCount(_grade);
  for (size_t i = 0; i < m_arrStar.size(); ++i) {
    if (AtlasImage* star = m_arrStar[i].get())
      star->object().set_active(static_cast<int32_t>(i) < stars);
  }
}

void FormationCharacterEntity::SetActiveViewStatus(bool _enable) {
  if (engine::SceneObject* status = m_StatusParent.get()) status->set_active(_enable);
}

void FormationCharacterEntity::Clear() {
  m_HeroInfo = nullptr;
  m_BaseInfo = nullptr;
  if (engine::anim::UiSkeleton* character = m_Character.get())
    character->object().set_active(false);
  SetActiveViewStatus(false);
  Utils::SetHeroFootHoldSprite(m_Foothold.get(), 1);
}

void FormationCharacterEntity::SetDead() {
  engine::anim::UiSkeleton* character = m_Character.get();
  if (!character) return;
  // Reset so that a skeleton slowed or stopped earlier plays the animation at normal speed.
  character->time_scale = 1.0f;
  character->set_animation("dead_01", false);
}

void FormationCharacterEntity::DoFade() { m_fade.start(*this, CoFade(), "CoFade"); }

// Counts t down from kFadeSeconds by the frame time, driving the foothold's opacity and the
// shader's property from it, then leaves the dissolve shader and hides the character. The parts
// are fetched from their Refs again after each wait, since they may be gone by the next frame.
engine::Sequence FormationCharacterEntity::CoFade() {
  // The character's own material copy: the dissolve never reaches the other characters.
  if (engine::anim::UiSkeleton* character = m_Character.get(); character && character->material)
    character->material = character->material->copy();
  if (ShaderChanger* changer = m_shaderChanger.get()) {
    changer->Initialize();
    changer->SetShader();
    changer->SetFloatProperty(0.0f);
  }
  float t = kFadeSeconds;
  for (;;) {
    // Written before the end test, so the last pass leaves exactly 0 even when a frame overshoots:
    // t = 0.01 less a delta of 0.03 gives -0.02, which std::max lifts to 0.
    if (AtlasImage* foothold = m_Foothold.get())
      foothold->SetOpecity(std::max(t, 0.0f) / kFadeSeconds);
    if (t <= 0.0f) break;
    if (ShaderChanger* changer = m_shaderChanger.get()) changer->SetFloatProperty(t);
    co_await engine::next_frame();
    t -= object().world().time().delta();
  }
  if (ShaderChanger* changer = m_shaderChanger.get()) {
    changer->ExitShader();
    // This component is optional; where the object has one, its shader is set after the dissolve
    // has exited.
    if (auto* original = changer->object().get_component<ShaderChanger_Original>()) {
      original->Initialize();
      original->SetShader();
    }
  }
  if (engine::anim::UiSkeleton* character = m_Character.get())
    character->object().set_active(false);
}

// ---- Ranking row ----

void GenericRankEntity::InitEntity(int32_t rank, Shared<ZKShare::Define::SMiniPlayer> sMiniPlayer,
                                   int64_t cp) {
  // A null player is allowed: the row then gets a default profile, an empty name and no friend
  // mark, but still shows rank and power.
  m_player = std::move(sMiniPlayer);
  if (PlayerProfileSlot* icon = m_playerProfileSlot.get()) {
    icon->InitializeSlot(
        m_player ? PlayerProfileInfo(PlayerProfileType::GENERIC, *m_player) : PlayerProfileInfo(),
        nullptr, false);
  }
  const bool friendPlayer = m_player && IsMyFriendPlayer && IsMyFriendPlayer(m_player->playerid);
  if (engine::SceneObject* mark = m_friendIcon.get()) mark->set_active(friendPlayer);
  // The nickname is another player's text inside rich text: its markup is escaped.
  if (LocalizeString* name = m_nameText.get())
    name->SetCustomText(m_player ? RichText::Escape(m_player->nickname) : std::string());
  if (LocalizeString* power = m_totalCP.get())
    power->SetCustomText(Helper_Currency::ChangeMeasureToNumber(cp));
  SetRank(rank);
  // Both point columns start hidden, so a row used again doesn't keep the columns of its last use.
  if (engine::SceneObject* p = m_rankPointParent.get()) p->set_active(false);
  if (engine::SceneObject* p = m_subRankPointParent.get()) p->set_active(false);
}

void GenericRankEntity::InitEntity(int32_t rank, Shared<ZKShare::Define::SMiniPlayer> sMiniPlayer,
                                   int64_t cp, std::string rankPoint) {
  // Has to run first: it hides the column that the next line shows.
  InitEntity(rank, std::move(sMiniPlayer), cp);
  if (engine::SceneObject* p = m_rankPointParent.get()) p->set_active(true);
  if (LocalizeString* point = m_rankPoint.get()) point->SetCustomText(std::move(rankPoint));
}

void GenericRankEntity::InitEntity(int32_t rank, Shared<ZKShare::Define::SMiniPlayer> sMiniPlayer,
                                   int64_t cp, std::string rankPoint, std::string subRankPoint) {
  InitEntity(rank, std::move(sMiniPlayer), cp, std::move(rankPoint));
  if (engine::SceneObject* p = m_subRankPointParent.get()) p->set_active(true);
  if (LocalizeString* point = m_subRankPoint.get()) point->SetCustomText(std::move(subRankPoint));
}

void GenericRankEntity::SetRank(int32_t _rank) {
  ShowPlace(m_rankText.get(), m_rankIcon.get(), _rank);
}

// Rank 2 hides the number and shows badges[1]; rank 4 hides the medal and shows "4"; rank 0 hides
// the medal and shows kNoRank.
void GenericRankEntity::ShowPlace(LocalizeString* text, AtlasImage* medal, int32_t rank) {
  const bool badge = rank >= 1 && rank <= 3;
  if (text) {
    text->object().set_active(!badge);
    if (!badge) text->SetCustomText(rank < 1 ? kNoRank : std::to_string(rank));
  }
  if (medal) {
    medal->object().set_active(badge);
    const auto& badges = DefineSpriteAtlas::RANK;
    // If the badge list is shorter than the rank, the medal keeps its former image instead of
    // reading past the end.
    if (badge && static_cast<size_t>(rank) <= badges.size())
      medal->SetImage(AtlasType::UIICON, badges[static_cast<size_t>(rank - 1)]);
  }
}
