/*
 * Draws the heroes of one side on their places and turns taps and drags into changes of the
 * line-up. A place passes its pointer events to the group, which remembers the dragged place and
 * the current swap target, previews the swap while the finger moves and carries it out on release
 * through the editor. A tap without a drag asks the editor to remove the hero. InitializeGroup
 * must run before the places are used, and SetFormation can then narrow and renumber them.
 * Positions are compared in world units but moved in screen units, with WorldUnitsPerScreenUnit
 * converting between the two.
 */
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"

#include <cmath>

#include "account/Helper_Skin.h"
#include "battle/Utils_Skeleton.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Utils.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using GameModeType = Battle::GameModeType;
using engine::ui::Vec2;

// The screen centre of a UI object's rectangle.
Vec2 ScreenCentre(const engine::SceneObject& obj) {
  if (const auto* rt = obj.get_component<engine::ui::RectTransform>())
    return rt->world_rect().center();
  const engine::Vec3 p = obj.transform().position();
  return {p.x, p.y};
}

// Only x and y are scaled to world units; z is taken from the transform as it is.
engine::Vec3 WorldOf(const engine::SceneObject& obj) {
  const float k = TroopCharacterViewGroup_New::WorldUnitsPerScreenUnit();
  const Vec2 c = ScreenCentre(obj);
  return {c.x * k, c.y * k, obj.transform().position().z};
}

}  // namespace

// ---- The place ----------------------------------------------------------------------------------

GameModeType TroopCharacterViewEntity::CurrentGameMode() { return HeroTroopPopup_New::CurGameMode; }
bool TroopCharacterViewEntity::IsDefense() { return HeroTroopPopup_New::IsDefenseMode; }

// Reads the place object itself and not m_TransMove, so the origin is still known while the hero
// is being dragged. DragUnit needs this to put the swap target there.
engine::Vec3 TroopCharacterViewEntity::GetOriginPosition() const { return WorldOf(object()); }

engine::Vec3 TroopCharacterViewEntity::GetPosition() const {
  const engine::ui::RectTransform* move = m_TransMove.get();
  return move ? WorldOf(move->object()) : GetOriginPosition();
}

void TroopCharacterViewEntity::SetPosition(engine::Vec3 position) {
  engine::ui::RectTransform* move = m_TransMove.get();
  if (!move) return;
  const float k = TroopCharacterViewGroup_New::WorldUnitsPerScreenUnit();
  const Vec2 now = ScreenCentre(move->object());
  // Moves by the difference between the wanted and the current screen centre, so the anchor of
  // m_TransMove need not be known. With k = 0.01, a wanted x of 3.0 is 300 on screen; from a
  // centre of 250 the anchored position grows by 50.
  move->anchored_position.x += position.x / k - now.x;
  move->anchored_position.y += position.y / k - now.y;
  m_vecMovePOS = position;
}

void TroopCharacterViewEntity::SetPositionToOrigin() {
  if (engine::ui::RectTransform* move = m_TransMove.get()) move->anchored_position = {};
  m_vecMovePOS = GetOriginPosition();
}

void TroopCharacterViewEntity::Initialize(int32_t positionNumber) {
  PositionNumber = positionNumber;
  IsEmpty = true;
  m_nSiblingIndexOrigin = object().sibling_index();
  m_bTooltip = false;
  SetActiveBlindButton(false);
  if (engine::SceneObject* blind = m_BlindCharacter ? &m_BlindCharacter->object() : nullptr)
    blind->set_active(false);
}

void TroopCharacterViewEntity::InitializeUnit(const TableData::TableData_Unitbase* row,
                                              const SUnitPreview& preview, int32_t level,
                                              bool isEnemy, bool orderToOrigin) {
  // A missing row leaves the place exactly as it was. To empty a place, call ClearUnit.
  if (!row || row->ID <= 0) return;
  IsEmpty = false;
  // IsEnemy must be set before ChangeState, which ends in SetBlindData and stores the hidden flag
  // for the own side only. PreviewInfo, UnitBase and the level are kept because ChangeUnitInfo
  // rebuilds a swapped hero from them.
  IsEnemy = isEnemy;
  UnitBase = row;
  PreviewInfo = preview;
  GetUnitLevel = level;
  if (engine::ui::Image* touch = m_ClickableImage.get()) touch->raycast_target = true;
  if (engine::SceneObject* box = m_FactionLevelParent.get()) box->set_active(preview.tableID > 0);
  ChangeState(row, preview);
  if (orderToOrigin) SetSiblingToOrigin();
  SetUnitLevel(level);
  Utils::SetPropertySprite(m_FactionImage.get(), row->FactionID);
  m_bTooltip = isEnemy && !BattleStageManager::Instance()->IsArena();
  if (TooltipData_Unit* tooltip = m_UnitTooltipData.get()) tooltip->SetData(row, level);
  for (size_t i = 0; i < m_arrStar.size(); ++i) {
    // Stars begin above grade 10: grade 13 lights the stars with index 0 to 2, and grade 10 or
    // lower lights none.
    if (AtlasImage* star = m_arrStar[i].get())
      star->object().set_active(static_cast<int32_t>(i) < preview.grade - 10);
  }
  // The defender chooses in the world arena which own heroes to hide, so the button appears there
  // only. The attacker sees the result, with a hidden enemy drawn as the blind figure.
  const bool worldArenaDefence = CurrentGameMode() == GameModeType::ARENA_HIGH && IsDefense();
  SetActiveBlindButton(worldArenaDefence && !isEnemy &&
                       ArenaManager::Instance()->IsPossiableBlindSystem());
  // Has to come after ChangeState, which switches the normal figure on; in the other order a
  // hidden enemy would be revealed.
  SetActiveBlindCharacter(CurrentGameMode() == GameModeType::ARENA_HIGH && !IsDefense() &&
                          isEnemy && preview.blind);
}

void TroopCharacterViewEntity::ChangeState(const TableData::TableData_Unitbase* row,
                                           const SUnitPreview& preview) {
  Utils::SetHeroFootHoldSprite(m_Foothold.get(), preview.grade);
  m_cacheSHero.tableid = preview.tableID;
  m_cacheSHero.skinid = preview.GetSkinID();
  m_cacheSHero.grade = preview.grade;
  std::string skin;
  // A skin row is looked up only if the skin differs from the unit's own id. If that row is
  // missing, the figure is still drawn, without a skin name.
  if (m_cacheSHero.skinid != m_cacheSHero.tableid) {
    if (const auto* skinRow = TableManager::Unit::Base::Find(m_cacheSHero.skinid))
      skin = skinRow->SkeletonSkinName;
  }
  if (engine::anim::UiSkeleton* figure = m_Character.get()) {
    figure->object().set_active(true);
    Utils::SetSkeletonGraphics(figure, row, &m_cacheSHero, false, "idle", skin, true, false, false);
    // Scaling starts from the stored default and not from the current scale, so repeated calls do
    // not add up. A default of 0.8 and a size of 1.5 give 1.2 every time.
    const engine::Vec3 s = m_vecCharacterDefaultScale;
    figure->object().transform().set_local_scale(
        {s.x * preview.size, s.y * preview.size, s.z * preview.size});
  }
  if (AtlasImage* foothold = m_Foothold.get()) {
    const engine::Vec3 s = m_vecFootholdDefaultScale;
    foothold->object().transform().set_local_scale(
        {s.x * preview.size, s.y * preview.size, s.z * preview.size});
  }
  // Stored on every placement, so after a swap of two heroes each position holds the flag of the
  // hero now standing there.
  SetBlindData(PositionNumber, preview.blind);
}

void TroopCharacterViewEntity::ClearUnit() {
  IsEmpty = true;
  UnitBase = nullptr;
  PreviewInfo = SUnitPreview(0, 0, 0, 1.0f, false);
  Utils::SetHeroFootHoldSprite(m_Foothold.get(), 1);
  if (engine::anim::UiSkeleton* figure = m_Character.get()) {
    figure->object().set_active(false);
    // The default scale is restored so that the size of the last unit does not remain on the empty
    // place.
    figure->object().transform().set_local_scale(m_vecCharacterDefaultScale);
  }
  if (AtlasImage* foothold = m_Foothold.get())
    foothold->object().transform().set_local_scale(m_vecFootholdDefaultScale);
  if (engine::SceneObject* box = m_FactionLevelParent.get()) box->set_active(false);
  // An empty place takes no pointer events, but it can still be the target of a drag, because
  // DragUnit goes by distance and not by raycasts.
  if (engine::ui::Image* touch = m_ClickableImage.get()) touch->raycast_target = false;
  SetActiveBlindButton(false);
  for (const auto& star : m_arrStar) {
    if (star) star->object().set_active(false);
  }
}

void TroopCharacterViewEntity::SetBlindData(int32_t position, bool blind) {
  if (CurrentGameMode() == GameModeType::ARENA_HIGH && IsDefense() && !IsEnemy)
    ArenaManager::Instance()->SetTmpWorldArenaBlind(position, blind);
}

void TroopCharacterViewEntity::OnClickBlindButton() {
  TroopCharacterViewGroup_New* group = m_ViewGroup.get();
  const int32_t hidden = group ? group->GetBlindCount() : 0;
  const int32_t cap = TableManager::WorldArena::GetConfigInt(
      TableManager::WorldArena::WorldArenaConfigKey::WorldArenaUnitHideCount);
  // The cap stops only further hiding. With a cap of 2 and two heroes hidden, a third is refused
  // with a message, while either hidden one can still be revealed.
  if (hidden >= cap && !IsBlind()) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowToastMessage("ERROR_HIDE_HERO_MAX", 3.0f);
    return;
  }
  // The local flag changes first, then the arena's copy, and the redraw comes last so that it
  // shows the new state.
  PreviewInfo.SetBlind(!PreviewInfo.blind);
  SetBlindData(PositionNumber, PreviewInfo.blind);
  RefreshState();
  RefreshBlindButton();
}

void TroopCharacterViewEntity::RefreshBlindButton() {
  if (engine::SceneObject* on = m_BlindON.get()) on->set_active(IsBlind());
  if (engine::SceneObject* off = m_BlindOFF.get()) off->set_active(!IsBlind());
}

void TroopCharacterViewEntity::SetActiveBlindButton(bool enable) {
  if (engine::SceneObject* button = m_BlindButton.get()) button->set_active(enable);
  if (enable) RefreshBlindButton();
}

void TroopCharacterViewEntity::SetActiveBlindCharacter(bool enable) {
  if (engine::anim::UiSkeleton* blind = m_BlindCharacter.get()) blind->object().set_active(enable);
  if (engine::anim::UiSkeleton* figure = m_Character.get()) figure->object().set_active(!enable);
  if (engine::SceneObject* box = m_FactionLevelParent.get()) box->set_active(!enable);
}

void TroopCharacterViewEntity::PlayFootholdEffect(bool enable, bool, float) {
  if (engine::SceneObject* effect = m_FootholdEffect.get()) effect->set_active(enable);
}

void TroopCharacterViewEntity::SetCharacterAlpha(float alpha) {
  if (engine::anim::UiSkeleton* figure = m_Character.get()) figure->color = {1, 1, 1, alpha};
}

void TroopCharacterViewEntity::SetUnitLevel(int32_t level) {
  GetUnitLevel = level;
  if (engine::ui::Text* label = m_LevelText.get()) label->set_text("Lv " + std::to_string(level));
}

bool TroopCharacterViewEntity::AcceptsTouch() const {
  // All three pointer handlers start with this test, so a place that is empty or not clickable can
  // neither be tapped nor dragged.
  return m_bClickable && !IsEmpty && GetUnitTableID() > 0;
}

void TroopCharacterViewEntity::OnDownCharacter() {
  if (!AcceptsTouch()) return;
  PlayFootholdEffect(true, true, 1.0f);
  if (TroopCharacterViewGroup_New* group = m_ViewGroup.get()) group->TouchStart();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
}

void TroopCharacterViewEntity::OnDragCharacter(const engine::ui::PointerEvent& e) {
  if (!AcceptsTouch()) return;
  if (!m_bDragged) {
    // The first drag notification only takes hold of the hero.
    m_vecSubPOS = e.press_position;
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Select);
    m_bDragged = true;
    return;
  }
  // The pointer delta is added in screen units, whereas the group gets the resulting world
  // position, because its swap distance is in world units.
  if (engine::ui::RectTransform* move = m_TransMove.get()) {
    move->anchored_position.x += e.delta.x;
    move->anchored_position.y += e.delta.y;
  }
  const engine::Vec3 at = GetPosition();
  if (TroopCharacterViewGroup_New* group = m_ViewGroup.get())
    group->DragUnit(PositionNumber, {at.x, at.y});
  // The dragged hero becomes the last sibling so that it is drawn over the others; OnUpCharacter
  // puts it back in order.
  SetSiblingToLast();
}

void TroopCharacterViewEntity::OnUpCharacter() {
  if (!AcceptsTouch()) return;
  PlayFootholdEffect(false, false, 1.0f);
  TroopCharacterViewGroup_New* group = m_ViewGroup.get();
  if (m_bDragged) {
    if (group) group->TouchEndWithDrag(true);
    SetSiblingToOrigin();
    // A release without a drag is a tap and removes the hero, except while a tutorial is playing.
    // A missing tutorial manager counts as no tutorial.
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
  } else if (const TutorialManager* tutorial = TutorialManager::ExistingInstance();
             !(tutorial && tutorial->IsPlaying())) {
    if (group) group->TouchEndNoDrag(GetUnitTableID());
  }
  m_bDragged = false;
}

void TroopCharacterViewEntity_GuildWar::Initialize(int32_t positionNumber) {
  TroopCharacterViewEntity::Initialize(positionNumber);
  if (engine::SceneObject* marker = m_goMyUnitMarker.get()) marker->set_active(false);
}

void TroopCharacterViewEntity_GuildWar::InitializeUnit(const TableData::TableData_Unitbase* row,
                                                       const SUnitPreview& preview, int32_t level,
                                                       bool isEnemy, bool orderToOrigin) {
  TroopCharacterViewEntity::InitializeUnit(row, preview, level, isEnemy, orderToOrigin);
  if (engine::SceneObject* marker = m_goMyUnitMarker.get()) {
    // IsEmpty is tested because the base method returns early without a row, and an empty place
    // must not show the marker.
    marker->set_active(!IsEmpty && !isEnemy &&
                       preview.tableID == BattleStageManager::Instance()->CurrentGuildWarMyUnitID);
  }
}

void TroopCharacterViewEntity_GuildWar::ClearUnit() {
  TroopCharacterViewEntity::ClearUnit();
  if (engine::SceneObject* marker = m_goMyUnitMarker.get()) marker->set_active(false);
}

// ---- The group ----------------------------------------------------------------------------------

float TroopCharacterViewGroup_New::WorldUnitsPerScreenUnit() {
  // An orthographic size is half the visible height, hence the doubling below. The value 5 stands
  // in when no front camera is available; with it and a screen height of 1000, one screen unit
  // would be 0.01 world units.
  float halfHeight = 5.0f;
  if (!GuiManager::IsQuitting()) {
    if (const engine::ui::Camera* front = GuiManager::Instance()->FrontCamera())
      halfHeight = front->ortho_size;
  }
  return 2.0f * halfHeight / engine::ui::kScreenHeight;
}

// The radius, in world units, within which a dragged hero picks a place as its swap target.
float TroopCharacterViewGroup_New::PositionChangeDistance(GameModeType mode) {
  switch (mode) {
    case GameModeType::GUILD_WAR:
      return 0.17f;
    case GameModeType::WORLDBOSS:
      return 0.4f;
    case GameModeType::PVE_RANKING:
      return 0.35f;
    default:
      return 0.5f;  // GUILD_HUNT and DUNGEON name 0.5 too
  }
}

TroopCharacterViewEntity* TroopCharacterViewGroup_New::Current(int32_t index) const {
  // Out-of-range indexes give null, which lets -1 stand for "no place" in the drag state without
  // separate checks by the callers.
  if (index < 0 || static_cast<size_t>(index) >= m_lisCurrentViewEntity.size()) return nullptr;
  return m_lisCurrentViewEntity[static_cast<size_t>(index)].get();
}

void TroopCharacterViewGroup_New::InitializeGroup() {
  // Starts again from all places, which drops the narrowing of an earlier SetFormation.
  // CurGameMode must already be set, because the swap distance is chosen from it below.
  m_lisCurrentViewEntity = m_liCharacterEntity;
  // In the guild war only the deck's captain rearranges the line-up.
  const auto* guildWar = dynamic_cast<const HeroTroopPopup_GuildWar*>(m_heroTroopPopup.get());
  for (size_t i = 0; i < m_lisCurrentViewEntity.size(); ++i) {
    TroopCharacterViewEntity* place = m_lisCurrentViewEntity[i].get();
    if (!place) continue;
    place->Initialize(static_cast<int32_t>(i));
    // Outside the guild war the cast gives null and the clickable setting is left alone.
    if (guildWar) place->SetClickable(guildWar->IsTroopCaptain);
  }
  POSITION_CHANGE_DISTANCE = PositionChangeDistance(HeroTroopPopup_New::CurGameMode);
}

void TroopCharacterViewGroup_New::SetFormation(const std::vector<int32_t>* placeIndexes) {
  if (!placeIndexes) return;
  // Hides every place first, so that only the listed ones come back. A null list changes nothing,
  // while an empty list leaves no place visible.
  for (const auto& place : m_liCharacterEntity) {
    if (!place) continue;
    place->SetActiveBlindButton(false);
    place->object().set_active(false);
  }
  m_lisCurrentViewEntity.clear();
  for (size_t k = 0; k < placeIndexes->size(); ++k) {
    const int32_t index = (*placeIndexes)[k];
    if (index < 0 || static_cast<size_t>(index) >= m_liCharacterEntity.size()) continue;
    TroopCharacterViewEntity* place = m_liCharacterEntity[static_cast<size_t>(index)].get();
    if (!place) continue;
    place->object().set_active(true);
    // Places are renumbered by their order in the list. For indexes 1, 4 and 7, the place at 4
    // gets number 1 and is reached with Current(1), not Current(4).
    place->SetPositionNumber(static_cast<int32_t>(k));
    m_lisCurrentViewEntity.push_back(place);
  }
}

void TroopCharacterViewGroup_New::SetPreviewCharacter(int32_t slot, int32_t level,
                                                      const TableData::TableData_Unitbase* row,
                                                      const SUnitPreview& preview, bool isEnemy,
                                                      bool firstInitialized) {
  TroopCharacterViewEntity* place = Current(slot);
  if (!place) return;
  place->InitializeUnit(row, preview, level, isEnemy, true);
  place->PlayFootholdEffect(false, false, 1.0f);
  // Only an own hero placed after the first set-up gets the effect and the voice, so filling the
  // editor on opening stays quiet.
  if (!isEnemy && !firstInitialized) {
    place->PlayFootholdEffect(true, false, 4.0f);
    PlayEntryVoice(preview.GetSkinID());
  }
}

void TroopCharacterViewGroup_New::SetPreviewCharacterEmptyAll() {
  for (int32_t slot = 0; slot < static_cast<int32_t>(m_lisCurrentViewEntity.size()); ++slot)
    SetPreivewCharacterEmpty(slot);
}

void TroopCharacterViewGroup_New::SetPreivewCharacterEmpty(int32_t slot) {
  if (TroopCharacterViewEntity* place = Current(slot)) {
    place->ClearUnit();
    place->PlayFootholdEffect(false, false, 1.0f);
  }
}

void TroopCharacterViewGroup_New::SetBlindButton(bool enable) {
  for (const auto& place : m_lisCurrentViewEntity) {
    if (place) place->SetActiveBlindButton(enable);
  }
}

int32_t TroopCharacterViewGroup_New::GetBlindCount() const {
  int32_t count = 0;
  for (const auto& place : m_liCharacterEntity) {
    // Counts over all places of the group and not only those in the current formation.
    // OnClickBlindButton compares the result with the cap.
    if (place && !place->IsEmpty && place->IsBlind()) ++count;
  }
  return count;
}

int32_t TroopCharacterViewGroup_New::GetSiblingIndex(int32_t slot) const {
  const TroopCharacterViewEntity* place = Current(slot);
  return place ? place->GetSiblingIndex() : -1;
}

void TroopCharacterViewGroup_New::TouchStart() {
  // Both indexes are cleared on every press, because a drag that ends without a target returns
  // early from TouchEndWithDrag and leaves its index set.
  m_nDragEntityIndex = -1;
  m_nChangedEntityIndex = -1;
}

void TroopCharacterViewGroup_New::RestoreTarget() {
  // Reads m_nChangedEntityIndex, so it must be called before that index is replaced or reset.
  TroopCharacterViewEntity* target = Current(m_nChangedEntityIndex);
  if (!target) return;
  target->SetPositionToOrigin();
  const TroopCharacterViewEntity* dragged = Current(m_nDragEntityIndex);
  const bool shifted = dragged && dragged->GetSiblingIndex() < target->GetSiblingIndex();
  target->SetSibling(target->GetSiblingIndex() - (shifted ? 1 : 0));
}

void TroopCharacterViewGroup_New::DragUnit(int32_t positionNumber, Vec2 position) {
  // The first call of a drag fixes the dragged place, and later calls keep it until the next press
  // or a finished swap.
  if (m_nDragEntityIndex < 0) m_nDragEntityIndex = positionNumber;
  const TroopCharacterViewEntity* dragged = Current(m_nDragEntityIndex);
  for (int32_t i = 0; i < static_cast<int32_t>(m_lisCurrentViewEntity.size()); ++i) {
    TroopCharacterViewEntity* place = Current(i);
    // Empty places are not skipped, so a hero can be dragged onto a free one.
    if (i == m_nDragEntityIndex || !place || !place->object().active_in_hierarchy()) continue;
    const engine::Vec3 at = place->GetPosition();
    // The first place in index order within the radius wins, not the nearest one, and a distance
    // equal to the radius counts.
    if (std::hypot(at.x - position.x, at.y - position.y) > POSITION_CHANGE_DISTANCE) continue;
    if (m_nChangedEntityIndex >= 0) RestoreTarget();
    // The target is standing at the dragged hero's origin, so meeting it again means the hero has
    // come home, and the swap is called off. For example, dragging 0 onto 3 moves 3 to the origin
    // of 0, and returning there sends 3 back. Leaving a target for open space does not cancel it,
    // so a release there still swaps.
    if (m_nChangedEntityIndex == i) {
      m_nChangedEntityIndex = -1;
      return;
    }
    m_nChangedEntityIndex = i;
    // The target previews the swap at the dragged hero's place.
    if (dragged) {
      place->SetPosition(dragged->GetOriginPosition());
      const int32_t from = dragged->GetSiblingIndex();
      const int32_t to = place->GetSiblingIndex();
      // The target takes over the dragged hero's depth. Indexes 2 and 5 put it at 2, and indexes 4
      // and 1 put it at 3; direct neighbours stay as they are.
      if (from + 1 < to)
        place->SetSibling(from);
      else if (to < from - 1)
        place->SetSibling(from - 1);
    }
    return;
  }
}

void TroopCharacterViewGroup_New::TouchEndWithDrag(bool playVoice) {
  TroopCharacterViewEntity* dragged = Current(m_nDragEntityIndex);
  // The index is still -1 if the pointer was released after the first drag notification, which
  // never reaches DragUnit, so nothing is swapped then.
  if (!dragged) return;
  dragged->SetPositionToOrigin();
  TroopCharacterViewEntity* target = Current(m_nChangedEntityIndex);
  if (!target) return;
  // The places exchange their contents and do not move themselves, which is why both return to
  // their origins. The editor's slots are traded in the same step so that they match the picture,
  // and its power is refreshed only after that.
  ChangeUnitInfo(m_nChangedEntityIndex, m_nDragEntityIndex, false);
  HeroTroopPopup_New* editor = m_heroTroopPopup.get();
  if (editor) editor->TradeUnitIndex(m_nChangedEntityIndex, m_nDragEntityIndex);
  RestoreTarget();
  // After the exchange the target holds the hero that was dragged, so this is the hero whose voice
  // is played.
  if (playVoice && !target->IsEmpty) PlayEntryVoice(target->GetUnitSkinID());
  if (editor) editor->RefreshAllyPowerAndBuff();
  m_nDragEntityIndex = -1;
  m_nChangedEntityIndex = -1;
}

void TroopCharacterViewGroup_New::TouchEndNoDrag(int32_t tableID) {
  if (tableID <= 0) return;
  if (HeroTroopPopup_New* editor = m_heroTroopPopup.get()) editor->SetUnitEmptyWithTableID(tableID);
}

void TroopCharacterViewGroup_New::ChangeUnitInfo(int32_t a, int32_t b, bool orderToOrigin) {
  TroopCharacterViewEntity* first = Current(a);
  TroopCharacterViewEntity* second = Current(b);
  if (!first || !second) return;
  const auto* rowA = first->UnitBase;
  // The first place's data is copied before anything is written, because filling or clearing that
  // place overwrites it.
  const SUnitPreview previewA = first->PreviewInfo;
  const int32_t levelA = first->GetUnitLevel;
  const bool enemyA = first->IsEnemy;
  const bool emptyA = first->IsEmpty;
  // Empty sides go through ClearUnit, as InitializeUnit ignores a missing row and would leave the
  // old hero standing. If a holds a hero and b is empty, a is cleared and b receives the hero.
  if (second->IsEmpty) {
    first->ClearUnit();
  } else {
    first->InitializeUnit(second->UnitBase, second->PreviewInfo, second->GetUnitLevel,
                          second->IsEnemy, orderToOrigin);
  }
  if (emptyA) {
    second->ClearUnit();
  } else {
    second->InitializeUnit(rowA, previewA, levelA, enemyA, orderToOrigin);
  }
}

void TroopCharacterViewGroup_New::PlayEntryVoice(int32_t unitID) {
  if (AudioManager::IsQuitting()) return;
  const TableData::TableData_Voice* row =
      TableManager::Skin::FindVoice(unitID, Helper_Skin::GetSkinKey(SkinKeyType::ENTRY));
  AudioManager* audio = AudioManager::Instance();
  // The running voice is stopped before the row is checked, so a unit without an entry line still
  // silences the previous one.
  audio->Stop(TrackPlayType::VOICE);
  if (!row) return;
  const AssetBundleType bundle =
      Utils::ParseEnum<AssetBundleType>(row->AssetbundleType, AssetBundleType::Voice_UnitGeneral);
  audio->Play(bundle, TrackPlayType::VOICE, row->Valuse, false, false, 1.0f);
}
