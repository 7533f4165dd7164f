// The remembered choices of the feature screens: per-player keys, tutorial bits, saved troops,
// notices, banners, popups, the pending ability re-roll, chat read counts and the guild level.

#include "model/DataStorage/DataAreas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/PrefsManager.h"

namespace {

using DataStorage::PrefsManager;
using namespace DataStorage;
using Battle::HeroSelectValue;
using DATA_BATTLE::TroopModeType;
using DATA_BATTLE::TroopSlots;

// Drives the stored choices of the feature screens through their DATA_ functions and compares them
// with the raw entries in the settings store. The fixture supplies what those functions ask for
// from outside: the logged-in player, the challenge being set up, and the device and server
// clocks. A test changes one of these fields between calls to show which stored values depend on
// it. Raw reads often pass an odd fallback such as -7, which tells a missing entry from a stored
// 0.
class DataAreas : public testsupport::LocalSettingsTest {};

TEST_F(DataAreas, TwoPlayersOnOneDeviceKeepTheirOwnAutoSpeedAndCampaignMode) {
  playerId = 1001;
  DATA_BATTLE::SetAuto(true);
  DATA_BATTLE::SetFast(2);
  DATA_PLAYINFO::SaveCampaignModeIsHard(true);
  DATA_BATTLE::SetTroop(TroopModeType::ARENA,
                        std::make_shared<TroopSlots>(TroopSlots{HeroSelectValue(4)}));
  DATA_MAZE::SetZoomValue(1.5f);
  DATA_DUNGEON::DontShowClearPopup(3);
  // The player id is appended to the key, with an underscore for the battle choices and without
  // one for the campaign mode.
  EXPECT_EQ(PrefsManager::GetInt("auto_1001"), 1);
  EXPECT_EQ(PrefsManager::GetInt("fast_1001"), 2);
  EXPECT_EQ(PrefsManager::GetInt("USER_CAMPAIGN_MODE1001"), 1);

  playerId = 2002;
  // Player 2002 has no entries yet and reads the defaults, although the same functions have just
  // stored values for 1001.
  EXPECT_FALSE(DATA_BATTLE::GetAuto());
  EXPECT_EQ(DATA_BATTLE::GetFast(), 0);
  EXPECT_FALSE(DATA_PLAYINFO::LoadCampaignModeIsHard());
  // Gives 2002 a speed of its own, so the check at the end would read 1 instead of 2 if both
  // players shared a key.
  DATA_BATTLE::SetFast(1);
  // Shared by everyone on the device.
  EXPECT_EQ(DATA_BATTLE::GetTroopToString(TroopModeType::ARENA), "4");
  EXPECT_EQ(DATA_MAZE::GetZoomValue(), 1.5f);
  EXPECT_FALSE(DATA_DUNGEON::IsShowClearPopup(3));

  playerId = 1001;
  EXPECT_TRUE(DATA_BATTLE::GetAuto());
  EXPECT_EQ(DATA_BATTLE::GetFast(), 2);
  EXPECT_TRUE(DATA_PLAYINFO::LoadCampaignModeIsHard());
}

TEST_F(DataAreas, TutorialStepsAreTheBitsOfOneNumber) {
  // Sets bits 63 and 0. Bit 63 is the sign bit, so the number is negative; splitting it into steps
  // and joining them again must not lose or spread that bit.
  const int64_t firstAndLast = static_cast<int64_t>((uint64_t{1} << 63) | 1u);
  ASSERT_LT(firstAndLast, 0);
  DATA_TUTORIAL::SetTutorialBitData(firstAndLast);
  EXPECT_EQ(DATA_TUTORIAL::GetTutorialBitData(), firstAndLast);
  // Each step is an entry of its own that holds 0 or 1. Steps with a 0 bit are written too, and 63
  // is the last index.
  EXPECT_EQ(PrefsManager::GetInt("TutorialIndex 0", -7), 1);
  EXPECT_EQ(PrefsManager::GetInt("TutorialIndex 1", -7), 0);
  EXPECT_EQ(PrefsManager::GetInt("TutorialIndex 63", -7), 1);
  EXPECT_FALSE(PrefsManager::HasKey("TutorialIndex 64"));

  DATA_TUTORIAL::SetTutorialBitData(0);
  EXPECT_EQ(DATA_TUTORIAL::GetTutorialBitData(), 0);
  // Clearing a step means marking it as done: it stores 1 for the step. Step 5 alone gives 1 << 5
  // = 32.
  DATA_TUTORIAL::ClearTutorial(5);
  EXPECT_EQ(DATA_TUTORIAL::GetTutorialBitData(), 32);
  EXPECT_EQ(DATA_TUTORIAL::LoadTutorial(5), 1);
}

TEST_F(DataAreas, ATroopIsStoredAsItsSlotsJoinedBySemicolons) {
  DATA_BATTLE::SetTroop(TroopModeType::CAMPAIN,
                        std::make_shared<TroopSlots>(TroopSlots{
                            HeroSelectValue(12), HeroSelectValue(0, 0), HeroSelectValue(15, 77)}));
  // The stored form is "hero,player" for each slot, joined by semicolons, and keeps the zeros.
  EXPECT_EQ(PrefsManager::GetString("CAMPAIN"), "12,0;0,0;15,77");
  // The request form differs: a slot with player 0 is the bare hero id, hero 0 leaves the place
  // blank, and another player's hero is "r", the player, a dot and the hero. So 15,77 becomes
  // r77.15, with the order turned round.
  EXPECT_EQ(DATA_BATTLE::GetTroopToString(TroopModeType::CAMPAIN), "12;;r77.15");
  TroopSlots troop = DATA_BATTLE::GetTroop(TroopModeType::CAMPAIN);
  // The slot with hero 0 is read back as a slot, not skipped, so positions in the troop stay as
  // they were.
  ASSERT_EQ(troop.size(), 3u);
  EXPECT_EQ(troop[0]->HeroID, 12);
  EXPECT_EQ(troop[0]->PlayerID, 0);
  EXPECT_EQ(troop[1]->HeroID, 0);
  EXPECT_EQ(troop[2]->HeroID, 15);
  EXPECT_EQ(troop[2]->PlayerID, 77);

  // A missing slot list changes nothing; an empty one stores the empty troop.
  DATA_BATTLE::SetTroop(TroopModeType::CAMPAIN, nullptr);
  EXPECT_EQ(PrefsManager::GetString("CAMPAIN"), "12,0;0,0;15,77");
  // An empty list is a choice and is stored, unlike the null list above, which leaves the old
  // troop in place.
  DATA_BATTLE::SetTroop(TroopModeType::CAMPAIN, std::make_shared<TroopSlots>());
  EXPECT_TRUE(PrefsManager::HasKey("CAMPAIN"));
  EXPECT_TRUE(DATA_BATTLE::GetTroop(TroopModeType::CAMPAIN).empty());
}

TEST_F(DataAreas, ASlotThatNamesNothingStaysAnEmptyEntry) {
  DATA_BATTLE::SetTroop(TroopModeType::TOWER_FIRE, std::make_shared<TroopSlots>(TroopSlots{
                                                       HeroSelectValue(12), std::nullopt}));
  // A slot without a value leaves nothing after the semicolon, whereas a slot with hero 0 is
  // stored as "0,0". The two stay distinguishable after reading.
  EXPECT_EQ(PrefsManager::GetString("TOWER_FIRE"), "12,0;");
  TroopSlots troop = DATA_BATTLE::GetTroop(TroopModeType::TOWER_FIRE);
  ASSERT_EQ(troop.size(), 2u);
  EXPECT_TRUE(troop[0].has_value());
  EXPECT_FALSE(troop[1].has_value());
}

// The request text is all or nothing: one entry that lacks its player part, as in "12,0;" or "12",
// makes the whole result nullopt. Numbers after the second are ignored, so "12,0,9;3,5" gives
// "12;r5.3".
TEST_F(DataAreas, TroopTextsForRequests) {
  const struct {
    const char* stored;  // nullptr: nothing stored
    std::optional<std::string> expected;
  } cases[] = {
      {nullptr, std::nullopt},   {"", std::nullopt},      {"12,0;0,0;15,77", "12;;r77.15"},
      {"0,0;0,0", ";"},          {"12,0;", std::nullopt}, {"12", std::nullopt},
      {"12,0,9;3,5", "12;r5.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    // The cases share one key, so the entry of the previous case must go before the case that
    // stores nothing.
    PrefsManager::DeleteKey("DUNGEON");
    if (c.stored) PrefsManager::SetString("DUNGEON", c.stored);
    EXPECT_EQ(DATA_BATTLE::GetTroopToString(TroopModeType::DUNGEON), c.expected);
  }
}

// Reading slots is more lenient than building the request text: a bad entry costs only its own
// slot. In "12,abc" the bad player discards the good hero too, while a lone "7" is accepted as
// hero 7 with player 0.
TEST_F(DataAreas, StoredTroopTextThatIsNotNumbersReadsAsEmptyEntries) {
  PrefsManager::SetString("MAZE", "12,abc;x;;7");
  TroopSlots troop = DATA_BATTLE::GetTroop(TroopModeType::MAZE);
  ASSERT_EQ(troop.size(), 4u);
  EXPECT_FALSE(troop[0].has_value());
  EXPECT_FALSE(troop[1].has_value());
  EXPECT_FALSE(troop[2].has_value());
  ASSERT_TRUE(troop[3].has_value());
  EXPECT_EQ(troop[3]->HeroID, 7);
  EXPECT_EQ(troop[3]->PlayerID, 0);
}

TEST_F(DataAreas, APveRankingTroopBelongsToTheChallengeBeingSetUp) {
  auto slots = std::make_shared<TroopSlots>(TroopSlots{HeroSelectValue(9)});
  // No challenge set up: nothing to keep or read.
  DATA_BATTLE::SetTroop(TroopModeType::PVE_RANKING, slots);
  // With no challenge set up there is no id to complete the key, and the troop must not land under
  // the bare mode name.
  EXPECT_FALSE(PrefsManager::HasKey("PVE_RANKING"));
  EXPECT_TRUE(DATA_BATTLE::GetTroop(TroopModeType::PVE_RANKING).empty());
  EXPECT_EQ(DATA_BATTLE::GetTroopToString(TroopModeType::PVE_RANKING), std::nullopt);

  pveChallenge = 301;
  DATA_BATTLE::SetTroop(TroopModeType::PVE_RANKING, slots);
  EXPECT_EQ(PrefsManager::GetString("PVE_RANKING_301"), "9,0");
  // Challenge 302 has its own key and finds nothing there; the troop of 301 must still be there
  // when the id changes back.
  pveChallenge = 302;
  EXPECT_TRUE(DATA_BATTLE::GetTroop(TroopModeType::PVE_RANKING).empty());
  pveChallenge = 301;
  EXPECT_EQ(DATA_BATTLE::GetTroopToString(TroopModeType::PVE_RANKING), "9");
}

TEST_F(DataAreas, NoticesTellUnreadFromNeverStored) {
  EXPECT_FALSE(DATA_PLAYRECORD::HasNotice(5));
  EXPECT_FALSE(DATA_PLAYRECORD::GetReadNotice(5));
  // Storing "unread" creates the entry. HasNotice asks only whether the entry exists,
  // GetReadNotice what it says.
  DATA_PLAYRECORD::SetReadNotice(5, false);
  EXPECT_TRUE(DATA_PLAYRECORD::HasNotice(5));
  EXPECT_FALSE(DATA_PLAYRECORD::GetReadNotice(5));
  DATA_PLAYRECORD::SetReadNotice(5, true);
  EXPECT_TRUE(DATA_PLAYRECORD::GetReadNotice(5));
  EXPECT_FALSE(DATA_PLAYRECORD::HasNotice(6));
}

TEST_F(DataAreas, ReviewClearsDeleteTheirKeys) {
  DATA_PLAYRECORD::SetReadReview(true);
  DATA_PLAYRECORD::AddReviewCount(2);
  DATA_PLAYRECORD::AddReviewCount(3);
  // The count adds up across calls, 2 + 3 = 5, instead of keeping the last number.
  EXPECT_EQ(DATA_PLAYRECORD::GetReviewCount(), 5);
  DATA_PLAYRECORD::SetReadFirstReview(true);
  DATA_PLAYRECORD::Reset();
  // Reset removes the entries instead of writing zeros, so both records are back to their
  // defaults.
  EXPECT_FALSE(PrefsManager::HasKey("play_record_review"));
  EXPECT_FALSE(PrefsManager::HasKey("play_record_review_count"));
  EXPECT_TRUE(DATA_PLAYRECORD::GetReadFirstReview()) << "not cleared";
  DATA_PLAYRECORD::ClearReview();  // nothing to delete
  EXPECT_FALSE(DATA_PLAYRECORD::GetReadReview());
}

TEST_F(DataAreas, ImageBannersStayHiddenForTheRestOfTheDeviceDay) {
  EXPECT_TRUE(DATA_PLAYRECORD::GetEnableImageBanner());
  deviceNow = testsupport::At(2024, 5, 1, 10, 30);
  DATA_PLAYRECORD::SetIgnoreImageBanner();
  // What is stored is the midnight that began the device's day, as ticks in decimal text. The
  // 10:30 of the call does not matter.
  EXPECT_EQ(PrefsManager::GetString("play_record_imagebanner_enable"),
            std::to_string(testsupport::At(2024, 5, 1).ticks()));

  // The banner is hidden only while the current day equals the stored day. The last second of May
  // 1 is still hidden and the first of May 2 is not; an earlier day shows the banner as well.
  const struct {
    engine::DateTime now;
    bool enabled;
  } cases[] = {
      {testsupport::At(2024, 5, 1, 10, 30), false},
      {testsupport::At(2024, 5, 1, 23, 59, 59), false},
      {testsupport::At(2024, 5, 2, 0, 0, 0), true},
      {testsupport::At(2024, 7, 9, 8, 0, 0), true},
      {testsupport::At(2024, 4, 30, 23, 0, 0), true},  // the device clock moved back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.to_iso());
    deviceNow = c.now;
    EXPECT_EQ(DATA_PLAYRECORD::GetEnableImageBanner(), c.enabled);
  }

  // Text that is no number, a negative number and one too large for 64 bits all count as nothing
  // stored, so a damaged entry cannot hide the banner.
  for (const char* stored : {"soon", "-5", "99999999999999999999"}) {
    SCOPED_TRACE(stored);
    PrefsManager::SetString("play_record_imagebanner_enable", stored);
    EXPECT_TRUE(DATA_PLAYRECORD::GetEnableImageBanner());
  }
}

TEST_F(DataAreas, WorldBossBannerStaysHiddenWhileDungeonPopupsComeBackAfterReset) {
  using DefineDungeon::TILETYPE;
  DATA_WORLDBOSS::DontShowBanner(3);
  DATA_DUNGEON::DontShowPopup(TILETYPE::HEAL);
  DATA_DUNGEON::DontShowPopup(TILETYPE::WALL_WIND);
  DATA_DUNGEON::DontShowPopup(TILETYPE::NULL_);
  // The dungeon reset must leave the world boss entry of the line above alone, since only dungeon
  // popups come back.
  DATA_DUNGEON::Reset();
  EXPECT_FALSE(DATA_WORLDBOSS::IsShowBanner(3));
  EXPECT_TRUE(DATA_WORLDBOSS::IsShowBanner(4));
  EXPECT_TRUE(DATA_WORLDBOSS::IsShowTutorial(3)) << "banner and tutorial are separate";
  EXPECT_TRUE(DATA_DUNGEON::IsShowTile(TILETYPE::HEAL));
  EXPECT_TRUE(DATA_DUNGEON::IsShowTile(TILETYPE::WALL_WIND));
  // This kind was never hidden, yet the reset writes a 1 for it: it stores "show" for its whole
  // list of kinds and deletes nothing.
  EXPECT_EQ(PrefsManager::GetInt("ShowDungeonPopupNORMAL", -7), 1);
  EXPECT_FALSE(DATA_DUNGEON::IsShowTile(TILETYPE::NULL_)) << "NULL is not among the reset kinds";
}

TEST_F(DataAreas, LabyrinthResetShowsBothPopups) {
  DATA_MAZE::DontShowHealPopup();
  DATA_MAZE::DontShowRevivePopup();
  DATA_MAZE::Reset();
  EXPECT_TRUE(DATA_MAZE::IsShowHealTile());
  EXPECT_TRUE(DATA_MAZE::IsShowReviveTile());
}

TEST_F(DataAreas, PendingAbilityRerollBelongsToThePlayerWhoMadeIt) {
  playerId = 1001;
  EXPECT_FALSE(DATA_ABILITY::IsWaitConfirm());
  const std::vector<int32_t> ids = {11, 22, 33};
  DATA_ABILITY::SetConfirmData(501, ids);
  // One entry for the whole device names the player who is waiting, as text. Any other player
  // compares unequal and sees no pending re-roll.
  EXPECT_EQ(PrefsManager::GetString("AbilityWaitConfirmUserKey"), "1001");
  // Each id has an entry numbered from 0, so the third id, 33, is under number 2.
  EXPECT_EQ(PrefsManager::GetInt("AbilityConfirm2"), 33);
  EXPECT_TRUE(DATA_ABILITY::IsWaitConfirm());
  EXPECT_EQ(DATA_ABILITY::GetSelecHeroTableId(), 501);
  EXPECT_EQ(DATA_ABILITY::GetConfirmAbilityList(), ids);

  playerId = 2002;
  EXPECT_FALSE(DATA_ABILITY::IsWaitConfirm());
  EXPECT_EQ(DATA_ABILITY::GetConfirmAbilityList(), ids) << "the ids are still stored";

  playerId = 1001;
  EXPECT_TRUE(DATA_ABILITY::IsWaitConfirm());
  DATA_ABILITY::EndConfirm();
  EXPECT_FALSE(DATA_ABILITY::IsWaitConfirm());
  // The list reads empty because the wait has ended, although the numbered entries remain in the
  // store.
  EXPECT_TRUE(DATA_ABILITY::GetConfirmAbilityList().empty());
  EXPECT_EQ(PrefsManager::GetInt("AbilityConfirm1"), 22) << "the ids stay";
  EXPECT_EQ(PrefsManager::GetString("AbilityWaitConfirmUserKey", "-"), "");
}

TEST_F(DataAreas, ChatReadCountsCarryTheServerTimeOfTheirLastChange) {
  // A channel without a stored time answers with the server's current time.
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingTime("world"), serverNow.ticks());
  DATA_CHATTING::SetReadInChattingCount("world", 5);
  const int64_t setAt = serverNow.ticks();
  EXPECT_EQ(PrefsManager::GetString("read_in_chatcountworld_TIME"), std::to_string(setAt));

  serverNow = serverNow.add_minutes(3);
  // The clock has moved three minutes, but reading must return the stored time until the count
  // changes again.
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingTime("world"), setAt);
  DATA_CHATTING::AddReadInChattingCount("world", 4);
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingCount("world"), 9);
  // Adding to the count renews the time as well, just as setting it does.
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingTime("world"), serverNow.ticks());
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingCount("guild"), 0) << "per channel";

  PrefsManager::SetString("read_in_chatcountworld_TIME", "yesterday");
  // An unreadable time is treated like a missing one.
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingTime("world"), serverNow.ticks());
}

TEST_F(DataAreas, GuildLevelUpEffectIsPendingWhenTheLevelChanged) {
  DATA_GUILD::UpdateLevel(1);
  EXPECT_FALSE(DATA_GUILD::IsShowGuildLevelupEffect());
  // The last level seen counts as 1 until one is stored, so 1 raised nothing above, while 2
  // differs, raises the effect and is stored.
  DATA_GUILD::UpdateLevel(2);
  EXPECT_TRUE(DATA_GUILD::IsShowGuildLevelupEffect());
  EXPECT_EQ(PrefsManager::GetInt("GuildLastLevel"), 2);
  DATA_GUILD::EnableGuildLevelupEffect(false);
  // The same level again must not bring back an effect that was already shown and switched off.
  DATA_GUILD::UpdateLevel(2);
  EXPECT_FALSE(DATA_GUILD::IsShowGuildLevelupEffect());

  DATA_GUILD::SetShowGuildWarContentHelp(true);
  DATA_GUILD::EnableGuildLevelupEffect(true);
  DATA_GUILD::Reset();
  // Reset goes back to level 1, so a guild at level 2 would raise the effect again.
  EXPECT_EQ(PrefsManager::GetInt("GuildLastLevel"), 1);
  EXPECT_FALSE(DATA_GUILD::IsShowGuildLevelupEffect());
  EXPECT_FALSE(DATA_GUILD::IsShowGuildWarContentHelp());
}

TEST_F(DataAreas, EquipmentResetChoice) {
  DATA_RESET_EQUIP::SetResetEquipData(9, 2);
  EXPECT_TRUE(DATA_RESET_EQUIP::IsDontSelectionEquip(9));
  EXPECT_FALSE(DATA_RESET_EQUIP::IsDontSelectionEquip(-1));
  EXPECT_EQ(DATA_RESET_EQUIP::GetFaction(), 2);
  DATA_RESET_EQUIP::Reset();
  // After the reset -1 is the stored equipment, and the faction is -1 too.
  EXPECT_TRUE(DATA_RESET_EQUIP::IsDontSelectionEquip(-1));
  EXPECT_EQ(DATA_RESET_EQUIP::GetFaction(), -1);
}

TEST_F(DataAreas, RepresentativeHeroesAreTheNonZeroStoredIdsInKeyOrder) {
  PrefsManager::SetInt("option_data_playerinfo_user_key_0", 101);
  PrefsManager::SetInt("option_data_playerinfo_user_key_2", 0);
  PrefsManager::SetInt("option_data_playerinfo_user_key_3", 104);
  PrefsManager::SetInt("option_data_playerinfo_user_key_4", -5);
  PrefsManager::SetInt("option_data_playerinfo_user_key_5", 106);
  // Numbers 0 to 4 are read. Number 1 is missing and 2 holds zero, so both are skipped; -5 stays
  // because only zero means no hero, and 106 under number 5 lies past the end.
  EXPECT_EQ(DATA_PLAYINFO::LoadRepresentative(), (std::vector<int32_t>{101, 104, -5}));
  PrefsManager::DeleteAll();
  EXPECT_TRUE(DATA_PLAYINFO::LoadRepresentative().empty()) << "the list is refilled";
}

}  // namespace
