#pragma once
// The dungeon scene's screen: it hosts the map with its minimap, forwards the touch surface's
// taps and drags to the map, runs the bomb counter and the guide arrows toward the tiles that
// clear a bomb, gives the mission button its map, keeps the currency bar and the fast-mode
// switch, and carries the move dice: a move tile asks for the dice (OnPlayMoveDice with the
// steps and the way's letter), and once the dice has rolled OnEndMoveDiceEffect is raised, on
// which the party walks the forced way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/define/SProperty.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"

// The dungeon screen's currency bar: the dungeon coin, the keys and the hammers. It hands back to
// the pool only the entries it took itself.
class DungeonCurrencyTopWindow : public CurrencyTopWindow {
 public:
  // The bar's three entries: the account's dungeon coin, the key and the hammer counts.
  static std::vector<TopCurrencyInfo> DungeonEntries();
};

class DungeonBombUI;
class MazeDiceSkeletonEffect;
class DungeonMap;
class DungeonMinimap;
class DungeonMissionButton;
class DungeonNaviArrow;
class DungeonStateWindow;

class DungeonMainPopup : public PopupBase {
 public:
  static inline engine::Signal<int32_t, char> OnPlayMoveDice;
  static inline engine::Signal<int32_t, char> OnEndMoveDiceEffect;

  // How long the bomb counter fades when a bomb is cleared.
  static constexpr float kBombFadeTime = 0.6f;
  // The fast-mode icon's tint while fast.
  static constexpr engine::Color kFastColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

  // The screen's template and the map's, which the screen instantiates once into the world.
  static constexpr std::string_view kTemplate = "UI/Popup/DungeonMainPopup";
  static constexpr std::string_view kMapTemplate = "Dungeon/DungeonMap";
  // The small reward notice rises this far over this long, and hides this long after it shows.
  static constexpr float kRewardRise = 50.0f;
  static constexpr float kRewardRiseTime = 1.0f;
  static constexpr float kRewardShowTime = 2.0f;

  std::string m_mapTemplate{kMapTemplate};
  engine::Ref<DungeonMap> m_dungeonMap;
  engine::Ref<DungeonStateWindow> m_stateWindow;
  engine::Ref<AtlasImage> m_heroButtonIcon;
  engine::Ref<AtlasImage> m_dungeonInfoButtonIcon;
  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<engine::SceneObject> m_itemParent;
  engine::Ref<AtlasImage> m_itemIcon;
  engine::Ref<LocalizeString> m_itemAmountText;
  engine::SequenceHandle m_rewardCoroutine;
  engine::Ref<DungeonMinimap> m_dungeonMinimap;
  engine::Ref<DungeonMissionButton> m_missionButton;
  engine::Ref<engine::ui::Image> m_fastImage;
  engine::Ref<engine::SceneObject> m_fastObject;
  std::vector<engine::Ref<DungeonNaviArrow>> m_naviArrows;
  engine::Ref<DungeonBombUI> m_dungeonBombUI;
  engine::Ref<DungeonCurrencyTopWindow> m_currencyTopWindow;
  // The rolling die of a move tile, hidden between rolls.
  engine::Ref<MazeDiceSkeletonEffect> m_diceEffect;
  int32_t m_dungeonID = 0;
  bool m_fast = false;

  // The stored fast mode, the dungeon's music, the events, the map with its minimap for the
  // dungeon, the mission button, the fast icon, the bomb counter and the arrows.
  void InitPopup(int32_t dungeonID);
  // Opens the screen on the Front layer for the dungeon; false without a window manager.
  static bool Open(int32_t dungeonID);
  // The screen's template, the map's and the popups it opens.
  static void Register();
  void BindEvent();
  void RemoveEvent();
  // The player leaves the dungeon: the screen closes, the map shuts down, the events and the
  // dice's listeners go, the main scene is asked for and the lobby's music plays.
  void OnExit() override;
  // A tap of the touch surface at the screen position, for the map.
  void ClickMap(engine::Vec3 position);
  // A drag of the touch surface, for the map.
  void DragMap(engine::Vec3 dir);
  void SetBombFadeOut();
  // The dialogue lines whose triggers are met now play in the dialogue popup (at the screen's
  // opening and after each walk).
  void CheckDialog();
  // The current dungeon's title, when the screen has a title text.
  void SetTitle();
  void SetStateWindow();
  // The party list over the dungeon's party; the button shows "Hero2" while it is open.
  void OnClickHero();
  // The dungeon's information without its travel button; the button shows
  // "Icon_DungeonINFO2" while it is open.
  void OnClickDungeonInfo();
  void OnClickFullMap();
  // A present bag rises on the small reward notice, which hides again after a while.
  void HandleShowSmallReward(Shared<ZKShare::Define::SProperty> reward);
  // The notice's icon and amount: the first item, else the first currency of SmallRewardCurrency;
  // with neither the icon stays as it was.
  void SetItemReward(const ZKShare::Define::SProperty& gain);
  // The currency bar's entries anew (also when the dungeon's state changes).
  void UpdateCurrencyTopWindow();
  void HandleRefreshUI() { UpdateCurrencyTopWindow(); }
  void UpdateFastIcon();
  void OnClickFastToggle();
  // Without bomb steps every arrow closes; with them the nearest BOMBCLEAR tiles get the first
  // arrows and the others keep their targets.
  void HandleBombChange();
  // The BOMBCLEAR points of the map, nearest to the party first.
  std::vector<DefineDungeon::GridPoint> FindPoint(DefineDungeon::TILETYPE kind) const;
  // The dice of a move tile: the die is shown and rolls the steps at time scale 1; when its
  // roll ends it hides and OnEndMoveDiceEffect is raised. Without a dice effect it is raised at
  // once.
  void HandlePlayDice(int32_t diceNumber, char moveDir);
  // The currency the small reward notice shows for a bag without items: the first of star,
  // gold, hero experience, guild coin and dungeon coin that it holds; none without one.
  static std::optional<ZKShare::Define::Currency> SmallRewardCurrency(
      const ZKShare::Define::SProperty& gain);

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  engine::Sequence CoShowReward(Shared<ZKShare::Define::SProperty> reward);
};
