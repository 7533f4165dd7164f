#pragma once
// The balance tables in creation order, one entry X(Name) per table, each declared with ZK_TABLE
// or ZK_TABLE_DERIVED (tables/TableLoader.h) in a header of its content group under tables/rows/
// (all of them: tables/rows/AllTables.h). The table group creates their loaders in this order.
// The list needs none of the row headers.
//
// A new table: declare it in the header of its content group, add it to that group's
// ZK_TABLES_<Group> list (whose source defines the loader) and add its entry here at its place
// in the order.

// clang-format off
#define ZK_TABLE_LIST(X) \
  X(AbilityGrade) X(AbilityOptionValue) X(AbilityPercent) X(AbilityReset) X(BattleCampaign) \
  X(BattleDungeon) X(BattleGuildboss) X(BattleHardCampaign) X(BattleIdle) X(BattleTower) \
  X(BattleTutorial) X(BountyLV) X(BountyQuest) X(MenuSettingBase) X(ProductData) X(TriggerData) \
  X(Config) X(FBEventLog) X(Arena) X(ArenaRank) X(Chapter) X(Chest) X(ContentHelp) \
  X(ContentUnlock) X(Emoticon) X(FastIdle) X(Friend) X(Gacha) X(GachaBonus) X(GachaDropPattern) \
  X(GachaUnitPercent) X(HardChapter) X(HardStage) X(HeroLvSync) X(IdleUnitTipDialog) X(Item) \
  X(MazeBattle) X(MazeCourse) X(MazeMateEquip) X(ProfileSkin) X(Stage) X(StageIdle) \
  X(SystemBasic) X(Tower) X(TowerFire) X(TowerNatural) X(TowerNormal) X(TowerWater) \
  X(TowerWind) X(Tutorial) X(TutorialBattleHero) X(UserLvExp) X(Vip) X(Guild) X(GuildBoss) \
  X(GuildHuntingReward) X(GuildLevel) X(GuildWar) X(GuildWarOrganize) X(GuildWarPoint) \
  X(GuildWarRank) X(GuildWarRankGroup) X(GuildWarRankReward) X(GuildWarTactic) X(GuildWaste) \
  X(HighDropRate) X(HighGacha) X(Revert) X(TrainingRoom) X(WorldArena) X(WorldArenaChampReward) \
  X(WorldArenaMatchingPoint) X(WorldArenaTier) X(Dungeon) X(DungeonDialog) \
  X(DungeonDialogDirection) X(DungeonGroup) X(DungeonMap) X(DungeonMateEquip) X(DungeonReward) \
  X(DungeonSetting) X(DungeonTile) X(Event) X(EventAttendance) X(EventBoss) X(EventBossReward) \
  X(EventBuyInApp) X(EventComplete) X(EventCompleteMission) X(EventCurrencyLocal) \
  X(EventExchange) X(EventGroup) X(EventHotTime) X(EventMission) X(EventMissionPoint) \
  X(EventPage) X(EventPass) X(EventPassReward) X(EventPreset) X(EventQuest) X(EventQuestGroup) \
  X(EventRoulette) X(EventSelect) X(EventSingle) X(EventTimeSection) X(Furniture) \
  X(FurnitureContentsEffect) X(FurnitureEffectType) X(FurnitureExp) X(FurnitureHeroEffect) \
  X(FurnitureLevelTypeList) X(FurnitureLevelup) X(FurnitureSet) X(FurnitureShop) \
  X(FurnitureShopList) X(Housing) X(HousingDismiss) X(HousingFloor) X(HousingFloorPattern) \
  X(HousingGacha) X(AdvanceEquip) X(Artifact) X(Basic) X(Buff) X(DemoData) X(EnhanceEquip) \
  X(Equipment) X(FactionBuff) X(SkillBase) X(SkillDesc) X(SkillExtra) X(SkillFX) X(SkillLV) \
  X(UnitBase) X(UnitGrade) X(UnitGradeLV) X(UnitLV) X(UnitTier) X(UnitTierLV) X(PveChallenge) \
  X(PveClearReward) X(PveNoblity) X(Quest) X(QuestArena) X(QuestBuy) X(QuestChapterClear) \
  X(QuestEquipUpgrade) X(QuestFriend) X(QuestGacha) X(QuestGetItem) X(QuestGroup) \
  X(QuestHeroGet) X(QuestHeroUpgrade) X(QuestLabyrinth) X(QuestLevel) X(QuestMove) \
  X(QuestPrizeBoard) X(QuestPropertyPoint) X(QuestResonance) X(QuestSpiritTowerClear) \
  X(QuestStageClear) X(QuestStageIdle) X(QuestStageTry) X(RaceAccel) X(RaceReward) X(RaceTile) \
  X(Relation) X(RunLife) X(RunReward) X(CashShopBeginner) X(CashShopDaily) X(CashShopHero) \
  X(CashShopIndex) X(CashShopInstant) X(CashShopLimit) X(CashShopMonthly) X(CashShopQuest) \
  X(CashShopQuestReward) X(CashShopSkin) X(CashShopSkinPiece) X(CashShopStar) \
  X(CashShopSubscription) X(CashShopWeekly) X(ContentShop) X(ContentShopArrangement) \
  X(PackageProductGroup) X(PackageTime) X(SkinBasic) X(Voice) X(ArenaConfig) X(WorldArenaTier2) \
  X(WorldBossMission) X(WorldBossStep)
// clang-format on
