// Voices of the battle and the queue of guild-war kill cut scenes.

#include "battle/InGameController.h"
#include "battle/InGameServices.h"

float InGameController::PlaySoundVoice(AssetBundleType _eBundleType, const std::string& _sAudioName, bool _bLoop) {
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || services->AllCameraDisabled() || _sAudioName.empty()) return 0.0f;
  return services->PlayForIngameVoice(_eBundleType, _sAudioName, _bLoop);
}

void InGameController::SetKillCutscene(int32_t _nKillSkinID, int32_t _nDeathSkinID, bool _bAlly, int32_t _nKillCount) {
  InGameServices* services = InGameServices::Installed;
  if (services != nullptr && services->AllCameraDisabled()) return;
  m_lisKillCutscene.push_back(KillCutsceneInfo{_nKillSkinID, _nDeathSkinID, _bAlly, _nKillCount});
}
