#include "screens/lobby/DialogManager.h"

#include "content/heroes/HeroManager.h"
#include "engine/core/world.h"
#include "tables/registry/Unit.h"

void DialogManager::ShowWellComeDialog(SkinKeyType skinKeyType) {
  if (!m_isShowWellComeDialog) return;
  m_isShowWellComeDialog = false;
  const HeroManager::HeroList& heroes = HeroManager::Instance()->GetHeroList();
  if (!heroes || heroes->empty()) return;
  engine::Random& random = object().world().random();
  const std::string key = Helper_Skin::GetSkinKey(skinKeyType);
  for (int32_t attempt = 0; attempt < kMaxTries; ++attempt) {
    const auto pick = static_cast<size_t>(random.range(0, static_cast<int32_t>(heroes->size())));
    const Shared<ZKShare::Define::SHero>& hero = (*heroes)[pick];
    if (!hero) continue;
    const int32_t skin = hero->GetSkinID();
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(skin);
    const TableData::TableData_Voice* voice = TableManager::Skin::FindVoice(skin, key);
    if (!voice) continue;
    DialogData data;
    data.lines.push_back({0.1f, true, DIALOG_TYPE::LEFT, unit ? unit->ID : skin, voice->Valuse,
                          DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE, voice, {}});
    PlayDialog(data);
    return;
  }
}

void DialogManager::PlayDialog(const DialogData& dialogData) {
  if (OpenDialogPopup) {
    OpenDialogPopup(dialogData);
    return;
  }
  for (const DialogData::Line& line : dialogData.lines)
    OpenedLog.push_back("DialogPopup " + std::to_string(line.character) + " " + line.textKey);
}

void DialogManager::CheatPlay() {
  Init();
  ShowWellComeDialog(SkinKeyType::GREETING);
}
