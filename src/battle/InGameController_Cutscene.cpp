// The battle's sounds, music and voices, the guild-war kill and support cut scenes one after
// another, the idle battle's random dialogues and the voices of a touched hero in the lobby. All
// of it is presentation: it never draws from the battle generator.

#include <array>
#include <cmath>
#include <optional>

#include "account/Helper_Skin.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "core/Utils.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

// Gives the battle controller its audio and scripted presentation, reaching the client only
// through the installed InGameServices. Sound requests pass checks for missing services and
// switched-off cameras before they are played, and delayed effects are put aside in lists. Kill
// and support cut scenes share one pattern: requests join a queue, a handler called repeatedly
// waits out a gap and takes the front entry, and the matching remove method starts the next gap.
// Idle dialogues run on a timer that must be armed again after each firing. A touch on an allied
// unit picks a random voice line and, for most keys, shows its text.
float InGameController::PlaySoundVoice(AssetBundleType _eBundleType, std::string_view _sAudioName,
                                       bool _bLoop) {
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || services->AllCameraDisabled() || _sAudioName.empty()) return 0.0f;
  return services->PlayForIngameVoice(_eBundleType, std::string(_sAudioName), _bLoop);
}

// With cameras off the request is dropped here, but with no services installed it is still queued;
// HandleCheckKillCutscene_Ally later takes such an entry without spawning anything.
void InGameController::SetKillCutscene(int32_t _nKillSkinID, int32_t _nDeathSkinID, bool _bAlly,
                                       int32_t _nKillCount) {
  InGameServices* services = InGameServices::Installed;
  if (services != nullptr && services->AllCameraDisabled()) return;
  m_lisKillCutscene.push_back(KillCutsceneInfo{_nKillSkinID, _nDeathSkinID, _bAlly, _nKillCount});
}

// ---- Sound effects and music ------------------------------------------------------------------

namespace {

// Missing services count as cameras off, so after a false result the pointer can be used without
// another null check.
bool CamerasOff(InGameServices* services) {
  return services == nullptr || services->AllCameraDisabled();
}

}  // namespace

// Voice bundles share the voice track, the one CheckIdleVoiceMousePosition stops before it speaks;
// other bundles go to the effects track.
int32_t InGameController::GetTrackPlayType(AssetBundleType _eBundleType) {
  switch (_eBundleType) {
    case AssetBundleType::Voice_Tutorial:
    case AssetBundleType::Voice_UnitSkill:
    case AssetBundleType::Voice_UnitGeneral:
      return InGameServices::kTrackVoice;
    default:
      return InGameServices::kTrackSFX;
  }
}

void InGameController::PlaySoundSFXNow(AssetBundleType _eBundleType, const std::string& _sAudioName,
                                       bool _bLoop) {
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr) return;
  // The configured volume applies only in guild war and only once the constants are loaded;
  // otherwise effects play at 1.0.
  const float volume = CurrentMode_IsGuildWar() && Battle::Constants::BattleConstants
                           ? Battle::Constants::BattleConstants->Volume_SFX
                           : 1.0f;
  services->PlaySound(_eBundleType, GetTrackPlayType(_eBundleType), _sAudioName, _bLoop, false,
                      volume);
}

void InGameController::PlaySoundSFX(AssetBundleType _eBundleType, const std::string& _sAudioName,
                                    float _fPlayDelay, bool _bLoop) {
  // The checks run when the sound is requested. PlaySoundSFXNow repeats only the one for missing
  // services.
  if (CamerasOff(InGameServices::Installed) || IsIdle || _sAudioName.empty()) return;
  // Zero plays at once, a positive delay is stored, and a negative one plays nothing.
  if (_fPlayDelay == 0.0f) {
    PlaySoundSFXNow(_eBundleType, _sAudioName, _bLoop);
  } else if (_fPlayDelay > 0.0f) {
    // The two lists are parallel: a delay and its sound share an index, so entries must be added
    // and removed in both together.
    m_lisSoundPlayDelay.push_back(_fPlayDelay);
    m_lisSoundPlayDelayInfo.emplace_back(_eBundleType, _sAudioName, _bLoop);
  }
}

void InGameController::PlaySoundBGM(AssetBundleType _eBundleType, const std::string& _sAudioName,
                                    bool _bLoop) {
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr) return;
  // The old music stops before the camera check, so a change of music with cameras off leaves
  // silence and not the previous track.
  services->StopSound(InGameServices::kTrackBGM);
  if (services->AllCameraDisabled()) return;
  services->PlaySound(_eBundleType, InGameServices::kTrackBGM, _sAudioName, _bLoop, false, 1.0f);
}

// ---- Guild-war cut scenes ---------------------------------------------------------------------

void InGameController::HandleCheckKillCutscene_Ally() {
  InGameServices* services = InGameServices::Installed;
  if (services != nullptr && services->HasKillCutscene()) {
    services->UpdateKillCutscene();
    // The update may have ended the scene, so it is checked again; if it is gone, this same call
    // goes on to the gap below.
    if (services->HasKillCutscene()) return;
  }
  // The gap runs down even while the queue is empty. The call that takes it to zero or below still
  // returns: with 0.05 left and steps of 0.02, three calls count down and the fourth may spawn.
  if (m_fCutsceneCooltime > 0.0f) {
    // By the frame time, once per step: at high speed the gap shortens faster.
    m_fCutsceneCooltime -= FrameDeltaTime();
    return;
  }
  if (m_lisKillCutscene.empty()) return;
  // Copied before the erase, which would invalidate a reference to the front element.
  const KillCutsceneInfo info = m_lisKillCutscene.front();
  m_lisKillCutscene.erase(m_lisKillCutscene.begin());
  // The entry has already left the queue, so with cameras off it is lost, not postponed.
  if (!CamerasOff(services))
    services->SpawnKillCutscene(info.killUnitSkinID, info.deathUnitSkinID, info.isAlly,
                                info.killCount);
}

void InGameController::RemoveKillCutscene() {
  InGameServices* services = InGameServices::Installed;
  // Without a scene on show nothing happens, so a repeated call can't restart the gap.
  if (services == nullptr || !services->HasKillCutscene()) return;
  services->ReturnKillCutscene();
  m_KillCutscene.reset();
  m_fCutsceneCooltime = Battle::Constants::BattleConstants
                            ? Battle::Constants::BattleConstants->KillCutsceneCooltime
                            : 0.0f;
}

// Unlike SetKillCutscene, this queues even with cameras off; the check comes when the entry is
// taken.
void InGameController::AddSupportCutSceneForList(int32_t _nSkinID, bool _bAlly) {
  m_lisSupportCutSceneSkinID.emplace_back(_nSkinID, _bAlly);
}

void InGameController::HandleUpdateSupportCutscene() {
  InGameServices* services = InGameServices::Installed;
  if (services != nullptr && services->HasSupportCutScene()) services->UpdateSupportCutScene();
}

void InGameController::HandleCheckSupportCutSceneCooltime() {
  InGameServices* services = InGameServices::Installed;
  // The gap counts down only while an entry waits and no scene is shown. A request made long after
  // the last scene therefore still waits out whatever remained of the gap.
  if (m_lisSupportCutSceneSkinID.empty() || (services != nullptr && services->HasSupportCutScene()))
    return;
  if (m_fSupportCutSceneCooltime > 0.0f) {
    m_fSupportCutSceneCooltime -= DeltaTimeReal();
    return;
  }
  const std::pair<int32_t, bool> next = m_lisSupportCutSceneSkinID.front();
  m_lisSupportCutSceneSkinID.erase(m_lisSupportCutSceneSkinID.begin());
  if (!CamerasOff(services)) services->SpawnSupportCutScene(next.first, next.second);
}

void InGameController::RemoveSupportCutScene() {
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || !services->HasSupportCutScene()) return;
  services->ReturnSupportCutScene();
  m_SupportCutScene.reset();
  m_fSupportCutSceneCooltime = kSupportCutSceneGap;
}

// ---- The idle battle's dialogues and the lobby's touch voices ---------------------------------

void InGameController::HandleCheckIdleDialogueTime() {
  if (m_fCurrentIdleDialogueCooltime == kIdleDialogueDisarmed) return;
  if (m_fCurrentIdleDialogueCooltime > 0.0f) {
    m_fCurrentIdleDialogueCooltime -= DeltaTimeReal_Sync();
    return;
  }
  // Disarmed before speaking, so each arming gives one attempt, and a new cooldown set during
  // SetRandomDialogue would not be overwritten.
  m_fCurrentIdleDialogueCooltime = kIdleDialogueDisarmed;
  SetRandomDialogue();
}

void InGameController::SetRandomDialogue() {
  engine::World* world = engine::World::current();
  if (world == nullptr || Units_Allies_Main.empty()) return;
  // The pick is used directly as an index, so the range has to exclude its upper bound: three
  // units need 0 to 2. An empty slot means no dialogue, with no second pick.
  const int32_t pick = world->random().range(0, static_cast<int32_t>(Units_Allies_Main.size()));
  if (CharacterBase* unit = Units_Allies_Main[static_cast<size_t>(pick)].get())
    unit->SetDialogueRandomText();
}

void InGameController::SetDialogueCoolTime(float _fCoolTime) {
  // -1 asks for a random delay from the idle constants; other values are stored as given. Without
  // constants or a world the delay is 0, so the next HandleCheckIdleDialogueTime call fires.
  if (_fCoolTime != -1.0f) {
    m_fCurrentIdleDialogueCooltime = _fCoolTime;
    return;
  }
  const Battle::IdleConstantsGroup* idle = Battle::Constants::IdleConstants.get();
  engine::World* world = engine::World::current();
  m_fCurrentIdleDialogueCooltime =
      idle != nullptr && world != nullptr
          ? world->random().range(idle->DialogueDelayMin, idle->DialogueDelayMax)
          : 0.0f;
}

void InGameController::CheckIdleVoiceMousePosition() {
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || services->IdleTouchBlocked() || !engine::ui::Input::pointer_down())
    return;
  const std::optional<engine::ui::Vec2> point =
      services->ScreenToWorldPoint(engine::ui::Input::pointer_position());
  if (!point) return;
  CharacterBase* speaker = nullptr;
  for (const engine::Ref<CharacterBase>& ref : Units_Allies_Main) {
    CharacterBase* unit = ref.get();
    if (unit == nullptr) continue;
    const engine::ui::Vec2 d = unit->CenterPosition() - *point;
    // The first unit in list order within the radius speaks, even if a later one is closer. An
    // offset of (3, 4) is a distance of 5 and counts only if the radius is larger than 5.
    if (std::sqrt(d.x * d.x + d.y * d.y) < kIdleVoiceTouchRadius) {
      speaker = unit;
      break;
    }
  }
  engine::World* world = engine::World::current();
  if (speaker == nullptr || world == nullptr) return;
  static constexpr std::array<SkinKeyType, 5> kKeys = {SkinKeyType::ENTRY, SkinKeyType::GET,
                                                       SkinKeyType::GREETING, SkinKeyType::ULT,
                                                       SkinKeyType::TITLE};
  const SkinKeyType key =
      kKeys[static_cast<size_t>(world->random().range(0, static_cast<int32_t>(kKeys.size())))];
  const TableData::TableData_Voice* row =
      TableManager::Skin::FindVoice(speaker->SkinID, Helper_Skin::GetSkinKey(key));
  // Leaving before the stop below lets a voice already playing continue when the skin has no line
  // for this key.
  if (row == nullptr) return;
  services->StopSound(InGameServices::kTrackVoice);
  const AssetBundleType type =
      Utils::ParseEnum<AssetBundleType>(row->AssetbundleType, AssetBundleType::Voice_UnitGeneral);
  const float length = PlaySoundVoice(type, row->Valuse, false);
  // A TITLE line is heard without dialogue text. The length is 0 when PlaySoundVoice played
  // nothing.
  if (key != SkinKeyType::TITLE) speaker->SetDialogue(row->Valuse, length);
}
