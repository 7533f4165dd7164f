/*
 * Sets a dialogue part's text and plays a line's voice from the bundle its voice row names.
 */
#include "screens/quest/dialog/DialogBase.h"

#include "battle/presentation/AudioManager.h"
#include "core/Utils.h"

void DialogBase::SetLocalize(const std::string& localizeKey) {
  if (LocalizeString* text = m_dialogText.get()) text->SetLocaleKey(localizeKey);
}

AssetBundleType DialogBase::VoiceBundle(const TableData::TableData_Voice& voice) {
  if (!Utils::IsDefinedEnum<AssetBundleType>(voice.AssetbundleType))
    return AssetBundleType::Voice_UnitGeneral;
  return Utils::ParseEnum<AssetBundleType>(voice.AssetbundleType,
                                           AssetBundleType::Voice_UnitGeneral);
}

void DialogBase::PlayVoice(const DialogData& line) {
  // A line without a voice returns before the stop below, so a voice still playing from an earlier
  // line is not cut off here.
  if (!line.voiceData || AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::VOICE);
  audio->PlayForIngameVoice(VoiceBundle(*line.voiceData), TrackPlayType::VOICE,
                            line.voiceData->Valuse, true, false);
}
