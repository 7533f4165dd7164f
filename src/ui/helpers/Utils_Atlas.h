#pragma once
// The setters that pick an atlas sprite for what a screen shows: a currency, a grade, a frame, a
// class, a tier. Each takes the image first, picks a name from the DefineSpriteAtlas lists (or a
// fixed name) and binds atlas and name to the image. A missing image is left alone.
//
// The lists are read by one of three rules:
//   direct                      the argument is the index; outside the list the image is unchanged
//   one-based                   index = argument − 1; outside the list the image is unchanged
//   one-based with fallback     index = argument − 1; outside the list its last name is used

#include <cstdint>
#include <string_view>

#include "model/content/pvp/TrainningStatusType.h"
#include "model/define/ServerEnums.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"

namespace Utils {

// ---- Currency and point icons (UIICON; the small name, or the big one when _isBig) ----
void SetCurrencySpritem(AtlasImage* image, ZKShare::Define::Currency currency, bool _isBig);
void SetResetPointSprite(AtlasImage* image, ZKShare::Define::ResetPointType type, bool _isBig);
void SetUserExpSpritem(AtlasImage* image, bool _isBig);
void SetVipPointSpritem(AtlasImage* image, bool _isBig);

// ---- Lists read by a type, grade or position ----
void SetPropertySprite(AtlasImage* image, int32_t type);                   // direct
void SetIllustBgSprite(AtlasImage* image, int32_t type);                   // one-based
void SetIllustFrameSprite(AtlasImage* image, int32_t type);                // one-based
void SetHeroSlotFrameSprite(AtlasImage* image, int32_t grade);             // with fallback
void SetHeroSlotBgSprite(AtlasImage* image, int32_t grade);                // with fallback
void SetHeroBattleSlotFrameSprite(AtlasImage* image, int32_t grade);       // with fallback
void SetHeroBattleSlotBackgroundSprite(AtlasImage* image, int32_t grade);  // with fallback
void SetEquipSlotFrameSprite(AtlasImage* image, int32_t grade);            // one-based
void SetEquipSlotBgSprite(AtlasImage* image, int32_t grade);               // one-based
void SetItemSlotFrameSprite(AtlasImage* image, int32_t grade);             // one-based
void SetItemSlotBgSprite(AtlasImage* image, int32_t grade);                // one-based
void SetPropertyCardEnableSprite(AtlasImage* image, int32_t type);         // one-based
void SetPropertyCardDisableSprite(AtlasImage* image, int32_t type);        // one-based
void SetGachaCardFrameSprite(AtlasImage* image, int32_t type);             // direct
void SetGachaCardBackgroundSprite(AtlasImage* image, int32_t type);        // direct
void SetGradeTitleBackgroundSprite(AtlasImage* image, int32_t grade);      // with fallback
void SetGradeTextImageSprite(AtlasImage* image, int32_t grade);            // with fallback
void SetHeroFootHoldSprite(AtlasImage* image, int32_t grade);              // with fallback
void SetStatusTypeIconSprite(AtlasImage* image, int32_t type);             // direct
void SetClassTypeIconSprite(AtlasImage* image, int32_t type);              // one-based
void SetSexIconSprite(AtlasImage* image, int32_t type);                    // direct
void SetGenderSprite(AtlasImage* image, ZKShare::Define::Gender gender);   // direct
void SetGuildBuildingSprite(AtlasImage* image, int32_t position);          // direct
void SetPlatformIcon(AtlasImage* image, int32_t index);                    // one-based
// Direct; answers the image.
AtlasImage* SetTierIcon(AtlasImage* image, int32_t tier, bool isBig);
void SetDungeonItemIcon(AtlasImage* image, int32_t itemId, bool isBig);  // one-based
void SetFactionRankBgSprite(AtlasImage* image, int32_t type);            // one-based
void SetFactionRankBannerSprite(AtlasImage* image, int32_t type);        // one-based
void SetFurnitureBG(AtlasImage* image, int32_t grade);                   // direct
void SetAbilityGrade(AtlasImage* image, int32_t grade);                  // direct
void SetAbilityBG(AtlasImage* image, int32_t grade);                     // direct
void SetAbilityBG2(AtlasImage* image, int32_t grade);                    // direct
void SetPveFrame(AtlasImage* image, int32_t difficulty);                 // direct
void SetPveTop3(AtlasImage* image, int32_t rank);                        // direct
void SetBattlePassButton(AtlasImage* image, int32_t pass);               // direct
void SetBattlePassLine(AtlasImage* image, int32_t pass, bool _enable);   // direct
void SetBattlePassSlot(AtlasImage* image, int32_t pass, bool _enable);   // direct
// The second roulette background for a banner, else the first.
void SetRewardSpinBG(AtlasImage* image, bool banner);
// "Down1" for a value below 0, else "Up1".
void SetUpDownArrowIcon(AtlasImage* image, double value);

// ---- Setters with rules of their own ----
// Hides the image's object; for 0 < grade < the icon list's length shows it again with the icon
// at index grade.
void SetAbilityGradeIcon(AtlasImage* image, int32_t grade);
// The name card of a hero's starting grade: 1 the slime's, 4 the elite's, any other the normal.
void SetGradeNameCard(AtlasImage* image, int32_t _initGrade);
// "GuildEmblem_Slot" followed by the index in decimal.
void SetGuildEmblemSprite(AtlasImage* image, int32_t index);
// "GuildReward_n", n = ceil(step / 5) at most 4 (a step of 0 or less counts as 1), then the
// image takes its sprite's native size.
void SetGuildBossRewardBox(AtlasImage* image, int32_t step);
// Factions 1-4 show "TowerBG_2" to "TowerBG_5", any other "TowerBG_1".
void SetStageTowerBackground(AtlasImage* image, int32_t faction);
// Factions 0-4: the origin, fire, wind, nature and water door lists; other: unchanged.
void SetStageTowerDoorBackground(AtlasImage* image, int32_t faction);
// The training icon of a currency (Auto: the value upper-cased, GOLD when no currency) or of a
// stat (Status: the value as written, NONE when no stat); answers the image.
AtlasImage* SetTrainningStatusIcon(AtlasImage* image, TrainningStatusType type,
                                   std::string_view value);
// The icon of a reward: a currency's icon, an item's big or small icon, the big VIP point icon.
void SetRewardIcon(AtlasImage* image, const Rewards& _reward, bool _isBig);

}  // namespace Utils
