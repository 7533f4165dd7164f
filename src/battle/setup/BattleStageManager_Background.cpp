// The backgrounds of the battle and of the formation editor's preview, by game mode.

#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "core/ResourceManager.h"
#include "engine/ui/graphic.h"

namespace {

using Battle::GameModeType;

// A picture of the in-game texture bundle: the asset "<name>.png", whose sprite of that name (or
// its first) is the picture.
engine::ui::SpritePtr LoadIngameSprite(const std::string& name) {
  // GetChapterBackgroundName gives an empty name when its default case has no stage data, so such
  // a name ends here as a null sprite and requests no asset.
  if (name.empty()) return nullptr;
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
          AssetBundleType::Texture_Ingame, name, {"png"});
  const engine::ui::SpriteAtlas* atlas = picture.get();
  if (atlas == nullptr) return nullptr;
  return atlas->get_sprite(name);
}

// A null sprite leaves the image with the picture it already shows, so a background that fails to
// load doesn't blank the view.
void SetSpriteWhenFound(engine::ui::Image* image, engine::ui::SpritePtr sprite) {
  if (image != nullptr && sprite != nullptr) image->sprite = std::move(sprite);
}

}  // namespace

// Modes outside the listed cases take the picture named by CurrentStageData, so for them the stage
// must be set before this is called; without it the name is empty.
std::string BattleStageManager::GetChapterBackgroundName(GameModeType mode) const {
  switch (mode) {
    case GameModeType::NONE:
    case GameModeType::DEMO:
    case GameModeType::DPS:
      return "BackGround_Chapter1";
    case GameModeType::ARENA:
    case GameModeType::FRIEND_BATTLE:
      return "BackGround_arena";
    case GameModeType::ARENA_HIGH:
      return "BackGround_arena_high";
    case GameModeType::MAZE:
      return "BackGround_maze";
    case GameModeType::GUILD_WAR:
      return "BackGround_guildbattle1";
    case GameModeType::GUILD_HUNT:
      return IsEventBoss1st() ? "BackGround_1stBoss" : "BackGround_GuildBoss";
    case GameModeType::DUNGEON:
      return "BackGround_dungeon01";
    case GameModeType::PVE_RANKING:
      return "BackGround_PveRanking";
    default:
      return CurrentStageData != nullptr ? CurrentStageData->BG_IMG : std::string();
  }
}

// The result is null when the name is empty or the bundle yields no picture, so callers have to
// check it.
engine::ui::SpritePtr BattleStageManager::GetChapterBGSpriteWithGameMode(GameModeType mode) const {
  return LoadIngameSprite(GetChapterBackgroundName(mode));
}

void BattleStageManager::ChangeForegroundImageMatchStage(engine::ui::Image* image,
                                                         GameModeType mode) const {
  // Checked before the sprite is looked up, so a missing image costs no asset load.
  if (image == nullptr) return;
  SetSpriteWhenFound(image, GetChapterBGSpriteWithGameMode(mode));
}

void BattleStageManager::ChangeForegroundImageMatchStage_ForGuildBattle(engine::ui::Image* image,
                                                                        bool supportView) const {
  if (image == nullptr) return;
  // The view without supporters uses the same asset name as GUILD_WAR in GetChapterBackgroundName;
  // change both together.
  SetSpriteWhenFound(
      image, LoadIngameSprite(supportView ? "BackGround_guildbattle2" : "BackGround_guildbattle1"));
}
