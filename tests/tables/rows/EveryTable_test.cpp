// Every balance table of the table list: the columns its file writes, with their types and in
// their order, which its loader must declare exactly, as one table of facts; and that the test of
// every table's content group runs the checks every table must pass (tables_test::CheckTable).
// Reader rules of single tables (special cells, enumerations, failures) are the tests of their
// content group.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableList.h"
#include "tables/rows/AllTables.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

// ---- The columns as the files write them ----
// "Name:Type" joined by ","; "Before{1-5}After:Type" stands for the run of numbered columns
// Before1After ... Before5After, all of that type.
struct FileColumns {
  // Key of the entry: it is compared with the loader's TableName letter by letter, so case counts.
  // A view is enough because each entry below names its table with a string literal, which lives
  // as long as the program.
  std::string_view table;
  // Owns its text, unlike the name above: many entries are joined from shared pieces at start-up,
  // and a view would point into a temporary string that is gone once the array is built. The text
  // is kept in the short notation; Expand() writes the runs out when the test compares.
  std::string columns;
};

// Layouts several files share.
const std::string kBattleHead =  // every battle file up to its images
    "Index:Int,StageName:Text,UnlockCP:Float,BattleType:Text,BossPOS:Int,BossSizeUp:Float,"
    "BossAddHP:Int,BossAddDMG:Int,MonsterAddHP:Int,MonsterAddDMG:Int,EnemyAddMP_CF:Float,"
    "HeroINIT_MP:Int,HeroINIT_MP_CF:Float,FG_IMG:Text,BG_IMG:Text,ENV_IMG:Text";
// The first six runs are grouped by property, not by slot: Enemy1_ID to Enemy5_ID, then the five
// grades, and so on. The equipment goes slot by slot instead, Enemy1_Equip1 to Enemy1_Equip4
// before Enemy2_Equip1. It takes five entries because Expand() handles one run per column, and a
// second pair of braces would stay in the text as it is. Together that makes 6 x 5 + 5 x 4 = 50
// columns. There is no comma at either end, so whoever joins this piece to another has to supply
// it.
const std::string kBattleEnemies =  // the five enemy slots
    "Enemy{1-5}_ID:Int,Enemy{1-5}_Grade:Int,Enemy{1-5}_Tier:Int,Enemy{1-5}_LV:Int,"
    "Enemy{1-5}_MP:Int,Enemy{1-5}_INITBuff:Int,Enemy1_Equip{1-4}:Int,Enemy2_Equip{1-4}:Int,"
    "Enemy3_Equip{1-4}:Int,Enemy4_Equip{1-4}:Int,Enemy5_Equip{1-4}:Int";
// Ends right after the colon, so the entry that uses it must go on with the type of View_Cp and a
// comma: the two campaign files add "Long,", the tower file adds "Int,". The comma at the front
// joins it to kBattleHead, which ends without one. For the tower the joined text reads
// CorrectionApply:Bool,View_Cp:Int and then goes on with the enemy columns.
const std::string kBattleShownPower = ",CorrectionApply:Bool,View_Cp:";
// Starts with a comma because it follows kBattleEnemies, which ends without one. It stands for
// five columns, ViewEnemy1_LV to ViewEnemy5_LV, and is used by the same three battle files that
// use kBattleShownPower. The other four battle files end with the enemy columns.
const std::string kBattleShownLevels = ",ViewEnemy{1-5}_LV:Int";
// Nineteen columns, which are the whole layout of the daily, weekly, monthly and skin piece shops.
// The hero and skin shops append further columns, beginning with a comma because this text ends
// without one. The piece fits only where additions come at the end: the star shop has FirstReset
// after ResetType, and the subscription shop has PackageKind after BadgePercent, so those entries
// are written out in full and a change made here does not reach them.
const std::string kCashShopFrame =
    "Index:Int,StartDate:Text,StartTime:Text,EndDate:Text,EndTime:Text,PackageId:Text,"
    "PackageName:Text,PackageArrangement:Text,ResetType:Text,PurchaseCount:Int,"
    "PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,FirstPackageProduct:Text,"
    "PackageProduct:Text,BonusPackageProduct:Text,PackageDesc:Text,PackageImg:Text,"
    "VipPoint:Int";
// Used by both Chapter and HardChapter, so an edit here changes what two loaders must declare. If
// just one of the two files gains a column, append it in that table's entry, or write the entry
// out if the column comes in the middle.
const std::string kChapterColumns =
    "Index:Int,ChapterName:Text,ChapterDesc:Text,ChapterImage:Text,Enable:Bool,"
    "GetEnableEquip:Text,GetEnableItem:Text";
// The whole layout of Config, GuildWar, Housing and ArenaConfig. Both columns are Text, so the
// loader hands values over unparsed, even where one holds a number. GuildWarOrganize does not fit
// although it looks similar: its columns are Position, Key and Valuse.
const std::string kNameValue = "Name:Text,Value:Text";
// Used by both Stage and HardStage. MappiontName and Desctription are spelt the way the loaders
// must declare them; correcting the letters in this string alone would make the comparison fail
// for both tables.
const std::string kStageColumns =
    "Index:Int,ChapterID:Int,StageID:Int,MappiontName:Text,ChallengeTimes:Int,UserExp:Int,"
    "Rewards:Text,Type:Text,Desctription:Text,InfoView:Bool";
// Layout of the five floor tables: TowerFire, TowerNatural, TowerNormal, TowerWater and TowerWind.
// The Tower table has columns of its own and is written out in its entry.
const std::string kTowerFloorColumns = "FloorID:Int,BattleID:Int,Enable:Bool,Rewards:Text";

// A quest condition table: Index and QuestID, its own columns, then QuestName.
std::string QuestCondition(const std::string& own) {
  // The argument is placed between two commas, so it must hold at least one column and must not
  // begin or end with a comma; otherwise the list gets an empty column and cannot match the
  // loader. "ChapterID:Int" gives Index:Int,QuestID:Text,ChapterID:Int,QuestName:Text. Quest and
  // QuestGroup do not go through this helper because neither has this frame around its columns.
  return "Index:Int,QuestID:Text," + own + ",QuestName:Text";
}

// Entries are found by name, so their order is free, while the order inside a column list is
// checked. The array must stay below the shared strings: globals of one source file that are built
// at start-up are built from top to bottom, and an entry would otherwise join strings that do not
// exist yet. A run fits only neighbouring columns of one type that count up by one. UnitTierLV
// writes its three UpgradeCost columns out because the first is Text and the others are Int;
// Relation does so because grades and quantities alternate.
const FileColumns kFileColumns[] = {
    {"AbilityGrade", "AbilityGrade:Text,OptionGrade:Text,OptionSlot{1-3}:Float"},
    {"AbilityOptionValue",
     "index:Int,AbilityValueType:Text,AbilityOptionID:Text,AbilityGrade:Text,ValueIndex:Int,"
     "AbilityValueCondition:Int,AbilityValue:Float,AbilityValuePercent:Float"},
    {"AbilityPercent",
     "index:Int,AbilityOptionID:Text,AbilityName:Text,AbilityAGrade:Float,"
     "AbilitySGrade:Float,AbilitySSGrade:Float,AbilitySSSGrade:Float"},
    {"AbilityReset",
     "AbilityGrade:Text,GoldCost:Int,StarCost:Int,OptionLock:Bool,OptionLock1CostGold:Int,"
     "OptionLock1CostStar:Int,OptionLock2CostGold:Int,OptionLock2CostStar:Int,"
     "OptionUpgradePercent:Float"},
    {"BattleCampaign",
     kBattleHead + kBattleShownPower + "Long," + kBattleEnemies + kBattleShownLevels},
    {"BattleDungeon", kBattleHead + "," + kBattleEnemies},
    {"BattleGuildboss", kBattleHead + "," + kBattleEnemies},
    {"BattleHardCampaign",
     kBattleHead + kBattleShownPower + "Long," + kBattleEnemies + kBattleShownLevels},
    {"BattleIdle", kBattleHead + "," + kBattleEnemies},
    {"BattleTower", kBattleHead + kBattleShownPower + "Int," + kBattleEnemies + kBattleShownLevels},
    {"BattleTutorial", kBattleHead + "," + kBattleEnemies},
    {"BountyLV",
     "LV:Int,Quest_STAR6:Int,Quest_STAR5:Int,Quest_STAR4:Int,Quest_STAR3:Int,"
     "Quest_STAR2:Int,Quest_STAR1:Int,C_RewardDust:Int,C_RewardGold:Int,C_RewardSoul:Int,"
     "C_RewardStar:Int,Lvup_SoloStar:Int,Lvup_SoloQty:Int,Lvup_TeamStar:Int,"
     "Lvup_TeamQty:Int,Lvup_Desc:Text,Lvup_SoloCond:Text,Lvup_TeamCond:Text"},
    {"BountyQuest",
     "Index:Int,BountyType:Text,Star:Int,Reward:Text,SpendTime:Int,StarUnitQty:Int,"
     "Faction1Qty:Int,Faction2Qty:Int"},
    {"MenuSettingBase",
     "Index:Int,Key:Text,Name:Text,AssBundle:Text,Icon:Text,Component:Text,"
     "RedDotComponent:Text,HotIcon:Bool"},
    {"ProductData", "Index:Int,ConsumeType:Text,Product:Text"},
    {"TriggerData",
     "Trigger:Text,Main:Text,Sub:Text,UsedParam:Text,OutMissionCountParam:Int,Title:Text,"
     "Desc:Text,GTE_Title:Text,GTE_Desc:Text,UnlockContent:Text,MoveContentsType:Text"},
    {"Config", kNameValue},
    {"FBEventLog", "type:Text,typeValue:Text,key:Text,isSameKeyValue:Bool"},
    {"Arena",
     "Index:Int,ArenaType:Text,SeasonTerm:Int,SeasonStartPoint:Int,DailyFreeTicket:Int,"
     "GroupCountMax:Int,GroupPeopleMin:Int,SearchAPtRange:Int,AddSearchAPtRange:Int,"
     "AddSearchAPtRangeMax:Int,ArenaBattleReward:Text,ArenaEntryItem:Int,"
     "ArenaCalculationTime:Int,ArenaPreCalculationTime:Int"},
    {"ArenaRank",
     "Index:Int,ArenaType:Text,RankType:Text,RankCount:Int,DailyReward:Text,"
     "SeasonReward:Text"},
    {"Chapter", kChapterColumns},
    {"Chest", "Index:Int,ChestPercent:Float,ChestItem{1-12}:Int"},
    {"ContentHelp",
     "Index:Int,ContentId:Text,HelpId:Text,StoryId:Text,RoleId:Text,helponoff:Bool,"
     "Storyonoff:Bool,Roleonoff:Bool,Priority:Text"},
    {"ContentUnlock",
     "Index:Int,ContentId:Text,ViewType:Bool,QuestGroupId:Text,ContentTitle:Text,"
     "ContentDescription:Text"},
    {"Emoticon", "index:Int,Chat:Text,Image:Text"},
    {"FastIdle", "Index:Int,FastIdleCash:Int"},
    {"Friend",
     "MaxFriendCount:Int,DailyFshipGive:Int,DailyFshipTake:Int,MaxFriendApply:Int,"
     "SupplyMercenaryCount:Int,RequestMercenaryCount:Int,RequestMercenaryGrade:Int,"
     "OfflineTime:Int"},
    {"Gacha",
     "Index:Int,Category:Int,Name:Text,GachaCount:Int,PriceType:Text,PriceArg1:Text,"
     "PriceArg2:Text,SubPricetype:Text,SubPriceArg1:Text,SubPriceArg2:Text,FactionType:Text,"
     "DropPattern:Int,GachaProgressPt:Int,TitleColor:Text,TitleOutColor:Text,"
     "UnitDropPercent:Text,Background:Text,Background_Small:Text,LogID:Text"},
    {"GachaBonus", "Index:Int,UpgradePt:Int,Count:Int,Rewards:Text"},
    {"GachaDropPattern", "index:Int,DropGrade:Text,DropPercent:Text,NewGrade:Text,NewPercent:Text"},
    {"GachaUnitPercent", "Index:Int,UnitDropPercent{1-4}:Float"},
    {"HardChapter", kChapterColumns},
    {"HardStage", kStageColumns},
    {"HeroLvSync",
     "SyncSlotOpen:Int,SyncSlotUnlockCurrency:Text,SyncSlotUnlockCurrencyAdd:Int,"
     "SyncSlotUnlockPrice:Text,SyncSlotUnlockPriceAdd:Int,SlotCleanTime:Int,"
     "SlotCleanQuick:Text,SyncBaseHeroLvGap:Int,SyncBaseHeroLvGapUnlockUnit:Int,"
     "SyncSlotMax:Int,LevelUpStepCount:Int,AddMaxLevelGrade:Int,AddMaxLevel:Int,MaxLevel:Int"},
    {"IdleUnitTipDialog", "UnitID:Int,IdleDialogType:Text,DialogKey{1-17}:Text"},
    {"Item",
     "Index:Int,Name:Text,Description:Text,Type:Text,Quality:Int,BuyPriceDiamond:Int,"
     "RandomPercent:Text,Containments:Text,RewardTime:Int,Count:Int,SoulStoneGrade:Int,"
     "UseLevelLimit:Int,HPCharge:Int,MPCharge:Int,UIIcon:Text,UISmallIcon:Text,"
     "FactionID:Int,EquipExp:Int"},
    {"MazeBattle",
     "Index:Int,Chapter:Int,Floor:Int,Type:Text,Level:Int,Grade:Int,EquipGrade:Int,"
     "AddHp:Int,AddDMG:Int,KnightLimit:Int,WarriorLimit:Int,SupporterLimit:Int,"
     "RangerLimit:Int,MageLimit:Int,Reward:Text,CorrectionApply:Bool,View_Cp:Int,"
     "ViewEnemy{1-5}_LV:Int"},
    {"MazeCourse", "index:Int,MazeID:Int,CourseType:Text,CourseCount:Int"},
    {"MazeMateEquip", "Index:Int,MazeMateGrade:Int,EquipSlot{1-4}:Int"},
    {"ProfileSkin",
     "ProfileSkinType:Text,index:Int,Use:Bool,ProfileSkinName:Text,ProfileSkinDesc:Text,"
     "ProfileSkinImage:Text,IsFree:Bool,FrameDate:Int,ProfileSkinGetDesc:Text,"
     "ProfileEffectName:Text"},
    {"Stage", kStageColumns},
    {"StageIdle",
     "Index:Int,StageBattle:Int,BasicRewardCD:Int,BasicReward:Text,UserExp:Int,"
     "CurrencyReward1:Text,ItemID{1-5}:Int,ChestID{1-10}:Int,ItemCD{1-5}:Int,"
     "ChestCD{1-10}:Int,RandomItem{1-6}CD:Text"},
    {"SystemBasic",
     "UNIT_SLOT_MAX:Int,UNIT_SLOT_DEF:Int,UNIT_SLOT_DIA:Int,UNIT_SLOT_CNT:Int,"
     "UNIT_SLOT_EXT_DIA:Int,UNIT_SLOT_EXT:Int,NICK_EDIT_DIA:Int,BUY_PROPERTY_PRICE:Int,"
     "BUY_PROPERTY_LIMIT:Int,BUY_GACHA_LIMIT:Int,FirstCharGet:Text,BasicCurrency:Text,"
     "EnhanceGold:Int,StageIdleTime:Int,SignatureGet:Text,Wishlist:Float,MazeResetTime:Int,"
     "MazeDecideMove:Text,MazeDecideMoveIncrease:Int,MazeDecideMoveLimit:Int,"
     "MazeHealItem:Int,MazeHealItemLv:Int,HeroResetCost:Int,NormalShopRefresh:Int,"
     "NormalShopRefresh_EXT_DIA:Int,NormalShopRefresh_MAX_DIA:Int,LabyrinthShopRefresh:Int,"
     "LeaveGameDelayDay:Int,GuildShopRefresh:Int,GuildShopRefresh_EXT_DIA:Int,"
     "GuildShopRefresh_MAX_DIA:Int,ArenaShopRefresh:Int,DismissShopRefresh:Int,"
     "PveRankingShopRefresh:Int,PveRankingShopRefresh_EXT_DIA:Int,"
     "PveRankingShopRefresh_MAX_DIA:Int,MazeMateListReset:Int,TiersReviverCount:Int,"
     "TiersHpRecover:Int"},
    {"Tower",
     "Index:Int,TowerId:Text,EnterDay:Text,UseFaction:Int,DailyChallengeFloor:Int,"
     "ContentId:Text"},
    {"TowerFire", kTowerFloorColumns},
    {"TowerNatural", kTowerFloorColumns},
    {"TowerNormal", kTowerFloorColumns},
    {"TowerWater", kTowerFloorColumns},
    {"TowerWind", kTowerFloorColumns},
    {"Tutorial",
     "Index:Int,Group:Int,DelayTime:Float,StartType:Text,BeginType:Text,TutorialType:Text,"
     "UnlockEffect:Text,BattleStage:Int,StageRequire:Int,ChapterRequire:Int,"
     "UnlockRequire:Int,ReadyAnotherChapter:Bool,ReadyEquipUp:Bool,ProcessType:Text,"
     "ButtonType:Text,selectUI:Text,CreateUI:Text,CursorRotaion:Int,ProcessSceneName:Text,"
     "IsBattlePause:Bool,DialogTime:Float,DialogType:Text,DialogClear:Bool,Dialog:Bool,"
     "DialogIsLeft:Bool,DialogIcon:Text,DialogText:Text,DialogPositionY:Float,Refeat:Bool,"
     "Skip:Bool,Priority:Int,Voice:Text"},
    {"TutorialBattleHero",
     "Index:Int,Hero_POS:Int,Hero1_ID:Int,Hero_Grade:Int,Hero_LV:Int,Hero_Equip{1-4}:Int"},
    {"UserLvExp", "index:Int,NextLvExp:Int,LvUpReward:Text"},
    {"Vip",
     "VIPLevel:Int,VIPLevelUpPoint:Int,VIPReward:Text,StageIdleGold:Int,"
     "StageIdleHeroexp:Int,FastIdleCount:Int,ArenaDailyFree:Int,HeroSlotCount:Int,"
     "SoloBountyQty:Int,TeamBountyQty:Int,StageIdleTimeUp:Int,HuntingCountUp:Int,"
     "UnlockArenaBattleSkip:Bool,UnlockBountyAutofill:Bool,HuntingFast:Bool,"
     "UnlockBattleAccelx3:Bool,MazeBattleGold:Int,UnlockRaceSkip:Bool,"
     "ArenaWinRewardCount:Int,UnlockBattleAccelx4:Bool"},
    {"Guild",
     "GuildSignupLvMin:Int,GuildSignupLvMax:Int,GuildSignupLvExt:Int,GuildReSignUpTime:Int,"
     "GuildSameReSignUpTime:Int,GuildListMax:Int,HuntingTime:Int,HuntingCount:Int,"
     "HuntingRecordListCount:Int,GuildBDDayilyLimit:Int,GuildWasteTime:Text,"
     "GuildWasteCount:Text,GuildRoomPeopleCount:Int,GuildRoadPeopleCount:Int,"
     "GuildCreateCost:Text,GuildNameChange:Text,GuildGeneralTime:Int,"
     "GuildMasterChangeDay:Int,ChangeGuildMasterRequireDay:Int"},
    {"GuildBoss",
     "index:Int,BossType:Text,ChallengeTimes:Int,BattleID:Int,BossID:Int,"
     "HuntingRewardID:Int,RequireContribution:Int,RemainTime:Int,TryTime:Int"},
    {"GuildHuntingReward",
     "index:Int,HuntingRewardID:Int,HuntingRewardStep:Int,StepUpDamage:Long,"
     "HuntingBasicReward:Text,DailyBestReward:Text,HuntingItem:Text,"
     "HuntingItemDropPercent:Float,HuntingChestARate:Int,HuntingEquipA:Text,"
     "HuntingChestBRate:Int,HuntingEquipB:Text,HuntingChestCRate:Int,HuntingEquipC:Text,"
     "HuntingChestDRate:Int,HuntingEquipD:Text,HuntingChestERate:Int,HuntingEquipE:Text,"
     "HuntingChestFRate:Int,HuntingEquipF:Text,HuntingChestGRate:Int,HuntingEquipG:Text,"
     "EqiupRewardView:Text"},
    {"GuildLevel",
     "index:Int,GuildLV:Int,GuildPointLvUp:Int,GuildMemberCount:Int,GuildPointHoldLimit:Int,"
     "GuildPointPersonalLimit:Int,GuildSubMasterCount:Int,GuildGneralCount:Int,"
     "GuildCrestUnlock:Text,GuildMapExtend:Int,GuildMapMember:Int"},
    {"GuildWar", kNameValue},
    {"GuildWarOrganize", "Position:Text,Key:Text,Valuse:Text"},
    {"GuildWarPoint",
     "Index:Int,ListPosition:Int,MatchingAPt:Int,AtkWinAPt:Int,AtkLoseAPt:Int,DefWinAPt:Int,"
     "DefLoseAPt:Int"},
    {"GuildWarRank",
     "Index:Int,RewardGroupKey:Int,RankType:Text,RankCount:Int,GuildPointReward:Int,"
     "GuildArenaRankRewardGroup:Text"},
    {"GuildWarRankGroup", "Index:Int,Season:Int,RewardGroupKey:Int"},
    {"GuildWarRankReward", "Index:Int,GuildArenaRankRewardGroup:Text,Rank{1-55}Reward:Text"},
    {"GuildWarTactic", "TacticID:Int,Class:Text,Position:Text"},
    {"GuildWaste", "GuildLv:Int,Percent:Int,Reward:Text"},
    {"HighDropRate", "index:Int,DropPercent:Float,DropReward:Text,DropLimit:Int"},
    {"HighGacha",
     "Index:Int,Name:Text,GachaCount:Int,PriceType:Text,PriceArg1:Text,PriceArg2:Text,"
     "SubPricetype:Text,SubPriceArg1:Text,SubPriceArg2:Text,LogID:Text"},
    {"Revert",
     "index:Int,RevertHeroGrade:Text,RevertApCount:Int,RevertItemCount:Int,RevertUse:Bool"},
    {"TrainingRoom",
     "index:Int,StepType:Text,Contents:Text,RaiseCount:Float,BasicCost:Text,"
     "RoationRaiseCost:Text"},
    {"WorldArena",
     "InterimDay:Int,InterimCalTime:Int,ArenaPreCalTime:Int,ResetPoint:Int,"
     "ArenaEntryItem:Int,DailyFreeTicket:Int,SearchAPtRange:Int,AddSearchAPtRange:Int,"
     "AddSearchAptRangeMax:Int,TrainingRoationMax:Int,ChannelCount:Int,WDCount_Asia1:Int,"
     "WDCount_Asia2:Int,WDCount_Europe:Int,WDCount_NorthAmerica:Int"},
    {"WorldArenaChampReward",
     "Index:Int,RankType:Text,RankCount:Int,RankRange:Int,ClosingReward:Text"},
    {"WorldArenaMatchingPoint",
     "Index:Int,ListPosition:Int,MatchingAPt:Int,AttWinAPt:Int,AttLoseAPt:Int,DefWinAPt:Int,"
     "DefLoseAPt:Int"},
    {"WorldArenaTier",
     "index:Int,TierGrade:Int,TierName:Text,Open:Bool,GroupPeopleMin:Int,GroupPeopleMax:Int,"
     "Raise:Int,Drop:Int,BattleReward:Text,RaiseReward:Text,StayReward:Text,DropReward:Text,"
     "SeasonReward:Text"},
    {"Dungeon",
     "DungeonID:Int,Unlock1:Text,Unlock2:Text,DungeonCoinLimit:Int,DailyGoldLimit:Int,"
     "DailyHeroExpLimit:Int,Randomtile:Text,RandomtileCount:Text,DungeonBG:Text,"
     "DungeonTitle:Text,DungeonDesc:Text,BattleTilePopupTitle:Text,BattleTilePopupDesc:Text,"
     "BattleReward:Text,BossBattleReward:Text,RandomRewardGacha:Text,RandomReward:Text,"
     "CoinRewardTileCost:Int,WallKeyUse:Bool"},
    {"DungeonDialog",
     "DungeonID:Int,Trigger:Text,Group:Int,DialogDelayTime:Float,DialogClear:Bool,"
     "DialogIsLeft:Bool,HeroID:Int,DialogText:Text,direction:Bool"},
    {"DungeonDialogDirection", "DungeonID:Int,PositionX:Int,PositionY:Int,CharID:Int"},
    {"DungeonGroup",
     "index:Int,DungeonID:Int,DungeonLevel:Int,BattleStage:Int,EnemyLvMin:Int,"
     "EnemyLvMax:Int,MonsterAddHP:Int,MonsterAddDMG:Int,Element:Text,KnightLimit:Int,"
     "WarriorLimit:Int,SupporterLimit:Int,RangerLimit:Int,MageLimit:Int,Enemy{1-5}Grade:Int,"
     "EquipGrade{1-4}Min:Int,EquipGrade{1-4}Max:Int"},
    {"DungeonMap",
     "DungeonID:Int,PositionX:Int,PositionY:Int,TileID:Int,Group:Int,Parameters:Text"},
    {"DungeonMateEquip", "Index:Int,DungeonMateGrade:Int,EquipSlot{1-4}:Int"},
    {"DungeonReward",
     "DungeonID:Int,PositionX:Int,PositionY:Int,Reward:Text,OpenCondition:Text,"
     "MiniMapView:Bool"},
    {"DungeonSetting", "DungeonViewRange:Int,DungeonAfterViewRange:Int,DungeonUseHeroLv:Int"},
    {"DungeonTile",
     "Index:Int,TileType:Text,TileImage:Text,ObjectImage:Text,Attribute:Text,"
     "ObjectPositon:Text,TileValue:Text,TileKeep:Bool,ViewType:Text,UsedViewType:Bool"},
    {"Event",
     "EventID:Int,EventName:Text,CategoryType:Text,EventType:Text,TypeEventID:Int,"
     "EventStartDate:Text,EventEndDate:Text,MissionEventBonusDay:Int,EventTimeSectionID:Int,"
     "EventPreset:Int,EventMissionStepCondition:Text,EventExchangeRefund:Text,LogID:Text,"
     "MailTitle:Text,MailDesc:Text,EventListShow:Bool,SubMenuShow:Bool,SubMenuEventKey:Text,"
     "ContentsID:Text,TapBottonTitle:Text"},
    {"EventAttendance",
     "index:Int,EventCheckID:Int,AttendanceGroup:Int,AttendanceGroupStart:Int,"
     "EventCheckType:Text,EventCheckDay:Int,EventCheckReward:Text,Log:Text"},
    {"EventBoss",
     "index:Int,EventBossID:Int,ChallengeTimes:Int,BattleID:Int,BossID:Int,"
     "EventBossRewardID:Int,EventBossTryCount:Int,HuntingRecordListCount:Int,"
     "ShortCutIcon:Text"},
    {"EventBossReward",
     "index:Int,EventBossRewardID:Int,EventBossRewardStep:Int,EventBossStepUpDamage:Long,"
     "EventBossBasicReward:Text,EventBossDropItemPercent:Text,EventBossDropItemReward:Text"},
    {"EventBuyInApp", "index:Int,EventBuyInAppID:Int,Trigger:Text,BuyInAppReward:Text"},
    {"EventComplete",
     "index:Int,EventCompleteID:Int,EventCompleteMissionID:Int,ExchageCurrency:Text,"
     "CompleteCount:Int"},
    {"EventCompleteMission",
     "index:Int,EventCompleteMissionID:Int,RewardTarget:Text,Trigger:Text,"
     "EventCompleteMissionReward:Text"},
    {"EventCurrencyLocal", "index:Int,Type:Text,EventID:Int,Trigger:Text,Reward:Text"},
    {"EventExchange",
     "index:Int,EventExchageID:Int,EventCurrency:Text,EventExchageReward:Text,"
     "EventExchangeLimit:Int,Reddot:Bool"},
    {"EventGroup", "index:Int,EventGroupID:Int,EventSingleReward:Text"},
    {"EventHotTime",
     "index:Int,HotTimeID:Int,HotTimeIncrease:Int,HotTimeLocation:Text,"
     "HotTimeTargetCurrency:Text,HotTimeTargetItem:Int"},
    {"EventMission",
     "index:Int,EventMissionID:Int,EventMissionStep:Int,Trigger:Text,MissonCount:Int,"
     "EventMissonPoint:Int,EventMissionStepReward:Text"},
    {"EventMissionPoint",
     "index:Int,EventMissionID:Int,EventMissionPointCount:Int,PointReward:Text"},
    {"EventPage",
     "index:Int,EventPageID:Int,EventPagePrefab:Text,EventEntityName:Text,"
     "EventPageText:Text,EventPageImage:Text,EventPageFormPos:Text,EventPageEffect:Text,"
     "TextInlineColor:Text,TextOutlineColor:Text"},
    {"EventPass",
     "EventID:Int,PassName:Text,CategoryType:Text,Trigger:Text,ResetPointType:Text,"
     "TermDays:Int,Repeat:Bool,EventPreset:Int,PassInappID:Text,NotReceivedMailName:Text,"
     "NotReceivedMaildesc:Text,EventListShow:Bool,SubMenuShow:Bool,SubMenuEventTitle:Text,"
     "ContentsID:Text,VipPoint:Int"},
    {"EventPassReward",
     "index:Int,EventID:Int,PassStepCount:Int,PassBasicReward:Text,PassPayReward:Text"},
    {"EventPreset",
     "index:Int,EventPageID:Int,EventBannerImage:Text,EventBannerTitleText:Text,"
     "BannerTitleColorInline:Text,BannerTitleColorOutline:Text,EventBannerInfoText:Text,"
     "BannerinfoColor:Text"},
    {"EventQuest", "index:Int,EventQuestID:Int,EventGroup:Text"},
    {"EventQuestGroup",
     "index:Int,EventQuestType:Text,EventQuestGroup:Text,EventQuestTrigger:Text,"
     "EventQuestCount:Int,EventQuestPoint:Text"},
    {"EventRoulette",
     "index:Int,EventID:Int,RoulettePercent:Float,RouletteRewardCP:Int,RouletteReward:Text,"
     "RouletteBanner:Bool,Atlas:Text,RewardImage:Text"},
    {"EventSelect", "index:Int,EventSelectID:Int,EventSelectCount:Text,EventSelectReward:Text"},
    {"EventSingle", "index:Int,EventSingleID:Int,EventSingleReward:Text"},
    {"EventTimeSection",
     "index:Int,EventID:Int,EventTimeWeek:Text,EventTimeDay:Int,EventTimeSectionStart:Text,"
     "EventeTimeSectionEnd:Text"},
    {"Furniture",
     "FurnitureID:Int,FurnitureImage:Text,FurnitureName:Text,FurniturePrefab:Text,"
     "FurnitureLayerType:Text,FurnitureType:Text,TileWallTypeID:Text,FurnitureSet:Text,"
     "Furniture_Use_WallGroud:Bool,Furniture_Grade:Text,Furniture_EffectLevelType:Text,"
     "Furniture_Interaction:Bool,Furniture_InteractionHero:Text,"
     "Furniture_InteractionCoolTime:Int,Furniture_SellPrice:Int,FurnitureDesc:Text,"
     "Furniture_PlaceLimit:Int"},
    {"FurnitureContentsEffect", "ContentsEffectID:Int,Name:Text,EffectType:Text,EffectValue:Float"},
    {"FurnitureEffectType",
     "Type:Text,FurnitureEffectMax:Float,FurnitureEffectLocalize:Text,AtlasType:Text,"
     "TypeIcon:Text"},
    {"FurnitureExp", "index:Int,FurnitureGrade:Text,FurnitureExp:Int"},
    {"FurnitureHeroEffect",
     "HeroEffectID:Int,HeroEffectName:Text,GroupType:Text,ParamType{1-3}:Text,"
     "ParamQty{1-3}:Float"},
    {"FurnitureLevelTypeList",
     "Furniture_LevelUpType:Text,Furniture_EffectType:Text,FurnitureEffect_Level:Int,"
     "ContentsEffectID:Int,HeroEffectID:Int,HeroID:Int,FurnitureEffect_DismissAdd:Float"},
    {"FurnitureLevelup",
     "index:Int,FurnitrueLevel:Int,GradeA:Int,GradeS:Int,GradeSS:Int,GradeSSS:Int,"
     "FurnitureEffect_UpgradeTime:Int,FurnitureEffect_UpgradeFastCost:Int"},
    {"FurnitureSet",
     "FurnitureSet:Text,FurnitureSetName:Text,FurnitureSetImage:Text,FurnitureSetDesc:Text"},
    {"FurnitureShop",
     "index:Int,Furniture_GroupSalePeriodStart:Text,Furniture_GroupSalePeriodEnd:Text,"
     "FurnitureGroup:Int,PeriodLocateMain:Bool,GachaGroup:Int"},
    {"FurnitureShopList",
     "index:Int,FurnitureShopGroup:Int,FurnitureID:Int,FurnitureSet:Text,"
     "Furniture_SalePrice:Text,Furniture_BuyLimit:Int,Furniture_SaleDiscount:Text,"
     "PackageID:Text,PackagePrice:Int"},
    {"Housing", kNameValue},
    {"HousingDismiss", "index:Int,FurnitureGrade:Text,DismissReward:Text"},
    {"HousingFloor",
     "Floor:Int,Floor_OpenCost:Text,Floor_OpenFastCost:Int,Floor_HeroCountMax:Int,"
     "FloorWaste_Count:Int,FloorWaste_ClearCost:Text,FloorWaste_HeroCount:Int,"
     "FloorWaste_ClearTime:Int,FloorWaste_FastCost:Int,FurnitureEffectUseValue:Int,"
     "OpenTimeUnlock:Int"},
    {"HousingFloorPattern", "PatternID:Text,Pattern:Text,StairImage:Text,Image:Text"},
    {"HousingGacha", "GachaListGroup:Int,FurnitureID:Int,Furniture_GachaPercent:Float"},
    {"AdvanceEquip", "ClassGroup:Int,AdvanceGrade:Int,RequireCost:Text"},
    {"Artifact",
     "EquipID:Int,EquipLV:Int,CD:Float,CDINIT:Float,SightColliderType:Text,SightX:Float,"
     "SightY:Float,StartBuffID:Int,BuffID:Int,SkillFXID:Int,SkillFXLV:Int,Param{1-5}:Float,"
     "EffectDesc:Text,GetDesc:Text,Move:Text,Enable:Bool"},
    {"Basic",
     "KILL_MP_CHARGE:Float,UNIT_GRADE_PCRI:Float,UNIT_GRADE_MCRI:Float,"
     "UNIT_GRADE_DODG:Float,UNIT_GRADE_SPD:Float,UNIT_GRADE_HAST:Float,UNIT_GRADE_ACC:Float,"
     "UNIT_LV_PCRI:Float,UNIT_LV_MCRI:Float,UNIT_LV_DODG:Float,UNIT_LV_SPD:Float,"
     "UNIT_LV_HAST:Float,UNIT_LV_ACC:Float,UNIT_TIER_PCRI:Float,UNIT_TIER_MCRI:Float,"
     "UNIT_TIER_DODG:Float,UNIT_TIER_SPD:Float,UNIT_TIER_HAST:Float,UNIT_TIER_ACC:Float,"
     "ATTC_HP_COEF:Float,ATTC_ATK_COEF:Float,ATTC_DEF_COEF:Float,ATTC_MR_COEF:Float,"
     "ATTC_PCRI_COEF:Float,ATTC_MCRI_COEF:Float,ATTC_DODG_COEF:Float,ATTC_SPD_COEF:Float,"
     "ATTC_HAST_COEF:Float,ATTC_ACC_COEF:Float,ATTC_RGHP_COEF:Float,ATTC_PRDC_COEF:Float,"
     "ATTC_MRDC_COEF:Float,COUNTER_DMG:Float"},
    {"Buff",
     "ID:Int,Name:Text,Time:Float,Origin:Text,HP_B:Text,HP_F:Float,HP_M:Float,RGHP_B:Text,"
     "RGHP_F:Float,RGHP_M:Float,ATK_B:Text,ATK_F:Float,ATK_M:Float,DEF_B:Text,DEF_F:Float,"
     "DEF_M:Float,MR_B:Text,MR_F:Float,MR_M:Float,MPR_F:Float,MPR_M:Float,PCRI:Float,"
     "MCRI:Float,PCRIR:Float,MCRIR:Float,CRIDMG:Float,CRIDMGR:Float,DODG:Float,SPD:Float,"
     "HAST:Float,ACC:Float,PRDC:Float,MRDC:Float,SHP:Float,CCR:Float,UseStat:Bool,"
     "ShieldType:Text,ShieldHP_B:Text,ShieldHP_F:Float,Effect{1-3}:Text,Stackable:Bool,"
     "MaxStack:Int,ClearDeath:Bool,Removable:Bool,Param{1-4}:Float,BuffType:Text,"
     "IconName:Text"},
    {"DemoData",
     "Index:Int,Hero_Buff:Int,Ally1_ID:Int,Ally2_ID:Int,Ally_Grade:Int,Ally_Tier:Int,"
     "Ally_LV:Int,Ally_Time:Float,Ally_Qty:Int,Enemy1_ID:Int,Enemy2_ID:Int,Enemy_Grade:Int,"
     "Enemy_Tier:Int,Enemy_LV:Int,Enemy_Time:Float,Enemy_Qty:Int"},
    {"EnhanceEquip", "Index:Int,MaxGrade:Int,GradeExp{1-5}:Int"},
    {"Equipment",
     "Index:Int,Name:Text,ClassType:Text,Type:Text,EquipSlot:Text,Grade:Int,HP:Float,"
     "AddHP:Float,HP_Per:Float,AddHP_Per:Float,ATK:Float,AddATK:Float,ATK_Per:Float,"
     "AddATK_Per:Float,DEF:Float,AddDEF:Float,DEF_Per:Float,AddDEF_Per:Float,MR:Float,"
     "AddMR:Float,MR_Per:Float,AddMR_Per:Float,PCRI:Float,AddPCRI:Float,MCRI:Float,"
     "AddMCRI:Float,DODG:Float,AddDODG:Float,SPD:Float,AddSPD:Float,HAST:Float,"
     "AddHAST:Float,ACC:Float,AddACC:Float,RGHP:Float,AddRGHP:Float,PRDC:Float,"
     "AddPRDC:Float,MRDC:Float,AddMRDC:Float,SHP:Float,AddSHP:Float,"
     "FactionBonusChance:Float,FactionBonusRate:Float,FactionBonusChange:Text,Purchase:Int,"
     "SellDisc:Float,SellPrice1:Text,SellPrice2:Text,SellPrice3:Int,EnhanceEquip:Int,"
     "AdvanceEquip:Int,Description:Text,AtlasType:Text,IconName:Text,EquipExp:Int"},
    {"FactionBuff",
     "Index:Int,CondType:Text,CondNum1:Int,CondNum2:Int,Buff1_Stat:Text,Buff1_ID:Int,"
     "Buff1_MaxLV:Int,Buff1_LV:Int,Buff2_Stat:Text,Buff2_ID:Int,Buff2_MaxLV:Int,Buff2_LV:Int"},
    {"SkillBase",
     "Index:Int,ID:Int,CasterID:Int,SkillSlot:Int,SkillName:Text,SkillType:Text,"
     "ActiveType:Text,PasvCOND:Text,PParam{1-4}:Float,AttackType:Text,PriorityIDLE:Int,"
     "PriorityMOVE:Int,MPCost:Float,MPGain:Float,CD:Float,CDINIT:Float,CDGlobal:Float,"
     "SightColliderType:Text,SightX:Float,SightY:Float,StartSoundName:Text,UseIdle:Bool,"
     "AtlasType:Text,IconName:Text,FindColliderType:Text,FindX:Float,FindY:Float,"
     "KillMP:Float"},
    {"SkillDesc", "Index:Int,CasterID:Int,SkillSlot:Int,SkillLV:Int,SkillDESC:Text"},
    {"SkillExtra", "ID:Int,Type:Text,Param{1-5}:Float"},
    {"SkillFX",
     "Index:Int,ID:Int,SkillFXName:Text,SkillBaseID:Int,SkillLV:Int,COEFType:Text,"
     "COEFSet:Text,COEFNum:Float,MPPay:Float,TargetType{1-3}:Text,RangePOSType:Text,"
     "RangeDIRType:Text,RangeColliderType:Text,RangeX:Float,RangeY:Float,BuffID:Int,"
     "BuffCOND:Text,BParam{1-4}:Float,KnockBack:Float,SkillDESC:Text,SkillFXType:Text,"
     "FParam{1-4}:Float,BuffTargetType:Text,Hit_WpnType:Text,MaxCollision:Int,"
     "Buff_MPPay:Bool"},
    {"SkillLV", "Index:Int,MaxGrade:Int,SkillSlot:Int,SkillLV{1-4}:Int"},
    {"UnitBase",
     "Index:Int,ID:Int,UnitType:Text,Enable:Bool,Name:Text,Nick:Text,AttackType:Text,"
     "Class:Text,EquipmentType:Text,FactionID:Int,INITGrade:Int,MaxGrade:Int,HP:Float,"
     "HP_CF:Float,ATK:Float,ATK_CF:Float,DEF:Float,DEF_CF:Float,MR:Float,MR_CF:Float,"
     "MP:Float,MPR:Float,SPD:Float,PCRI:Float,MCRI:Float,ColliderType:Text,ColliderX:Float,"
     "ColliderY:Float,Signiture:Bool,SIGUnlockGrade:Int,Story:Text,UnitDESC:Text,"
     "SkeletonDataName:Text,SkeletonSkinName:Text,SkeletonHitBodyDegree:Float,"
     "SkeletonHitHeadTurn:Bool,SkeletonHitFaceChange:Bool,IllustNameOriginal:Text,"
     "IllustNameSmall:Text,BattleIllustName:Text,DeathSoundName:Text,NewHero:Bool,"
     "OriginUnitID:Int,SignatureID:Int,EnemyMazeAppearance:Int,MateMazeAppearance:Int"},
    {"UnitGrade",
     "ID:Int,Grade:Int,MaxTier:Int,HP:Float,AddHP:Float,ATK:Float,AddATK:Float,DEF:Float,"
     "AddDEF:Float,MR:Float,AddMR:Float"},
    {"UnitGradeLV",
     "Grade:Int,Upgradable:Bool,MaxLV:Int,Name:Text,Color:Text,OutColor:Text,"
     "ShadowColor:Text,CostType:Text,CostGrade:Int,CostQTY:Int"},
    {"UnitLV",
     "LV:Int,Tier:Int,GoldCost:Int,UnitExpCost:Int,TierRequire:Int,HP:Float,ATK:Float,"
     "DEF:Float,MR:Float,JewelCost:Int"},
    {"UnitTier", "ID:Int,Tier:Int,HP:Float,ATK:Float,DEF:Float,MR:Float"},
    {"UnitTierLV", "Tier:Int,UpgradeCost1:Text,UpgradeCost2:Int,UpgradeCost3:Int,TargetLV:Int"},
    {"PveChallenge",
     "Challenge_ID:Int,Challenge_Name:Text,Challenge_Lv:Int,Clear_Reward:Text,"
     "Clear_UserExp:Int,Ally_Formation:Text,Enemy_Formation:Text,Enemy_ID:Text,"
     "Enemy_Grade:Text,Enemy_Eq:Text,Enemy_AddHP:Text,Bg_Map:Int,Enemy_LV_{1-4}:Text,"
     "Enemy_Tier_{1-4}:Text"},
    {"PveClearReward", "ClearCount:Int,Reward:Text"},
    {"PveNoblity", "idx:Int,Noblity:Text,Challenge{1-3}_ID:Int,AccountReward_T{1-7}:Text"},
    {"Quest",
     "Index:Int,Content:Text,Target:Text,Group:Text,QuestGroupID:Text,ViewQuest:Bool,"
     "Move:Text,RequireQuestGroupId:Text,ViewType:Bool,QuestListView:Bool,Priority:Int"},
    {"QuestArena", QuestCondition("ArenaKind:Text,CountGroup:Text,Count:Int")},
    {"QuestBuy", QuestCondition("ShopGroup:Text,Count:Int")},
    {"QuestChapterClear", QuestCondition("ChapterID:Int")},
    {"QuestEquipUpgrade", QuestCondition("Group:Text,Grade:Int,Count:Int")},
    {"QuestFriend", QuestCondition("PointKind:Text,Count:Int")},
    {"QuestGacha", QuestCondition("Group:Text,FactionID:Int,Count:Int")},
    {"QuestGetItem", QuestCondition("GetGroup:Text,ItemType:Text,ItemId:Text,Count:Long")},
    {"QuestGroup",
     "Index:Int,TYPE:Text,QuestGroupID:Text,QuestID:Text,QuestStep:Int,Rewards:Text,"
     "VipPoint:Int"},
    {"QuestHeroGet", QuestCondition("Group:Text,GroupDetail:Int,Count:Int")},
    {"QuestHeroUpgrade", QuestCondition("UpgradeKind:Text,Count:Int")},
    {"QuestLabyrinth", QuestCondition("ClearFloor:Int,Count:Int")},
    {"QuestLevel", QuestCondition("Group:Text,Count:Int")},
    {"QuestMove", QuestCondition("Group:Text,MoveContent:Text,Count:Int")},
    {"QuestPrizeBoard", QuestCondition("PrizeKind:Text,Count:Int")},
    {"QuestPropertyPoint", QuestCondition("FactionID:Int,ClearPoint:Int")},
    {"QuestResonance", QuestCondition("Group:Text,Count:Int")},
    {"QuestSpiritTowerClear", QuestCondition("Floor:Int")},
    {"QuestStageClear", QuestCondition("BattleID:Int")},
    {"QuestStageIdle", QuestCondition("IdleKind:Text,Count:Int")},
    {"QuestStageTry", QuestCondition("Contents:Text,Count:Int")},
    {"RaceAccel", "Index:Int,Speed:Float,Percent:Float,Limit:Int"},
    {"RaceReward", "Reward_IDX:Int,Race_Reward{1-3}:Text"},
    {"RaceTile",
     "Index:Int,TileType:Text,TileSpriteName:Text,Percent:Float,Limit:Int,Interval:Int,"
     "AnimType:Text,StartOffset:Int,BeginTileTime:Float,BeginSpeedValue:Float,"
     "FinishTileTime:Float,FinishSpeedValue:Float,EnableObject:Bool,ObjectSpriteName:Text,"
     "ObjectOffsetX:Float,ObjectOffsetY:Float"},
    {"Relation",
     "Relation_Idx:Int,Enable:Bool,Relation_Name:Text,Total_Hero:Int,LV1_Grade1:Text,"
     "LV1_Qty1:Int,LV1_Grade2:Text,LV1_Qty2:Int,LV1_StatType1:Text,LV1_StatQty1:Float,"
     "LV1_StatType2:Text,LV1_StatQty2:Float,LV2_Grade1:Text,LV2_Qty1:Int,LV2_Grade2:Text,"
     "LV2_Qty2:Int,LV2_StatType1:Text,LV2_StatQty1:Float,LV3_Grade1:Text,LV3_Qty1:Int,"
     "LV3_Grade2:Text,LV3_Qty2:Int,LV3_StatType1:Text,LV3_StatQty1:Float,LV4_Grade1:Text,"
     "LV4_Qty1:Int,LV4_Grade2:Text,LV4_Qty2:Int,LV4_StatType1:Text,LV4_StatQty1:Float,"
     "LV5_Grade1:Text,LV5_Qty1:Int,LV5_Grade2:Text,LV5_Qty2:Int,LV5_StatType1:Text,"
     "LV5_StatQty1:Float,LV6_Grade1:Text,LV6_Qty1:Int,LV6_Grade2:Text,LV6_Qty2:Int,"
     "LV6_StatType1:Text,LV6_StatQty1:Float,LV7_Grade1:Text,LV7_Qty1:Int,LV7_Grade2:Text,"
     "LV7_Qty2:Int,LV7_StatType1:Text,LV7_StatQty1:Float,LV8_Grade1:Text,LV8_Qty1:Int,"
     "LV8_Grade2:Text,LV8_Qty2:Int,LV8_StatType1:Text,LV8_StatQty1:Float,Hero{1-3}_ID:Int"},
    {"RunLife",
     "Unit_ID:Int,A_Life:Int,S_Life:Int,SS_Life:Int,SSS_Life:Int,Mov_Spd:Float,"
     "MovAni_Spd:Float,JumpAni_Spd:Float,Inv_Time:Float"},
    {"RunReward", "Reward_IDX:Int,UserLV:Int,Reward{1-4}_Max:Int,Reward{1-4}_One:Text"},
    {"CashShopBeginner",
     "Index:Int,PackageId:Text,PackageName:Text,PackageArrangement:Text,ResetType:Text,"
     "PurchaseCount:Int,PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,"
     "FirstPackageProduct:Text,PackageProduct:Text,BonusPackageProduct:Text,"
     "SubscriptionDay:Int,SubscriptionProduct:Text,PackageDesc:Text,PackageImg:Text,"
     "VipPoint:Int"},
    {"CashShopDaily", kCashShopFrame},
    {"CashShopHero", kCashShopFrame +
                         ",TitleInlineColor:Text,TitleOutlineColor:Text,DescInlineColor:Text,"
                         "DescOutlineColor:Text"},
    {"CashShopIndex", "PackageId:Text,IOS:Text,Android:Text,Onestore:Text"},
    {"CashShopInstant",
     "Index:Int,RequireTrigger:Text,RequireTriggerRate:Text,Type:Text,RemainTimeKind:Text,"
     "RemainTimeCount:Int,PackageId:Text,PackageName:Text,PackagePrice:Int,"
     "PackageBadge:Text,BadgePercent:Int,PackageDesc:Text,PackageImg:Text,VipPoint:Int,"
     "PackageSubDesc:Text,SubMenuKey:Text,Priority:Int"},
    {"CashShopLimit",
     "Index:Int,TimeKey:Text,PackageId:Text,PackageName:Text,PackageArrangement:Text,"
     "ResetType:Text,PurchaseCount:Int,PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,"
     "FirstPackageProduct:Text,ProductType:Text,PackageProduct:Text,"
     "BonusPackageProduct:Text,PackageDesc:Text,PackageImg:Text,BannerBGImageEnable:Text,"
     "BannerBGImageDisable:Text,VipPoint:Int,Location:Text,PackageSubDesc:Text"},
    {"CashShopMonthly", kCashShopFrame},
    {"CashShopQuest",
     "Index:Int,PackageId:Text,PackageName:Text,PackageArrangement:Text,PackagePrice:Int,"
     "PackageBadge:Text,BadgePercent:Int,PackageDesc:Text,PackageImg:Text,VipPoint:Int"},
    {"CashShopQuestReward", "index:Int,ShopId:Text,Trigger:Text,Reward:Text"},
    {"CashShopSkin",
     kCashShopFrame + ",PackageSubDesc:Text,TitleInlineColor:Text,TitleOutlineColor:Text"},
    {"CashShopSkinPiece", kCashShopFrame},
    {"CashShopStar",
     "Index:Int,StartDate:Text,StartTime:Text,EndDate:Text,EndTime:Text,PackageId:Text,"
     "PackageName:Text,PackageArrangement:Text,ResetType:Text,FirstReset:Text,"
     "PurchaseCount:Int,PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,"
     "FirstPackageProduct:Text,FirstBonusPackageProduct:Text,PackageProduct:Text,"
     "BonusPackageProduct:Text,PackageDesc:Text,PackageImg:Text,VipPoint:Int"},
    {"CashShopSubscription",
     "Index:Int,StartDate:Text,StartTime:Text,EndDate:Text,EndTime:Text,PackageId:Text,"
     "PackageName:Text,PackageArrangement:Text,ResetType:Text,PurchaseCount:Int,"
     "PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,PackageKind:Text,"
     "FirstPackageProduct:Text,PackageProduct:Text,BonusPackageProduct:Text,"
     "SubscriptionDay:Int,SubscriptionProduct:Text,PackageDesc:Text,PackageImg:Text,"
     "VipPoint:Int"},
    {"CashShopWeekly", kCashShopFrame},
    {"ContentShop",
     "Index:Int,ShopCatogoryId:Text,ResetType:Text,RequireQuestGroupId:Text,"
     "UseCurrency:Text,LogID:Text"},
    {"ContentShopArrangement",
     "Index:Int,SubIndex:Int,ShopCategoryID:Text,PackageBadge:Text,PayType:Text,"
     "PackageGroup{1-4}:Text"},
    {"PackageProductGroup", "PackageId:Text,Group:Int,Product:Text"},
    {"PackageTime", "TimeKey:Text,StartDate:Text,EndDate:Text,RepeatDay:Int"},
    {"SkinBasic",
     "Index:Int,UnitID:Int,Name:Text,MoveShopPackage:Text,RequireItem:Text,UIIcon:Text,"
     "DuplicateReturn:Text"},
    {"Voice", "UnitID:Int,Key:Text,Valuse:Text,AssetbundleType:Text"},
    {"ArenaConfig", kNameValue},
    {"WorldArenaTier2",
     "TierStep:Int,TierName:Text,TierGroupName:Text,RaisePoint:Int,RaiseRank:Int,"
     "BattleWinReward:Text,RaiseReward:Text,TierReward:Text,DailyReward:Text,"
     "SeasonReward:Text,NewseasonBasicPoint:Int,newseasonPlusPoint:Float,"
     "BestPointReward:Text"},
    {"WorldBossMission",
     "Index:Int,StepID:Int,WorldBossID:Int,MissionStep:Int,Trigger:Text,MissionReward:Text"},
    {"WorldBossStep",
     "StepID:Int,GradeName:Text,BattleID:Int,WorldBossID:Int,WorldBossLevel:Int,"
     "WorldBossGrade:Int,StartBuff:Int,BasicReward:Text,StepReward:Text"},
};

// The column list as ColumnSignature writes it: every run written out.
std::string Expand(std::string_view columns) {
  // Stays empty until the first column is written; the two places that append use this to decide
  // whether a comma is due.
  std::string out;
  // Index of the first character of the column being read.
  size_t start = 0;
  // The test is <= so that a list ending in a comma gets one more pass with an empty column. That
  // pass keeps the comma in the result, and the comparison then fails instead of hiding the slip.
  // Normal case: "A:Int,B:Text" has 12 characters, the passes start at 0 and 6, then start becomes
  // 13 and the loop ends. An empty list takes one pass and gives an empty string.
  while (start <= columns.size()) {
    size_t end = columns.find(',', start);
    // The last column has no comma behind it, so the end of the text stands in for one. The loop
    // depends on this: with npos left in place, end + 1 would wrap round to 0 and the scan would
    // begin again at the first column without ever ending.
    if (end == std::string_view::npos) end = columns.size();
    // Name and type together, such as "Index:Int". This is a view into the caller's text, which
    // has to stay alive during the call; characters are copied when a piece goes into the result.
    const std::string_view column = columns.substr(start, end - start);
    // Finds the first brace only, which is why a column may contain one run and no more. The run
    // can stand in the middle of a name, as in RandomItem{1-6}CD, or at its end, as in
    // ChestItem{1-12}.
    const size_t open = column.find('{');
    if (open == std::string_view::npos) {
      // A column without a run is taken over unchanged, type included. The comma goes in front,
      // and only when something is already there, so the first column gets none and nothing has to
      // be trimmed at the end.
      out += (out.empty() ? "" : ",") + std::string(column);
    } else {
      // Searched from the brace onwards, so a dash earlier in the name would not be mistaken for
      // the one between the two numbers. In "Rank{1-55}Reward:Text" the opening brace is at 4, the
      // dash at 6 and the closing brace at 9; the next lines go on with these positions.
      const size_t dash = column.find('-', open);
      // The lengths below are differences between the three positions, so a run must have its
      // opening brace, dash and closing brace, in that order.
      const size_t close = column.find('}', open);
      // The text between brace and dash: from index 5, 6 - 4 - 1 = 1 character, "1". std::stoi
      // takes a std::string and not a view, hence the copy. It throws when the text does not start
      // with a number, so a malformed run fails the test rather than giving a wrong list.
      const int first = std::stoi(std::string(column.substr(open + 1, dash - open - 1)));
      // The text between dash and closing brace: from index 7, 9 - 6 - 1 = 2 characters, "55".
      const int last = std::stoi(std::string(column.substr(dash + 1, close - dash - 1)));
      // Both numbers belong to the run, so {1-55} writes 55 columns; with < the last one would be
      // missing. A run whose second number is smaller than its first writes no column.
      for (int k = first; k <= last; ++k) {
        // Joins the text before the brace, the number without leading zeros, and the text after
        // the closing brace. The last piece carries the rest of the name and the type, so each
        // column of the run gets its type: Rank1Reward:Text, Rank2Reward:Text and so on up to
        // Rank55Reward:Text. The comma follows the same rule as for a plain column, so a run may
        // also open the list.
        out += (out.empty() ? "" : ",") + std::string(column.substr(0, open)) + std::to_string(k) +
               std::string(column.substr(close + 1));
      }
    }
    // Steps over the comma. After the last column end equals the length of the text, so start
    // moves beyond it and the loop stops.
    start = end + 1;
  }
  // A list without runs, such as kTowerFloorColumns, comes back as it went in.
  // "Index:Int,UnitDropPercent{1-4}:Float" comes back with five columns, Index first and then the
  // four percentages.
  return out;
}

// ---- Every table of the list ----

#define EVERY_TABLE_NAME_(Name) TableData::Name##Table::TableName,
// Handed to the table list, which applies it to the table names one by one; the comma at the end
// separates the results inside the braces below. For Chest it gives the address of
// tables_test::ColumnSignature<TableData::ChestTable>. The loaders are different types, but these
// functions all take nothing and return a string, so their addresses fit into one array.
#define EVERY_TABLE_SIGNATURE_(Name) &tables_test::ColumnSignature<TableData::Name##Table>,

// Built from the same list as kSignatures, so index i means the same table in both. Sorting or
// filtering one of them alone would compare one table's loader with another table's columns.
const std::vector<std::string_view> kListed = {ZK_TABLE_LIST(EVERY_TABLE_NAME_)};
// A constant array of pointers to functions that take no arguments and return std::string.
// Start-up stores just the addresses; a signature is made when the test calls its element.
std::string (*const kSignatures[])() = {ZK_TABLE_LIST(EVERY_TABLE_SIGNATURE_)};

// Compares in both directions. The first loop goes over the table list and finds tables without an
// entry above and loaders whose columns differ; the second goes over the entries and finds those
// whose table is not in the list. Either loop alone would miss one kind of gap. The checks are
// non-fatal, so one run reports the problems of all tables. When a file gains, loses or reorders a
// column, its loader and its entry in kFileColumns have to change together.
TEST(EveryTableTest, ColumnsAsTheFilesWriteThem) {
  // Filled by the first loop and read by the second, so the two loops cannot change places.
  std::set<std::string_view> listed;
  // Counts by index because the same i also picks the table's function from kSignatures.
  for (size_t i = 0; i < kListed.size(); ++i) {
    const std::string_view name = kListed[i];
    // insert() returns a pair whose second part is false when the name was already in the set. A
    // repeated table is reported here, and its columns are still compared below.
    EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
    // Set back to null for each table, so one without an entry cannot be compared with the entry
    // found for the table before it.
    const FileColumns* expected = nullptr;
    // The scan goes on after a match, so if a table had two entries the later one would be used.
    // Keep one entry per table, and change that one when the file changes.
    for (const FileColumns& entry : kFileColumns) {
      if (entry.table == name) expected = &entry;
    }
    // A table newly added to the list ends up here until it gets its entry in kFileColumns. The
    // failure is recorded without ending the test, and the continue skips the comparison, which
    // would otherwise follow a null pointer.
    if (!expected) {
      ADD_FAILURE() << name << " has no column list here";
      continue;
    }
    // One string comparison covers names, types, order and number of columns. Two swapped columns
    // are enough to fail it, and so is Int where the entry says Long, as for View_Cp in the
    // campaign files. The entry is expanded first because the loader's signature names its columns
    // one by one. The table name is added to the message, since the two strings alone may not tell
    // which table they belong to.
    EXPECT_EQ(kSignatures[i](), Expand(expected->columns)) << name;
  }
  // The opposite direction, over the entries; it needs the set of listed names to be complete.
  for (const FileColumns& entry : kFileColumns) {
    // In a set count() is 0 or 1, which serves as the truth value here. An entry fails when its
    // table was removed from the list or renamed, or when its name has a typo. With a typo the
    // first loop complains as well, because the real table then has no column list.
    EXPECT_TRUE(listed.count(entry.table)) << entry.table << " is no table of the list";
  }
}

// Every table of the list is checked by the test of its content group, and only once.
TEST(EveryTableTest, EveryTableIsCheckedByItsGroup) {
  // A multiset keeps repeated names, so a table checked by two groups shows up with a count of 2.
  // A plain set would merge the two and hide it.
  std::multiset<std::string_view> checked;
  // The multiset holds views, not copies, so it relies on the strings behind CheckedTables()
  // staying in place until the end of the test.
  for (const std::string& name : tables_test::CheckedTables()) checked.insert(name);
  for (const std::string_view name : kListed) {
    // A count of 0 means that no group's test checks the table, 2 or more that it is checked
    // repeatedly. Adding a table to the list is therefore not enough: it also has to come under
    // the tests of a content group. The check is non-fatal, so one run names each table concerned.
    EXPECT_EQ(checked.count(name), 1u) << name;
  }
  // Catches what the loop cannot see: a checked name that is not in the list. With three listed
  // tables and four checked names, each count above can be 1, and yet 4 and 3 differ here.
  EXPECT_EQ(checked.size(), kListed.size());
}

}  // namespace
