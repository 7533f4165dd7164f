/*
 * Turns a game value into an atlas and a sprite name and puts both on an image. Most setters hand
 * their list and argument to one of the index rules, which end in Set, where a null image is
 * dropped. The setters that touch the image themselves check it first. Where no name is found, the
 * image usually keeps the sprite it had, so a screen that reuses an image may go on showing the
 * previous one.
 */
#include "ui/helpers/Utils_Atlas.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "core/Utils.h"
#include "model/DefineSpriteAtlas.h"

namespace Utils {

namespace {

using D = DefineSpriteAtlas;
using Names = DefineSpriteAtlas::Names;
using ZKShare::Define::Currency;

// The null check for the setters that pass their image straight on. Code that calls a method of
// the image itself needs its own check.
void Set(AtlasImage* image, AtlasType atlas, std::string_view name) {
  if (image) image->SetAtlas(atlas, std::string(name));
}

// The three index rules.
void Direct(AtlasImage* image, AtlasType atlas, const Names& names, int64_t index) {
  // The size is cast to signed so that both sides compare as signed numbers; the test for a
  // negative index comes first and covers an argument of 0 from the one-based rule.
  if (index >= 0 && index < static_cast<int64_t>(names.size())) Set(image, atlas, names[index]);
}
void OneBased(AtlasImage* image, AtlasType atlas, const Names& names, int64_t argument) {
  // The argument is already 64 bits wide here, so subtracting 1 from the smallest int32_t cannot
  // overflow. Argument 1 reads index 0, and argument 0 becomes -1, which Direct ignores.
  Direct(image, atlas, names, argument - 1);
}
// The fallback works at both ends: with five names, argument 3 reads index 2, while 6, 0 and -1
// all give the fifth name. Only an empty list leaves the image unchanged.
void OneBasedOrLast(AtlasImage* image, AtlasType atlas, const Names& names, int64_t argument) {
  const int64_t index = argument - 1;
  if (index >= 0 && index < static_cast<int64_t>(names.size())) {
    Set(image, atlas, names[index]);
  } else if (!names.empty()) {
    Set(image, atlas, names.back());
  }
}

// Gives the small and big names of a currency as a pointer to the shared list, so nothing is
// copied and null can mean that the currency has no icon. Some lists are named differently from
// their currency: STAR reads CASH and FSHIP reads HEART.
const Names* CurrencyNames(Currency currency) {
  switch (currency) {
    case Currency::GOLD:
      return &D::COIN;
    case Currency::STAR:
      return &D::CASH;
    case Currency::FSHIP:
      return &D::HEART;
    case Currency::CRYSTAL:
      return &D::CRYSTAL;
    case Currency::HERO_EXP:
      return &D::HEROEXP;
    case Currency::DISMISS:
      return &D::DISMISS;
    case Currency::HEROCARD:
      return &D::HEROCARD;
    case Currency::MAZECOIN:
      return &D::MAZECOIN;
    case Currency::GUILDCOIN:
      return &D::GUILDCOIN;
    case Currency::ARENACOIN:
      return &D::ARENACOIN;
    case Currency::WORLDCOIN:
      return &D::WORLDCOIN;
    case Currency::DUNGEONCOIN:
      return &D::DUNGEONCOIN;
    case Currency::PVECOIN1:
      return &D::PVECOIN1;
    case Currency::PVECOIN2:
      return &D::PVECOIN2;
  }
  // Reached by a currency without a case above; a new currency needs a case here before
  // SetCurrencySpritem and SetRewardIcon can show it.
  return nullptr;
}

// Such a list holds the small name at index 0 and the big one at index 1. With only one name in
// it, asking for the big icon changes nothing.
void SmallOrBig(AtlasImage* image, const Names& names, bool big) {
  Direct(image, AtlasType::UIICON, names, big ? 1 : 0);
}

}  // namespace

void SetCurrencySpritem(AtlasImage* image, Currency currency, bool _isBig) {
  if (const Names* names = CurrencyNames(currency)) SmallOrBig(image, *names, _isBig);
}

void SetResetPointSprite(AtlasImage* image, ZKShare::Define::ResetPointType type, bool _isBig) {
  using ZKShare::Define::ResetPointType;
  // Daily and weekly quest points share one icon. A type without a case leaves the image as it
  // was.
  switch (type) {
    case ResetPointType::DAILYQUESTPOINT:
    case ResetPointType::WEEKLYQUESTPOINT:
      SmallOrBig(image, D::RESETQUESTPOINT, _isBig);
      break;
    case ResetPointType::ROYALEXP:
      SmallOrBig(image, D::ROYALPASSEXP, _isBig);
      break;
    case ResetPointType::BATTLEEXP:
      SmallOrBig(image, D::BATTLEPASSEXP, _isBig);
      break;
  }
}

void SetUserExpSpritem(AtlasImage* image, bool _isBig) { SmallOrBig(image, D::EXP, _isBig); }
void SetVipPointSpritem(AtlasImage* image, bool _isBig) { SmallOrBig(image, D::VIP, _isBig); }

void SetPropertySprite(AtlasImage* image, int32_t type) {
  Direct(image, AtlasType::UIICON, D::PROPERTYICON, type);
}
void SetIllustBgSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UIUNIT, D::ILLUSTBACKGROUND, type);
}
void SetIllustFrameSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UIUNIT, D::ILLUSTFRAME, type);
}
// A grade above the list keeps the last frame instead of leaving a stale one, so a new top grade
// still shows something.
void SetHeroSlotFrameSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::HEROSLOTFRAME, grade);
}
void SetHeroSlotBgSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::HEROSLOTBACKGROUND, grade);
}
// The battle slots show the names of the hero slots.
void SetHeroBattleSlotFrameSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::HEROSLOTFRAME, grade);
}
void SetHeroBattleSlotBackgroundSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::HEROSLOTBACKGROUND, grade);
}
// Equipment and item slots have no fallback, unlike hero slots: a grade past the list leaves the
// previous frame in place.
void SetEquipSlotFrameSprite(AtlasImage* image, int32_t grade) {
  OneBased(image, AtlasType::UIUNIT, D::EQUIPSLOTFRAME, grade);
}
void SetEquipSlotBgSprite(AtlasImage* image, int32_t grade) {
  OneBased(image, AtlasType::UIUNIT, D::EQUIPSLOTBACKGROUND, grade);
}
void SetItemSlotFrameSprite(AtlasImage* image, int32_t grade) {
  OneBased(image, AtlasType::UIUNIT, D::ITEMSLOTFRAME, grade);
}
void SetItemSlotBgSprite(AtlasImage* image, int32_t grade) {
  OneBased(image, AtlasType::UIUNIT, D::ITEMSLOTBACKGROUND, grade);
}
// The type counts from 1 here but from 0 in SetPropertySprite: type 1 reads index 0 of this list
// and index 1 of PROPERTYICON.
void SetPropertyCardEnableSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UISUMMON, D::GACHAPROPERTYCARD_ENABLE, type);
}
void SetPropertyCardDisableSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UISUMMON, D::GACHAPROPERTYCARD_DISABLE, type);
}
// Gacha frames and backgrounds count from 0, although the property cards in the same atlas count
// from 1.
void SetGachaCardFrameSprite(AtlasImage* image, int32_t type) {
  Direct(image, AtlasType::UISUMMON, D::GACHAUNITFRAME, type);
}
void SetGachaCardBackgroundSprite(AtlasImage* image, int32_t type) {
  Direct(image, AtlasType::UISUMMON, D::GACHAUNITBACKGROUND, type);
}
void SetGradeTitleBackgroundSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::UNITGRADETITLEBACKGROUND, grade);
}
void SetGradeTextImageSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::UNITGRADETEXTIMAGE, grade);
}
void SetHeroFootHoldSprite(AtlasImage* image, int32_t grade) {
  OneBasedOrLast(image, AtlasType::UIUNIT, D::HEROFOOTHOLD, grade);
}
void SetStatusTypeIconSprite(AtlasImage* image, int32_t type) {
  Direct(image, AtlasType::UIICON, D::STATUSTYPEICON, type);
}
void SetClassTypeIconSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UIICON, D::CLASSTYPEICON, type);
}
void SetSexIconSprite(AtlasImage* image, int32_t type) {
  Direct(image, AtlasType::UIICON, D::GENDER, type);
}
// Reads the same list by the same rule as SetSexIconSprite, so the list's order must match the
// numeric values of Gender.
void SetGenderSprite(AtlasImage* image, ZKShare::Define::Gender gender) {
  Direct(image, AtlasType::UIICON, D::GENDER, static_cast<int32_t>(gender));
}
void SetGuildBuildingSprite(AtlasImage* image, int32_t position) {
  Direct(image, AtlasType::UIGUILD, D::GUILD_BUILDING, position);
}
void SetPlatformIcon(AtlasImage* image, int32_t index) {
  OneBased(image, AtlasType::UIICON, D::PLATFORM_ICON, index);
}
// The image comes back even when the tier is outside the list and nothing was set; a null image
// comes back as null.
AtlasImage* SetTierIcon(AtlasImage* image, int32_t tier, bool isBig) {
  Direct(image, AtlasType::UIICON, isBig ? D::ARENA_TIER_ICON_BIG : D::ARENA_TIER_ICON_SMALL, tier);
  return image;
}
void SetDungeonItemIcon(AtlasImage* image, int32_t itemId, bool isBig) {
  OneBased(image, AtlasType::UIICON, isBig ? D::DUNGEON_ITEM_ICON_BIG : D::DUNGEON_ITEM_ICON_SMALL,
           itemId);
}
void SetFactionRankBgSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UIRANKINGBOARD, D::FACTION_RANK_BACKGROUND, type);
}
void SetFactionRankBannerSprite(AtlasImage* image, int32_t type) {
  OneBased(image, AtlasType::UIRANKINGBOARD, D::FACTION_RANK_BANNER, type);
}
void SetFurnitureBG(AtlasImage* image, int32_t grade) {
  Direct(image, AtlasType::UIHOUSING, D::FURNITURE_BACKGROUND, grade);
}
void SetAbilityGrade(AtlasImage* image, int32_t grade) {
  Direct(image, AtlasType::UIUNIT, D::ABILITY_GRADE, grade);
}
// The two ability backgrounds take the same grade but read different lists from different atlases,
// so they are not interchangeable.
void SetAbilityBG(AtlasImage* image, int32_t grade) {
  Direct(image, AtlasType::UIABILITY, D::ABILITY_BG, grade);
}
void SetAbilityBG2(AtlasImage* image, int32_t grade) {
  Direct(image, AtlasType::UIUNIT, D::ABILITY_BG2, grade);
}
void SetPveFrame(AtlasImage* image, int32_t difficulty) {
  Direct(image, AtlasType::UIPVERANK, D::PVEFRAME, difficulty);
}
void SetPveTop3(AtlasImage* image, int32_t rank) {
  Direct(image, AtlasType::UIPVERANK, D::PVETOP3, rank);
}
void SetBattlePassButton(AtlasImage* image, int32_t pass) {
  Direct(image, AtlasType::UIRESDEFAULT, D::PASS_BUTTON, pass);
}
// The pass number indexes both the enabled and the disabled list, so the two must keep the same
// order.
void SetBattlePassLine(AtlasImage* image, int32_t pass, bool _enable) {
  Direct(image, AtlasType::UICOMMON,
         _enable ? D::BATTLEPASS_LINE_ENABLE : D::BATTLEPASS_LINE_DISABLE, pass);
}
void SetBattlePassSlot(AtlasImage* image, int32_t pass, bool _enable) {
  Direct(image, AtlasType::UICOMMON,
         _enable ? D::BATTLEPASS_SLOT_ENABLE : D::BATTLEPASS_SLOT_DISABLE, pass);
}
void SetRewardSpinBG(AtlasImage* image, bool banner) {
  Direct(image, AtlasType::UIEVENT, D::ROULETTE_BG, banner ? 1 : 0);
}
// Zero counts as up, and so does NaN, because its comparison with 0 is false.
void SetUpDownArrowIcon(AtlasImage* image, double value) {
  Direct(image, AtlasType::UICOMMON, D::UPDOWNARROW, value < 0 ? 1 : 0);
}

void SetAbilityGradeIcon(AtlasImage* image, int32_t grade) {
  if (!image) return;
  // Hiding comes first, so a grade without an icon ends hidden rather than showing the last
  // sprite. Index 0 is never shown: with four names, only grades 1 to 3 make the object active.
  image->object().set_active(false);
  if (grade > 0 && grade < static_cast<int32_t>(D::ABILITY_GRADE_ICON.size())) {
    image->object().set_active(true);
    Set(image, AtlasType::UIICON, D::ABILITY_GRADE_ICON[grade]);
  }
}

void SetGradeNameCard(AtlasImage* image, int32_t _initGrade) {
  const std::string& name = _initGrade == 1   ? D::NAMECARD_HERO_GRADE_SLIME
                            : _initGrade == 4 ? D::NAMECARD_HERO_GRADE_ELITE
                                              : D::NAMECARD_HERO_GRADE_NORMAL;
  Set(image, AtlasType::UIUNIT, name);
}

void SetGuildEmblemSprite(AtlasImage* image, int32_t index) {
  // The index is not checked against a list: 7 asks the atlas for "GuildEmblem_Slot7", and a
  // negative index puts its minus sign in the name.
  Set(image, AtlasType::UIGUILD, D::GUILD_EMBLEM + std::to_string(index));
}

void SetGuildBossRewardBox(AtlasImage* image, int32_t step) {
  if (!image) return;
  const int32_t s = step < 1 ? 1 : step;
  // The division is done in float so that ceil sees the fraction. Step 5 gives 1, step 6 gives 1.2
  // and so 2, step 16 gives 3.2 and so 4; step 21 gives 5, which the next line caps at 4.
  int32_t n = static_cast<int32_t>(std::ceil(static_cast<float>(s) / 5.0f));
  if (n > 4) n = 4;
  Set(image, AtlasType::UIICON, "GuildReward_" + std::to_string(n));
  // Must follow Set, since the size is taken from the sprite the image has at that moment.
  image->SetNativeSize();
}

void SetStageTowerBackground(AtlasImage* image, int32_t faction) {
  // Faction 3 gives "TowerBG_4"; 0 and 5 both give "TowerBG_1".
  const int32_t n = faction >= 1 && faction <= 4 ? faction + 1 : 1;
  Set(image, AtlasType::UITOWER, "TowerBG_" + std::to_string(n));
}

void SetStageTowerDoorBackground(AtlasImage* image, int32_t faction) {
  // Built once, on the first call. The position is the faction number, so a name inserted in the
  // middle would shift every faction after it.
  static const Names doors{"Tower_List_Origin1", "Tower_List_Fire1", "Tower_List_Wind1",
                           "Tower_List_Nature1", "Tower_List_Water1"};
  Direct(image, AtlasType::UITOWER, doors, faction);
}

AtlasImage* SetTrainningStatusIcon(AtlasImage* image, TrainningStatusType type,
                                   std::string_view value) {
  if (!image) return nullptr;
  if (type == TrainningStatusType::Auto) {
    // Text that is no currency shows the gold icon through the fallback, while a valid currency
    // other than these two reaches default and leaves the image unchanged.
    switch (ParseEnum_Upper<Currency>(value, Currency::GOLD)) {
      case Currency::GOLD:
        Set(image, AtlasType::UIICON, "Icon_Training_Gold");
        break;
      case Currency::HERO_EXP:
        Set(image, AtlasType::UIICON, "Icon_Training_EXP");
        break;
      default:
        break;
    }
  } else if (type == TrainningStatusType::Status) {
    using StatType = Battle::CharacterStat::StatType;
    // The fallback NONE has no case, so text that is no stat leaves the image unchanged, unlike
    // the currency branch.
    switch (ParseEnum<StatType>(value, StatType::NONE)) {
      case StatType::HP:
        Set(image, AtlasType::UIICON, "Icon_Training_HP");
        break;
      case StatType::ATK:
        Set(image, AtlasType::UIICON, "Icon_Training_Power");
        break;
      case StatType::DEF:
        Set(image, AtlasType::UIICON, "Icon_Training_Defensive");
        break;
      default:
        break;
    }
  }
  return image;
}

void SetRewardIcon(AtlasImage* image, const Rewards& _reward, bool _isBig) {
  using ZKShare::Define::Wealth;
  switch (_reward.wealth) {
    case Wealth::CURRENCY:
      SetCurrencySpritem(image, _reward.Currency.CurrencyType, _isBig);
      break;
    case Wealth::ITEM:
      // Both icon names are read through tItem, so an item reward without it leaves the image
      // alone.
      if (_reward.Item.tItem) {
        Set(image, AtlasType::UIICON,
            _isBig ? _reward.Item.tItem->UIIcon : _reward.Item.tItem->UISmallIcon);
      }
      break;
    case Wealth::VIPPOINT:
      // VIP points use this one name whatever _isBig says.
      Set(image, AtlasType::UIICON, "VipPoint_Big1");
      break;
    default:
      break;
  }
}

}  // namespace Utils
