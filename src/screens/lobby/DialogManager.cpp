/*
 * Picks a random owned hero with a fitting voice line for the greeting and passes the line on to
 * the dialogue popup. Both PlayDialog overloads end in the list version, which either calls the
 * installed hook or writes to the log.
 */
#include "screens/lobby/DialogManager.h"

#include <utility>

#include "content/heroes/HeroManager.h"
#include "engine/core/world.h"
#include "tables/registry/Unit.h"

void DialogManager::ShowWellComeDialog(SkinKeyType skinKeyType) {
  if (!m_isShowWellComeDialog) return;
  // Cleared before the heroes are checked, so a call with an empty hero list uses up the greeting
  // too.
  m_isShowWellComeDialog = false;
  const HeroManager::HeroList& heroes = HeroManager::Instance()->GetHeroList();
  if (!heroes || heroes->empty()) return;
  engine::Random& random = object().world().random();
  const std::string key = Helper_Skin::GetSkinKey(skinKeyType);
  for (int32_t attempt = 0; attempt < kMaxTries; ++attempt) {
    // Each draw is independent, so the same hero can come up again and use another attempt.
    const auto pick = static_cast<size_t>(random.range(0, static_cast<int32_t>(heroes->size())));
    const Shared<ZKShare::Define::SHero>& hero = (*heroes)[pick];
    if (!hero) continue;
    const int32_t skin = hero->GetSkinID();
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(skin);
    const TableData::TableData_Voice* voice = TableManager::Skin::FindVoice(skin, key);
    if (!voice) continue;
    // Without a unit row, the skin id stands in as the character id.
    PlayDialog(DialogData(0.1f, true, DIALOG_TYPE::LEFT, unit ? unit->ID : skin, voice->Valuse,
                          DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE, voice));
    return;
  }
}

void DialogManager::PlayDialog(DialogData dialogData) {
  std::vector<DialogData> list;
  list.push_back(std::move(dialogData));
  PlayDialog(std::move(list));
}

void DialogManager::PlayDialog(std::vector<DialogData> dialogList) {
  if (OpenDialogPopup) {
    OpenDialogPopup(std::move(dialogList));
    return;
  }
  for (const DialogData& line : dialogList)
    OpenedLog.push_back("DialogPopup " + std::to_string(line.characterId) + " " + line.localizeKey);
}

void DialogManager::CheatPlay() {
  // Makes the greeting due again; otherwise ShowWellComeDialog would return at once after the
  // first showing.
  Init();
  ShowWellComeDialog(SkinKeyType::GREETING);
}
