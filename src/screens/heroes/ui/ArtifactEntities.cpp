/*
 * Fills the artifact parts of the hero screens: a passive description that lights up at the
 * required level, and an entry that offers one artifact to one hero. The entry's InitializeEntity
 * clears the old state, looks up the artifact and its wearer, and shows the button or text that
 * fits. The click handlers rely on what was stored there, and the replies to equip and swap
 * requests come back through RaiseEquipEvent.
 */
#include "screens/heroes/ui/ArtifactEntities.h"

#include <string>

#include "battle/presentation/ButtonSound.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ArtifactManager.h"
#include "content/quest/QuestPackage.h"
#include "core/Utils.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/ContentType.h"
#include "model/content/quest/DefineQuest.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Equip.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

using HeroScreens::SetShown;

// An empty text counts as blank too, since the search finds nothing in either case.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// ---- ArtifactPassiveDescEntity ----

void ArtifactPassiveDescEntity::InitializeEntity(const TableData::TableData_Artifact* artifact,
                                                 const Shared<ZKShare::Define::SArtifact>& data) {
  // The required level itself is enough: with EquipLV 10, level 10 is active and level 9 is not. A
  // missing table row or missing artifact data counts as inactive.
  m_bActive = artifact && data && data->level >= artifact->EquipLV;
  SetShown(m_ActiveIcon, m_bActive);
  if (!m_Description) return;
  m_Description->SetLocaleKey(artifact ? artifact->EffectDesc : std::string());
  m_Description->SetColor(m_bActive ? m_ActiveColor : m_DeActiveColor);
  m_Description->SetOutlineColor(m_bActive ? m_ActiveOutColor : m_DeActiveOutColor);
}

// ---- ArtifactChangeEntity ----

void ArtifactChangeEntity::Release() {
  // Clears the leftovers of the artifact shown before. m_GetDesc and m_Lock are not touched here;
  // InitializeEntity sets them once it has an artifact.
  SetShown(m_EquipBtn, false);
  SetShown(m_ChangeBtn, false);
  SetShown(m_MoveBtn, false);
  SetShown(m_EquipHeroSlot, false);
  SetShown(m_AlreadyDesc.get(), false);
  SetShown(m_Line.get(), false);
  equipmentInfo = nullptr;
  artifactData = nullptr;
  heroInfo = nullptr;
  equipHeroInfo = nullptr;
}

void ArtifactChangeEntity::InitializeEntity(const Shared<SHero>& hero,
                                            const TableData::TableData_Artifact* artifact) {
  Release();
  heroInfo = hero;
  if (!artifact) return;
  artifactData = ArtifactManager::Instance()->FindArtifactToID(artifact->EquipID);
  equipmentInfo = TableManager::Equip::Find(artifact->EquipID);
  SetShown(m_GetDesc, false);
  SetShown(m_Lock.get(), false);
  if (artifactData) {
    equipHeroInfo = HeroManager::Instance()->FindEquipArtifactHero(artifactData->artifactid);
    if (m_InfoSlot) m_InfoSlot->InitItemBox(*artifactData);
    // Three cases for an artifact that was found: without a wearer it can be equipped, when
    // IsSameEquipArtifact holds only the note is shown, and otherwise the wearer appears with the
    // change button.
    if (!equipHeroInfo) {
      SetShown(m_EquipBtn, true);
    } else if (IsSameEquipArtifact()) {
      SetShown(m_AlreadyDesc.get(), true);
    } else {
      SetShown(m_EquipHeroSlot, true);
      if (m_EquipHeroSlot) m_EquipHeroSlot->Init(equipHeroInfo, nullptr);
      SetShown(m_ChangeBtn, true);
    }
  } else {
    // The check reads equipmentInfo and artifactData, so both must be set by now. As artifactData
    // is null here, it looks at the table row of level 0.
    SetShown(m_MoveBtn, IsUnlockMoveContent());
    if (m_InfoSlot) m_InfoSlot->InitItemBox(artifact);
    SetShown(m_GetDesc, true);
    if (m_GetDesc) m_GetDesc->SetLocaleKey(artifact->GetDesc);
    SetShown(m_Lock.get(), !artifact->Enable);
  }
  if (m_ArtifactName) m_ArtifactName->SetLocaleKey(equipmentInfo ? equipmentInfo->Name : "");
}

void ArtifactChangeEntity::SetActiveLine(bool active) { SetShown(m_Line.get(), active); }

// Says no at the first gap: no equipment row, no artifact row, a blank Move, or a name that
// ParseEnum does not know and turns into End. An unset IsUnlockContent hook also counts as locked.
bool ArtifactChangeEntity::IsUnlockMoveContent() const {
  if (!equipmentInfo) return false;
  const auto* row =
      TableManager::Artifact::Find(equipmentInfo->Index, artifactData ? artifactData->level : 0);
  if (!row || IsBlank(row->Move)) return false;
  const ContentType content = Utils::ParseEnum(row->Move, ContentType::End);
  if (content == ContentType::End) return false;
  return RedDotSources::IsUnlockContent && RedDotSources::IsUnlockContent(content);
}

void ArtifactChangeEntity::ClosePopups() {
  GuiManager::Instance()->Hide("ArtifactChangePopup");
  GuiManager::Instance()->Hide("ArtifactInfomationPopup");
}

// The reply handler of both requests; a reply without a hero raises no event.
void ArtifactChangeEntity::RaiseEquipEvent(Shared<SHero> changed) {
  if (changed) OnEquipEvent.raise(*changed);
}

void ArtifactChangeEntity::OnClick_Equip() {
  if (!heroInfo || !artifactData) return;
  ClosePopups();
  ArtifactManager::Instance()->Send_ArtifactEquip(heroInfo->heroid, artifactData->artifactid,
                                                  RaiseEquipEvent);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip);
}

void ArtifactChangeEntity::OnClick_Change() {
  // equipHeroInfo is null while nobody wears the artifact, so a swap needs a hero on both sides.
  if (!heroInfo || !equipHeroInfo) return;
  ClosePopups();
  ArtifactManager::Instance()->Send_ArtifactSwap(heroInfo->heroid, equipHeroInfo->heroid,
                                                 RaiseEquipEvent);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip);
}

void ArtifactChangeEntity::OnClick_Move() {
  // This check also guarantees that equipmentInfo and the row looked up below exist, so they are
  // used without further tests.
  if (!IsUnlockMoveContent()) return;
  const auto* row =
      TableManager::Artifact::Find(equipmentInfo->Index, artifactData ? artifactData->level : 0);
  // The same Move text is read here as another enum than in the check; a name unknown to this one
  // gives None, and the click does nothing.
  const auto move = Utils::ParseEnum(row->Move, DefineQuest::MoveContentsType::None);
  if (move != DefineQuest::MoveContentsType::None) QuestPackage::MoveContent(move);
}
