/*
 * Runs the talk balloon over a hero: InitNotify stores whom to follow, starts a random voice line
 * and sets how long the balloon stays. When it ends, the balloon hands its own object to
 * HousingManager.
 */
#include "screens/housing/HousingTalkNotify.h"

#include "account/Helper_Skin.h"
#include "content/housing/HousingManager.h"
#include "engine/core/world.h"
#include "tables/registry/Unit.h"

void HousingTalkNotify::InitNotify(engine::SceneObject* follow, int32_t characterId) {
  m_followTarget = follow;
  m_characterId = characterId;
  PlayDialog();
  const DialogTalk* talk = m_dialogTalk.get();
  // Read only after PlayDialog, so the time belongs to the line just started: 2.0 seconds of play
  // give 2.5. Without a talk part 0.5 remains.
  m_disableTime = (talk ? talk->GetTotalPlayTime() : 0.0f) + 0.5f;
  UpdateNotify();
}

void HousingTalkNotify::PlayDialog() {
  // The presentation's generator: a balloon never draws from a battle's.
  const auto kind = static_cast<SkinKeyType>(object().world().random().range(1, 6));
  const TableData::TableData_Voice* voice =
      TableManager::Skin::FindVoice(m_characterId, Helper_Skin::GetSkinKey(kind));
  DialogTalk* talk = m_dialogTalk.get();
  if (!voice || !talk) return;
  talk->PlayDialog(DialogData(0.0f, true, DIALOG_TYPE::LEFT, m_characterId, voice->Valuse,
                              DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE, voice),
                   nullptr);
}

void HousingTalkNotify::EndNotify() { HousingManager::Instance()->RemoveNotify(&object()); }
