/*
 * Fills and builds the tower ranking window. Entering it subscribes to the tower manager's ranking
 * signal and then requests a ranking; the reply replaces the stored rankers, fills the player's
 * own row and sizes the list, whose callback fills each row from the stored ranker at the same
 * index. List rows and the own row share TowerRankEntity::InitUserInfo, which takes the floor a
 * player stands on and shows the one below it. Register ties the row template to the name under
 * which the list asks for it.
 */
#include "screens/tower/TowerRankingPopup.h"

#include <cstdio>
#include <vector>

#include "account/AccountManager.h"
#include "battle/presentation/ButtonSound.h"
#include "core/Utils_Text.h"
#include "engine/assets/templates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// The icon's table id: the first of the profile ids, 0 for none.
int32_t FirstRankerProfileID(const std::string& profileIDs) {
  // Only the first id counts: ids that parse to 5 and 7 give 5, and a string without ids gives 0.
  const std::vector<int32_t> ids = Utils::ParseProfileIDs(profileIDs);
  return ids.empty() ? 0 : ids.front();
}

}  // namespace

// ---- TowerRankEntity ----------------------------------------------------------------------------

std::string TowerRankEntity::ClearDate(engine::DateTime date) {
  char text[16];
  // Zero padding gives ten characters for a four-digit year, so 7 March 2024 becomes 2024/03/07
  // and fits the 16 bytes with its terminator.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year(), date.month(), date.day());
  return text;
}

std::string TowerRankEntity::RankText(int32_t rank) {
  return rank < 0 ? std::string(kNoRank) : std::to_string(rank);
}

// The rank leads the sprite name, so 2 gives "2Rank1", while 0, 4 and negative ranks give the
// empty string that SetRankImage takes as no medal.
std::string TowerRankEntity::MedalSprite(int32_t rank) {
  return rank >= 1 && rank <= 3 ? std::to_string(rank) + "Rank1" : std::string();
}

void TowerRankEntity::InitUserInfo(int64_t playerID, int32_t iconTableID,
                                   const std::string& nickname, int32_t level, int32_t floor,
                                   engine::DateTime clear, int32_t rank,
                                   const std::string& profileIDs) {
  // The floor a ranker stands on is the one after the floor last cleared.
  TowerUserSlotBase::InitUserInfo(playerID, iconTableID, nickname, level, floor - 1, profileIDs);
  // Must match the floor given to the base call above: a ranker standing on floor 13 gets the
  // label for 12, and a tap on the profile also passes 12.
  LoadFloor(floor - 1);
  LoadClearTime(clear);
  SetRankImage(rank);
}

void TowerRankEntity::LoadFloor(int32_t floor) {
  if (LocalizeString* label = m_cLastFloor.get())
    label->SetLocaleKey("ui_localize_floor", {std::to_string(floor)});
}

void TowerRankEntity::LoadClearTime(engine::DateTime date) {
  if (LocalizeString* label = m_cClearLocalize.get())
    label->SetLocaleKey("ui_localize_clear_time", {ClearDate(date)});
}

void TowerRankEntity::SetRankImage(int32_t rank) {
  if (LocalizeString* label = m_cRank.get()) label->SetCustomText(RankText(rank));
  if (AtlasImage* medal = m_RankImage.get()) {
    const std::string sprite = MedalSprite(rank);
    if (!sprite.empty()) medal->SetImage(AtlasType::UIICON, sprite);
    // The active state is written in both cases, so a row that showed rank 2 and is filled again
    // with rank 5 loses its old medal.
    medal->object().set_active(!sprite.empty());
  }
}

// ---- TowerRankingPopup --------------------------------------------------------------------------

void TowerRankingPopup::OnEnter() {
  if (auto* list = m_cScrollContentTowerUserRank.get()) {
    // Set before the request goes out, because the reply resizes the list and the rows get their
    // content through this callback.
    list->eventItemUpdate = [this](int32_t index, TowerRankEntity* row) {
      HandlerTowerUserRank(index, row);
    };
  }
  // Dropping the former connection first means that entering twice without leaving still keeps one
  // subscription; otherwise each reply would be handled twice.
  StagetowerManager::OnChangeTowerRanking.remove(m_rankingConnection);
  m_rankingConnection = StagetowerManager::OnChangeTowerRanking.add(
      [popup = engine::Ref<TowerRankingPopup>(this)](const ServerProtocol::ResTowerRanking& res) {
        // A reply requested before the popup was left reaches this copy of the subscription;
        // only the entered popup shows it.
        if (TowerRankingPopup* p = popup.get(); p && p->object().active_in_hierarchy())
          p->HandlerLoadTowerRankingUser(res);
      });
  // Sent only after subscribing, so that the reply finds its handler in place.
  StagetowerManager::Instance()->Send_StageTowerRank();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void TowerRankingPopup::OnLeave() {
  StagetowerManager::OnChangeTowerRanking.remove(m_rankingConnection);
}

void TowerRankingPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// The stored rankers must be complete before the list is resized, since HandlerTowerUserRank reads
// them by index. A reply without a ranks list counts as one with no rankers: the own row is still
// filled and the no-record label appears.
void TowerRankingPopup::HandlerLoadTowerRankingUser(const ServerProtocol::ResTowerRanking& res) {
  m_STowerUser.clear();
  if (res.ranks) {
    for (const auto& ranker : *res.ranks) {
      // Null entries are left out here, which lets HandlerTowerUserRank dereference an entry after
      // checking the index alone.
      if (ranker) m_STowerUser.push_back(ranker);
    }
  }
  AccountManager* account = AccountManager::Instance();
  const std::string profileIDs = account->GetPlayer().profileids;
  if (TowerRankEntity* own = m_cTowerRankEntity.get()) {
    // The own rank comes from the reply and not from a position in the list, so a player outside
    // the list can still show a rank; a negative one reads "-----". The floor goes in as received,
    // because InitUserInfo subtracts the one.
    own->InitUserInfo(account->PlayerID(), FirstRankerProfileID(profileIDs), account->NickName(),
                      account->Level(), res.myfloor, res.myclear, res.myrank, profileIDs);
  }
  const auto count = static_cast<int32_t>(m_STowerUser.size());
  if (auto* list = m_cScrollContentTowerUserRank.get()) list->TryListUpdate(count);
  if (engine::SceneObject* label = m_NoRecordText.get()) label->set_active(count == 0);
}

void TowerRankingPopup::HandlerTowerUserRank(int32_t index, TowerRankEntity* row) {
  // An index outside the stored rankers leaves the row as it was.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_STowerUser.size()) return;
  const ZKShare::Define::STowerRanker& r = *m_STowerUser[static_cast<size_t>(index)];
  row->InitUserInfo(r.playerid, FirstRankerProfileID(r.profileids), r.nickname, r.level, r.floor,
                    r.clear, index + 1, r.profileids);
}

// ---- The templates ------------------------------------------------------------------------------

namespace {

// Used for the list's row template and for the own row alike, so a layout change here affects
// both.
void BuildRankRow(engine::SceneObject& root, TowerRankEntity& row) {
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {860, 140};
  row.m_cRank = Label(root, "Rank", {-380, 0}, {80, 60});
  engine::SceneObject* medal = PopupTemplates::Child(root, "Medal", {-380, 0}, {80, 80});
  row.m_RankImage = medal->add_component<AtlasImage>();
  // Hidden until SetRankImage finds a medal for the rank.
  medal->set_active(false);
  row.m_cHeroCustomProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-260, 0}, 110);
  row.m_cNickName = Label(root, "Nickname", {-20, 30}, {320, 50});
  engine::SceneObject* combat = PopupTemplates::Child(root, "Combat", {-20, -30}, {320, 50});
  // The base InitUserInfo hides this block, and with it the power label inside; only
  // SetCombatPower shows it again.
  row.m_obCombat = combat;
  row.m_cCombatPower = Label(*combat, "CombatPower", {0, 0}, {320, 50});
  row.m_cLastFloor = Label(root, "Floor", {250, 30}, {300, 50});
  row.m_cClearLocalize = Label(root, "Clear", {250, -30}, {300, 50});
}

void BuildRankingPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<TowerRankingPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1500});
  PopupTemplates::Label(*frame, "Title", {0, 690}, {700, 80})->SetLocaleKey("ui_localize_ranking");
  popup->m_cScrollContentTowerUserRank = PopupTemplates::ScrollList<ScrollContent_TowerUserRank>(
      *frame, "Ranks", {0, 60}, {880, 1160}, TowerRankingPopup::kRankRow, 1);
  LocalizeString* none = PopupTemplates::Label(*frame, "NoRecord", {0, 60}, {700, 80});
  none->SetLocaleKey("ui_localize_no_record");
  popup->m_NoRecordText = &none->object();
  engine::SceneObject* own = PopupTemplates::Child(*frame, "Own", {0, -630}, {860, 140});
  auto* ownRow = own->add_component<TowerRankEntity>();
  BuildRankRow(*own, *ownRow);
  // This row stands outside the scroll list, so TryListUpdate does not touch it and
  // HandlerLoadTowerRankingUser fills it directly.
  popup->m_cTowerRankEntity = ownRow;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 690}, &label)
      ->on_click.add(popup, &TowerRankingPopup::OnExit);
}

}  // namespace

void TowerRankingPopup::Register() {
  engine::TemplateRegistry::add(kRankRow, [](engine::SceneObject& root) {
    BuildRankRow(root, *root.add_component<TowerRankEntity>());
  });
  engine::TemplateRegistry::add("UI/Popup/TowerRankingPopup", BuildRankingPopup);
  GuiManager::RegisterWindow<TowerRankingPopup>();
}
