// The dungeon screen's template and the map's: the screen over the front canvas with its touch
// surface, minimap, bars, counters, arrows and buttons; the map in the world with its view, tile
// layer, tile template, setting and the party's figure.

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonButton.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonHeroListPopup.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/DungeonMissionButton.h"
#include "screens/dungeon/DungeonNaviArrow.h"
#include "screens/dungeon/DungeonObject.h"
#include "screens/dungeon/DungeonStateWindow.h"
#include "screens/dungeon/labyrinth/MazeDice.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasSprite.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;

// A picture that lets touches through.
AtlasImage* DungeonMainPicture(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                               engine::ui::Vec2 size) {
  // Gives back the AtlasImage, not the object; callers that need the object itself, such as the
  // pointer or the bomb's background, go through object().
  SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// An icon button calling `onClick` of the screen; its icon.
AtlasImage* DungeonMainIconButton(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                                  DungeonMainPopup* screen, void (DungeonMainPopup::*onClick)()) {
  // Two layers: the outer object carries the picture and the button, the inner one only the icon.
  // The icon lets touches through, so a tap on it still reaches the button beneath.
  SceneObject* o = Child(parent, name, pos, {150, 150});
  o->add_component<engine::ui::Image>();
  o->add_component<engine::ui::Button>()->on_click.add(screen, onClick);
  // The result is the inner icon, so a caller that wants the button's object has to take the
  // icon's parent, as the fast-mode mark does.
  return DungeonMainPicture(*o, "Icon", {0, 0}, {110, 110});
}

// The minimap in its frame at the top right, with its zoom buttons and percent text.
void BuildDungeonMainMinimap(SceneObject& root, DungeonMainPopup& screen) {
  // The frame's picture takes no touches, so a tap or drag over the minimap falls through to the
  // touch surface and still works the large map.
  SceneObject* frame = Child(root, "Minimap", {360, 600}, {320, 320});
  frame->add_component<engine::ui::Image>()->raycast_target = false;
  auto* minimap = frame->add_component<DungeonMinimap>();
  // View holds Layer, and Layer holds Tiles, the same nesting as in the world map. m_camera is
  // this plain object and not a camera component: the picture shifts because the object is moved.
  SceneObject* view = Child(*frame, "View", {0, 0}, {0, 0});
  SceneObject* layer = Child(*view, "Layer", {0, 0}, {0, 0});
  minimap->m_camera = view;
  minimap->m_layerParent = layer;
  minimap->m_tileLayer = Child(*layer, "Tiles", {0, 0}, {0, 0});
  // The same 20 by 10 as the tile template's size below; change the two together.
  minimap->m_interval = {20, 10, 0};
  SceneObject* tile = Child(*frame, "TileTemplate", {0, 0}, {20, 10});
  tile->add_component<engine::ui::Image>()->raycast_target = false;
  auto* tileView = tile->add_component<DungeonMinimapTile>();
  tileView->m_tileImage = tile->add_component<AtlasImage>();
  // The template stays switched off so that it does not appear as a tile itself; its copies make
  // the minimap.
  tile->set_active(false);
  minimap->m_baseTileTemplate = tileView;
  minimap->m_dungeonSetting = frame->add_component<DungeonSetting>();
  // The pointer hangs under Layer beside Tiles, so it travels with the tiles when the view moves.
  minimap->m_characterPointer = &DungeonMainPicture(*layer, "Pointer", {0, 0}, {24, 24})->object();
  minimap->m_percentText = PopupTemplates::Label(*frame, "Percent", {0, -180}, {200, 40});
  LocalizeString* label = nullptr;
  // The handler holds the minimap by plain pointer, which works because the button sits under the
  // minimap's own frame.
  PopupTemplates::ButtonWithLabel(*frame, "ZoomIn", {-130, -180}, &label)->on_click.add([minimap] {
    minimap->OnClickZoom(true);
  });
  PopupTemplates::ButtonWithLabel(*frame, "ZoomOut", {130, -180}, &label)->on_click.add([minimap] {
    minimap->OnClickZoom(false);
  });
  screen.m_dungeonMinimap = minimap;
}

// The bomb component stays on the holder, while the canvas group sits one level lower and covers
// both the background and the count, so a single alpha fades the two together.
void BuildDungeonMainBomb(SceneObject& root, DungeonMainPopup& screen) {
  SceneObject* holder = Child(root, "Bomb", {-380, 600}, {160, 160});
  auto* bomb = holder->add_component<DungeonBombUI>();
  SceneObject* parent = Child(*holder, "Parent", {0, 0}, {160, 160});
  bomb->m_parent = parent->add_component<engine::ui::CanvasGroup>();
  bomb->m_bg = &DungeonMainPicture(*parent, "Bg", {0, 0}, {140, 140})->object();
  bomb->m_countText = PopupTemplates::Label(*parent, "Count", {0, 0}, {100, 60});
  screen.m_dungeonBombUI = bomb;
}

// Four arrows around the party's circle, hidden until they get a target.
void BuildDungeonMainArrows(SceneObject& root, DungeonMainPopup& screen) {
  // One zero-sized rect at the centre serves as the limit for the four arrows, so moving or
  // resizing it affects them all.
  SceneObject* limit = Child(root, "ArrowLimit", {0, 0}, {0, 0});
  for (const char* name : {"Arrow1", "Arrow2", "Arrow3", "Arrow4"}) {
    SceneObject* o = Child(root, name, {0, 0}, {0, 0});
    auto* arrow = o->add_component<DungeonNaviArrow>();
    // m_arrow is the picture's rect, a child of the arrow's object, so the picture can be placed
    // or turned without moving the object that carries the component.
    arrow->m_arrow =
        &engine::ui::rect_of(DungeonMainPicture(*o, "Picture", {0, 0}, {80, 80})->object());
    arrow->m_limit = &engine::ui::rect_of(*limit);
    // The list order matters: HandleBombChange gives the nearest tiles to the first arrows, so
    // Arrow1 is served before Arrow4.
    screen.m_naviArrows.emplace_back(arrow);
  }
}

// The icon and the amount are children of the notice, and m_itemParent is the notice as a whole,
// so showing, raising or hiding that one object carries both along.
void BuildDungeonMainNotice(SceneObject& root, DungeonMainPopup& screen) {
  SceneObject* notice = Child(root, "SmallReward", {0, 200}, {300, 80});
  screen.m_itemIcon = DungeonMainPicture(*notice, "Icon", {-80, 0}, {70, 70});
  screen.m_itemAmountText = PopupTemplates::Label(*notice, "Amount", {40, 0}, {160, 60});
  notice->set_active(false);
  screen.m_itemParent = notice;
}

// Children are built back to front. The touch surface has to come first: built after the buttons
// it would lie over them and take their taps.
void BuildDungeonMainPopup(SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* screen = root.add_component<DungeonMainPopup>();
  // The touch surface under everything else: taps walk, drags move the map.
  SceneObject* touch = PopupTemplates::Stretched(root, "Touch");
  // Fully transparent but still a touch target, unlike the decorative pictures: without an image
  // here there would be nothing for a finger to hit.
  touch->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  // The surface needs the screen to forward to, since taps and drags go through the screen's
  // ClickMap and DragMap before they reach the map.
  touch->add_component<DungeonButton>()->m_dungeonMainPopup = screen;

  screen->m_titleText = PopupTemplates::Label(root, "Title", {0, 880}, {700, 80});
  SceneObject* currency = Child(root, "Currency", {0, 780}, {900, 80});
  auto* bar = currency->add_component<DungeonCurrencyTopWindow>();
  bar->m_Parent = currency;
  screen->m_currencyTopWindow = bar;
  SceneObject* state = Child(root, "State", {-380, 380}, {240, 240});
  screen->m_stateWindow = state->add_component<DungeonStateWindow>();
  BuildDungeonMainMinimap(root, *screen);
  BuildDungeonMainBomb(root, *screen);
  BuildDungeonMainArrows(root, *screen);
  BuildDungeonMainNotice(root, *screen);
  // The die shares the notice's place at {0, 200} and is built after it. It starts hidden and
  // appears when HandlePlayDice rolls it.
  MazeDiceSkeletonEffect* dice = BuildMazeDiceRoll(root, {0, 200});
  dice->object().set_active(false);
  screen->m_diceEffect = dice;

  SceneObject* mission = Child(root, "Mission", {380, 300}, {200, 100});
  mission->add_component<engine::ui::Image>();
  // The click goes to the mission button's own component and not to the screen. That component
  // still lacks its map here; the screen hands it over when it is set up for a dungeon.
  auto* missionButton = mission->add_component<DungeonMissionButton>();
  mission->add_component<engine::ui::Button>()->on_click.add(missionButton,
                                                             &DungeonMissionButton::OnClick);
  screen->m_missionButton = missionButton;

  // The hero and information icons are kept because the screen swaps their pictures while the
  // matching popup is open. The full map's icon does not change, so its result is dropped.
  screen->m_heroButtonIcon =
      DungeonMainIconButton(root, "Hero", {-420, -800}, screen, &DungeonMainPopup::OnClickHero);
  screen->m_dungeonInfoButtonIcon = DungeonMainIconButton(root, "DungeonInfo", {-250, -800}, screen,
                                                          &DungeonMainPopup::OnClickDungeonInfo);
  DungeonMainIconButton(root, "FullMap", {250, -800}, screen, &DungeonMainPopup::OnClickFullMap);
  AtlasImage* fast = DungeonMainIconButton(root, "Fast", {420, -800}, screen,
                                           &DungeonMainPopup::OnClickFastToggle);
  // This is the image of the inner icon, so the fast tint colours the icon and leaves the button's
  // background alone.
  screen->m_fastImage = fast->object().get_component<engine::ui::Image>();
  // The mark hangs on the button, as a sibling of the icon, and starts hidden until fast mode is
  // shown.
  SceneObject* fastMark = Child(*fast->object().parent(), "On", {0, 50}, {60, 30});
  fastMark->set_active(false);
  screen->m_fastObject = fastMark;
  // Back goes through OnExit and not a plain close, because leaving must also shut the map down,
  // drop the listeners and ask for the main scene.
  PopupTemplates::ButtonWithLabel(root, "Back", {-440, 880}, screen, &DungeonMainPopup::OnExit);
}

// The map's tile: its picture, its object's skeleton and the object's view sorted with the tiles.
void BuildDungeonMapTile(SceneObject& parent, DungeonMap& map) {
  // These are world objects with sprite renderers, not canvas rects like the minimap's tile. No
  // member is pointed at the three children here, so check DungeonTileBase before renaming them or
  // moving their components.
  engine::World& world = parent.world();
  SceneObject* tile = world.create_object("TileTemplate", &parent);
  tile->add_component<DungeonTileBase>();
  SceneObject* image = world.create_object("Image", tile);
  image->add_component<engine::ui::SpriteRenderer>();
  image->add_component<AtlasSprite>();
  world.create_object("Object", tile)->add_component<engine::anim::SkeletonView>();
  world.create_object("Sorted", tile)->add_component<DungeonObject>();
  tile->set_active(false);
  map.m_baseTileTemplate = tile->get_component<DungeonTileBase>();
}

// Builds the map's object tree. The copiers are registered first, because the template tile made
// below is meant to be copied.
void BuildDungeonMap(SceneObject& root) {
  DungeonTileBase::RegisterCopiers();
  engine::World& world = root.world();
  auto* map = root.add_component<DungeonMap>();
  SceneObject* view = world.create_object("View", &root);
  SceneObject* layer = world.create_object("Layer", view);
  SceneObject* tiles = world.create_object("Tiles", layer);
  // DungeonMap reads and sets this object's local position as its camera position, so everything
  // below View moves together.
  map->m_camera = view;
  map->m_layerParent = layer;
  map->m_tileLayer = tiles;
  // The same two-to-one shape as the flat maps: one step is 2 by 1 here, 20 by 10 on the minimap
  // and 40 by 20 on the full map.
  map->m_interval = {2, 1, 0};
  // DungeonMap::Setting reads its move time, zoom limits and camera limits from this component.
  map->m_dungeonSetting = root.add_component<DungeonSetting>();
  BuildDungeonMapTile(root, *map);
  // The party is a child of Tiles, so it shares the tiles' local space and needs no correction of
  // its own when the view moves.
  SceneObject* party = world.create_object("Party", tiles);
  auto* figure = party->add_component<DungeonFieldCharacter>();
  figure->m_baseCharacterSkel =
      world.create_object("Skeleton", party)->add_component<engine::anim::SkeletonView>();
  map->m_dungeonFieldCharacter = figure;
  // The entry dialogue's figures, hidden until a dialogue stages them.
  auto* enter = root.add_component<DungeonDialogEnter>();
  // The speakers use the same component as the party but are listed only in the dialogue's own
  // list; m_dungeonFieldCharacter remains the one party figure. They too stand under Tiles, so
  // they can be placed by tile.
  for (const char* name : {"DialogFigure1", "DialogFigure2", "DialogFigure3"}) {
    SceneObject* holder = world.create_object(name, tiles);
    auto* speaker = holder->add_component<DungeonFieldCharacter>();
    speaker->m_baseCharacterSkel =
        world.create_object("Skeleton", holder)->add_component<engine::anim::SkeletonView>();
    holder->set_active(false);
    enter->m_dungeonDialogCharacterList.emplace_back(speaker);
  }
  map->m_dungeonDialogEnter = enter;
}

// The full map over a dimmed background, closed by its background; its tiles show their objects.
void BuildDungeonFullMapPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<DungeonFullMapPopup>(root);
  // The tile, object and pointer pictures let touches through, so a tap on the map can reach the
  // background and close the popup as well.
  popup->m_background.get()->add_component<engine::ui::Button>()->on_click.add(
      popup, &DungeonFullMapPopup::OnExit);
  SceneObject* frame = Child(root, "Map", {0, 0}, {1000, 1400});
  auto* full = frame->add_component<DungeonFullMap>();
  SceneObject* view = Child(*frame, "View", {0, 0}, {0, 0});
  SceneObject* layer = Child(*view, "Layer", {0, 0}, {0, 0});
  full->m_camera = view;
  full->m_layerParent = layer;
  full->m_tileLayer = Child(*layer, "Tiles", {0, 0}, {0, 0});
  // Matches the 40 by 20 template below, twice the minimap's step.
  full->m_interval = {40, 20, 0};
  SceneObject* tile = Child(*frame, "TileTemplate", {0, 0}, {40, 20});
  tile->add_component<engine::ui::Image>()->raycast_target = false;
  auto* tileView = tile->add_component<DungeonFullMapTile>();
  tileView->m_tileImage = tile->add_component<AtlasImage>();
  tileView->m_objectImage = DungeonMainPicture(*tile, "Object", {0, 0}, {30, 30});
  tile->set_active(false);
  full->m_baseTileTemplate = tileView;
  full->m_dungeonSetting = frame->add_component<DungeonSetting>();
  full->m_characterPointer = &DungeonMainPicture(*layer, "Pointer", {0, 0}, {40, 40})->object();
  // The frame starts switched off, unlike the minimap's, so it has to be activated before the full
  // map can be seen.
  frame->set_active(false);
  popup->m_dungeonFullMap = full;
}

}  // namespace

// Has to run before Open, which needs the template and the window to be known. The lookups before
// each copier let it run again without adding the same copier twice.
void DungeonMainPopup::Register() {
  // The minimap's and the full map's tiles are copies of their templates.
  if (!engine::ComponentCopiers::find(typeid(DungeonMinimapTile)))
    engine::ComponentCopiers::add<DungeonMinimapTile>();
  if (!engine::ComponentCopiers::find(typeid(DungeonFullMapTile)))
    engine::ComponentCopiers::add<DungeonFullMapTile>();
  DungeonHeroListPopup::Register();
  engine::TemplateRegistry::add("UI/Popup/DungeonFullMapPopup", BuildDungeonFullMapPopup);
  GuiManager::RegisterWindow<DungeonFullMapPopup>();
  engine::TemplateRegistry::add(std::string(kMapTemplate), BuildDungeonMap);
  engine::TemplateRegistry::add(std::string(kTemplate), BuildDungeonMainPopup);
  // Besides the direct call in Open, InitPopup is registered by name, so the name and the
  // signature must stay in step with whoever calls it that way.
  GuiManager::RegisterWindow<DungeonMainPopup>().method("InitPopup", &DungeonMainPopup::InitPopup);
}

// Shows the window first and sets it up afterwards, so the screen exists for a moment without a
// dungeon. On quitting, or when no window comes back, it returns false and InitPopup does not run.
bool DungeonMainPopup::Open(int32_t dungeonID) {
  if (GuiManager::IsQuitting()) return false;
  auto* screen =
      GuiManager::Instance()->Show<DungeonMainPopup>(GuiManager::ELayerType::Front, true);
  if (!screen) return false;
  screen->InitPopup(dungeonID);
  return true;
}
