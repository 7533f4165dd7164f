/*
 * Builds the house popup in code, along with the furniture pieces and the bubbles that are pooled.
 * Register only stores builders under template names; the objects come into being when a template
 * is instantiated. BuildPopup makes the touch area, the camera view with the field inside it and
 * the edit window, and links them to each other, leaving the filling of the field to BuildField
 * and of the window to BuildEditControls. Pieces follow the footprint table, which PoolNames and
 * Register both read, so a new footprint reaches both from one entry.
 */
#include "screens/housing/HousingTemplates.h"

#include "content/housing/HousingPlacement.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/line_renderer.h"
#include "screens/housing/HousingAmountNotify.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingIconNotify.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingObjectMenu.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/housing/HousingObjectSpace.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingPressImage.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingTalkNotify.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingTimeNotify.h"
#include "screens/quest/dialog/DialogTalk.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/DragPressEvent.h"
#include "ui/widgets/SingleTab.h"
#include "ui/widgets/UIGridLineRenderer.h"
#include "ui/widgets/UISkeletonCharacter.h"

namespace HousingTemplates {

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;
using PopupTemplates::Label;
using Point = DefineHousing::Point;

// One tile's space interval is shared out over kPlacementCount grid cells: an interval of 100 with
// 4 cells would give steps of 25. BuildPiece uses these steps, so a change of the placement count
// changes the overlays too.
constexpr float kSpaceIntervalX = DefineHousing::SPACEINTERVAL.x / kPlacementCount;
constexpr float kSpaceIntervalY = DefineHousing::SPACEINTERVAL.y / kPlacementCount;

// A picture that takes no touches unless asked.
AtlasImage* Picture(SceneObject& parent, const char* name, Vec2 pos, Vec2 size,
                    bool touch = false) {
  SceneObject* o = Child(parent, name, pos, size);
  // Both components sit on one object: the Image does the drawing and takes the touches, and the
  // AtlasImage that is returned reaches it through Parent(), as the press gauge does.
  o->add_component<engine::ui::Image>()->raycast_target = touch;
  return o->add_component<AtlasImage>();
}

// A grid space with its overlay diamond, unplaced.
HousingTileSpace* BareSpace(SceneObject& parent) {
  // The object has no size or position yet. Space() follows up with InitSpace, whereas the field
  // receives this function as its factory and sets up the spaces itself.
  SceneObject* o = Child(parent, "Space", {0, 0}, {0, 0});
  auto* space = o->add_component<HousingTileSpace>();
  SceneObject* notify = PopupTemplates::Stretched(*o, "Notify");
  notify->add_component<engine::ui::Image>()->raycast_target = false;
  space->m_notifyImage = notify->add_component<AtlasImage>();
  return space;
}

HousingTileSpace* Space(SceneObject& parent, Point point, engine::Vec3 size, engine::Vec3 interval,
                        bool isWall, bool isReverse) {
  HousingTileSpace* space = BareSpace(parent);
  space->InitSpace(point, size, interval, isWall, false, isReverse);
  return space;
}

HousingTile* BareTile(SceneObject& parent) {
  SceneObject* o =
      Child(parent, "Tile", {0, 0}, {DefineHousing::TILEINTERVAL.x, DefineHousing::TILEINTERVAL.y});
  // The picture is given the same size as the tile, one TILEINTERVAL each way, so the two have to
  // change together.
  auto* tile = o->add_component<HousingTile>();
  tile->m_tileImage =
      Picture(*o, "Image", {0, 0}, {DefineHousing::TILEINTERVAL.x, DefineHousing::TILEINTERVAL.y});
  return tile;
}

// A group of spaces the highlighting shows and hides.
SceneObject* SpaceGroup(SceneObject& parent, const char* name, Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {0, 0});
  // The CanvasGroup lets a whole group of marks be faded or switched through one component instead
  // of space by space.
  o->add_component<engine::ui::CanvasGroup>();
  return o;
}

// A walker: its figure, and on the figure the area a tap hits, so a hidden figure (a walker with
// no free space, or a hero without a skeleton) takes no taps.
HousingCharacter* Walker(SceneObject& parent) {
  SceneObject* o = Child(parent, "Character", {0, 0}, {0, 0});
  auto* walker = o->add_component<HousingCharacter>();
  SceneObject* figureObject = Child(*o, "Skeleton", {0, 0}, {160, 220});
  auto* figure = figureObject->add_component<UISkeletonCharacter>();
  figure->m_baseCharacterSkel = figureObject->add_component<engine::anim::UiSkeleton>();
  figure->m_idleAnimName = "idle_unarmed";
  SceneObject* touch = Child(*figureObject, "Touch", {0, 80}, {120, 180});
  // Fully transparent, so the area is invisible, but unlike other pictures here its raycast target
  // is not switched off: this image is what catches the tap.
  touch->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  walker->m_characterSkel = figure;
  // A walker starts hidden and has to be activated once a hero is assigned to it.
  o->set_active(false);
  return walker;
}

void BuildField(HousingField& field) {
  // The counts and the two factories have to be in place before any of the Create calls below,
  // which make their tiles and spaces from them.
  field.m_spaceCountX = kTileCountX;
  field.m_spaceCountY = kTileCountY;
  field.m_placementCount = kPlacementCount;
  field.m_spaceBase = BareSpace;
  field.m_tileBase = BareTile;
  SceneObject& root = field.object();
  for (size_t k = 0; k < field.m_wallImages.size(); ++k) {
    // The two wall pictures mirror each other: index 0 stands at -kWallImageX, index 1 at
    // +kWallImageX, both at the same height.
    SceneObject* wall = Child(root, k == 0 ? "WallImage1" : "WallImage2",
                              {k == 0 ? -kWallImageX : kWallImageX, kWallImageY},
                              {kWallImageWidth, kWallImageHeight});
    auto* image = wall->add_component<engine::ui::Image>();
    image->raycast_target = false;
    field.m_wallImages[k] = image;
  }
  // Each parent is stored before the call that fills it: the tile parent before CreateTiles, the
  // ground before CreateGround, the space parent before CreateSpace and both wall groups before
  // InitWallField.
  field.m_tileParent = Child(root, "Tiles", {0, 0}, {0, 0});
  field.CreateTiles();
  // The staircase comes up in the back corner.
  if (!field.m_tiles.empty() && field.m_tiles[0]) field.m_tiles[0]->m_isStair = true;
  field.m_groundParent = SpaceGroup(root, "Ground", {0, 0});
  field.CreateGround();
  field.m_spaceParent = SpaceGroup(root, "Spaces", {0, 0});
  field.CreateSpace();
  field.m_wallSpaceLeft = SpaceGroup(root, "WallLeft", {0, kWallY});
  field.m_wallSpaceRight = SpaceGroup(root, "WallRight", {0, kWallY});
  field.InitWallField();
  // The template shows no marks until the edit state asks for them.
  for (const auto* list : {&field.m_spaceList, &field.m_groundList, &field.m_wallLeftSpaceList,
                           &field.m_wallRightSpaceList}) {
    // The four lists exist only after the Create calls above, so this pass cannot move up. Empty
    // references are skipped.
    for (const auto& ref : *list) {
      if (HousingTileSpace* space = ref.get()) space->DisableNotifyImage();
    }
  }
  // The floor's outline: the grid's border diamond at the height of the floor spaces.
  SceneObject* outline = Child(
      root, "GroundLine", {0, DefineHousing::SPACE_PADDINGS[DefineHousing::SPACE_SIZE]}, {0, 0});
  auto* line = outline->add_component<UIGridLineRenderer>();
  line->m_grid = outline->add_component<engine::ui::LineRenderer>();
  line->lineCount = 2;
  // Half a tile interval times the tile count: with an interval of 100 and 4 tiles the value is
  // 200, half the width of the whole floor. The height follows the same rule.
  line->baseSize = {DefineHousing::TILEINTERVAL.x * 0.5f * kTileCountX,
                    DefineHousing::TILEINTERVAL.y * 0.5f * kTileCountY};
  line->dist = 1.0f;
  // Called once the renderer, line count, size and distance are all set; a later change to them
  // needs another call. The outline then stays hidden until it is asked for.
  line->UpdateLine();
  outline->set_active(false);
  field.m_groundLine = line;
  field.m_backLayer = Child(root, "BackLayer", {0, 0}, {0, 0});
  field.m_wallParent = Child(root, "WallParent", {0, 0}, {0, 0});
  // The layer parents stand at the field's origin: a piece follows a finger in the field's units.
  field.m_sortLayer = Child(root, "SortLayer", {0, 0}, {0, 0});
  // The walkers are children of the sort layer, the same parent that is meant for pieces, so both
  // share one coordinate space. Their number is fixed here at kWalkerCount.
  for (int32_t k = 0; k < kWalkerCount; ++k)
    field.m_characterList.emplace_back(Walker(*field.m_sortLayer.get()));
  field.m_mostFront = Child(root, "MostFront", {0, 0}, {0, 0});
}

AmountSlot* Amount(SceneObject& parent, const char* name, Vec2 pos) {
  SceneObject* o = Child(parent, name, pos, {240, 60});
  auto* slot = o->add_component<AmountSlot>();
  // Icon and number stand side by side inside the 240 wide slot: the icon covers -105 to -55, the
  // label -50 to 110.
  slot->m_icon = Picture(*o, "Icon", {-80, 0}, {50, 50});
  slot->m_amount = Label(*o, "Amount", {30, 0}, {160, 50});
  return slot;
}

// A cycling tab "name" at pos with one view per text key; a click shows the next view.
SingleTab* Tab(SceneObject& parent, const char* name, Vec2 pos,
               std::initializer_list<const char*> views) {
  SceneObject* o = Child(parent, name, pos, {180, 100});
  o->add_component<engine::ui::Image>();
  auto* tab = o->add_component<SingleTab>();
  o->add_component<engine::ui::Button>()->on_click.add(tab, &SingleTab::OnClick);
  for (const char* view : views) {
    // The strings serve as the names of the view objects; no text is written here. The views lie
    // on top of each other at full size, and their order in m_tabs is the order given by the
    // caller.
    SceneObject* look = Child(*o, view, {0, 0}, {180, 100});
    tab->m_tabs.push_back({look, ""});
  }
  return tab;
}

// A registered menu's template made under a parent and named after its class; none while the
// menus' screens are not registered.
SceneObject* MenuUnder(const char* templateName, const char* name, SceneObject& parent) {
  // The look-up happens while the popup is being built, not when the templates are registered, so
  // the two Register functions may run in either order as long as both come before the first
  // popup.
  if (!engine::TemplateRegistry::find(templateName)) return nullptr;
  SceneObject* made = engine::instantiate(templateName, &parent);
  if (made) made->set_name(name);
  return made;
}

// The edit window's sub-windows and controls: the main controls with the floor list, the edit
// controls with the two tabs and the effect counter, the view controls with the share button, the
// visit menu, and the screenshot's flash.
void BuildEditControls(SceneObject& root, HousingEditWindow& window) {
  using W = HousingEditWindow;
  using PopupTemplates::ButtonWithLabel;
  // The CanvasGroup sits on the window's root and therefore covers the main, edit, view and visit
  // parts together, not the main controls alone.
  window.m_mainCanvasGroup = root.add_component<engine::ui::CanvasGroup>();
  SceneObject* main = PopupTemplates::Stretched(root, "Main");
  window.m_mainWindow = main;
  engine::ui::Button* edit = ButtonWithLabel(*main, "Edit", {-300, -800}, &window,
                                             &W::OnClickEditMode, "ui_localize_edit");
  ButtonWithLabel(*main, "View", {-100, -800}, &window, &W::OnClickViewMode, "ui_localize_view");
  engine::ui::Button* random =
      ButtonWithLabel(*main, "Random", {100, -800}, &window, &W::OnClickRandom, "");
  ButtonWithLabel(*main, "SubMenu", {300, -800}, &window, &W::OnClickSubMenu, "");
  // Edit and Random are listed for the visit mode by their objects; the View and SubMenu buttons
  // beside them are left out of the list.
  window.m_visitModeDisables = {&edit->object(), &random->object()};
  // The floor buttons in a row under the currencies.
  window.m_scrollContent = Child(*main, "Floors", {-340, 660}, {0, 0});

  SceneObject* editing = PopupTemplates::Stretched(root, "EditMode");
  // The edit and view parts start hidden, so a new popup begins with the main controls.
  editing->set_active(false);
  window.m_editWindow = editing;
  ButtonWithLabel(*editing, "EndEdit", {-300, -800}, &window, &W::OnClickEndEditMode,
                  "ui_localize_Close");
  window.m_viewModeTab = Tab(*editing, "ViewModeTab", {-100, -800}, {"All", "NoGround", "Ground"});
  window.m_effectViewModeTab = Tab(*editing, "EffectTab", {100, -800}, {"NoIcons", "Icons"});
  ButtonWithLabel(*editing, "ShowModeSwap", {300, -800}, &window, &W::OnClickShowModeSwap, "");
  window.m_limitEffectFurnitureTexts.emplace_back(Label(*editing, "Limit", {0, -680}, {300, 60}));

  SceneObject* view = PopupTemplates::Stretched(root, "ViewMode");
  view->set_active(false);
  window.m_viewWindow = view;
  ButtonWithLabel(*view, "Back", {-300, -800}, &window, &W::OnClickViewMode, "ui_localize_Close");
  window.m_shareButton =
      &ButtonWithLabel(*view, "Cam", {0, -800}, &window, &W::OnClickCam, "")->object();

  SceneObject* visit = Child(root, "Visit", {0, -600}, {1080, 300});
  // The whole visit part is one entry: switching this object takes its buttons and labels along.
  window.m_visitModeEnables = {visit};
  ButtonWithLabel(*visit, "Like", {-300, 0}, &window, &W::OnClickLike, "");
  ButtonWithLabel(*visit, "MyHome", {300, 0}, &window, &W::OnClickMyHome, "");
  window.m_totalLikeText = Label(*visit, "TotalLike", {-300, 100}, {200, 60});
  window.m_likeText = Label(*visit, "Likes", {-300, -80}, {200, 60});
  window.m_visitNameText = Label(*visit, "Name", {0, 100}, {400, 60});

  // The drop-down menu beside its button, with a close button of its own; the edit mode's panel
  // of stored and buyable furniture above the edit controls.
  if (SceneObject* subMenu = MenuUnder(HousingSubMenu::kTemplate, "HousingSubMenu", root)) {
    engine::ui::rect_of(*subMenu).anchored_position = {380, -150};
    // The button is a child of the menu and so disappears with it, but its click goes to the edit
    // window. At -560 it stands 80 below the menu's last entry at -480.
    ButtonWithLabel(*subMenu, "Remove", {0, -560}, &window, &W::OnClickRemove, "ui_localize_Close");
    window.m_subMenu = subMenu->get_component<HousingSubMenu>();
  }
  // The panel is made under the edit part and is therefore visible only while that part is.
  // Without a registered template m_simpleMenu stays empty, so users have to test it.
  if (SceneObject* panel =
          MenuUnder(HousingObjectSimpleMenu::kTemplate, "HousingObjectSimpleMenu", *editing)) {
    engine::ui::rect_of(*panel).anchored_position = {0, -420};
    window.m_simpleMenu = panel->get_component<HousingObjectSimpleMenu>();
  }

  SceneObject* flash = PopupTemplates::Stretched(root, "Flash");
  auto* flashImage = flash->add_component<engine::ui::Image>();
  // White with no opacity: only the alpha has to change for the flash. It stretches over the whole
  // window, and without the raycast target switched off it would swallow the touches meant for the
  // controls.
  flashImage->color = {1, 1, 1, 0};
  flashImage->raycast_target = false;
  window.m_flashImage = flashImage;
}

void BuildPopup(SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<HousingPopup>();
  // The touch area over the whole view; the view, its pieces and their pictures lie inside it, so
  // a press on a piece reaches the area too.
  SceneObject* touch = PopupTemplates::Stretched(root, "Touch");
  touch->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  auto* press = touch->add_component<DragPressEvent>();
  press->SetDragEventValue(10.0f);
  SceneObject* camera =
      Child(*touch, "Camera", {0, 0}, {engine::ui::kScreenWidth, engine::ui::kScreenHeight});
  // The popup and the edit window keep the same camera object. Background, walls and field are its
  // children, so moving it moves the whole house while the buttons stay in place.
  popup->m_camera = camera;
  popup->m_bg = &Picture(*camera, "Background",
                         {HousingPopup::kBackgroundX, HousingPopup::kBackgroundY}, {1600, 1400})
                     ->object();
  // The count starts at 1 so that the strips hang one and two wall heights below the background's
  // position. Both are hidden until they are needed.
  for (int32_t k = 1; k <= 2; ++k) {
    AtlasImage* wall =
        Picture(*camera, k == 1 ? "Wall1" : "Wall2",
                {0, HousingPopup::kBackgroundY - HousingPopup::kWallHeight * k}, {1600, 557});
    wall->object().set_active(false);
    popup->m_walls.emplace_back(&wall->object());
  }
  SceneObject* fieldObject = Child(*camera, "Field", {0, kFieldY}, {0, 0});
  auto* field = fieldObject->add_component<HousingField>();
  BuildField(*field);
  popup->m_mainField = field;

  SceneObject* windowObject = PopupTemplates::Stretched(root, "EditWindow");
  auto* window = windowObject->add_component<HousingEditWindow>();
  // The window works on the very field, camera and touch area made above, so these have to exist
  // before it is linked.
  window->m_mainField = field;
  window->m_camera = camera;
  window->m_dragPressEvent = press;
  SceneObject* gauge = Child(*windowObject, "PressImage", {0, 0}, {120, 120});
  auto* pressImage = gauge->add_component<HousingPressImage>();
  AtlasImage* fill = Picture(*gauge, "Gauge", {0, 0}, {120, 120});
  // The filled type lets the gauge be drawn in part. Only the fill is hidden, while the object
  // holding HousingPressImage stays active and can show it again.
  fill->Parent()->type = engine::ui::Image::Type::Filled;
  fill->object().set_active(false);
  pressImage->m_image = fill;
  window->m_housingPressImage = pressImage;
  popup->m_editWindow = window;
  BuildEditControls(*windowObject, *window);
  // The selected piece's menu stands directly under the popup, where it is also looked for.
  if (SceneObject* menu = MenuUnder(HousingObjectMenu::kTemplate, "HousingObjectMenu", root)) {
    // The menu hangs on the popup's root and not on the window's, and the reference stays empty
    // when its template is not registered.
    window->m_housingObjectMenu = menu->get_component<HousingObjectMenu>();
  }

  SceneObject* top = Child(root, "Top", {0, 880}, {1080, 100});
  popup->m_goldAmount = Amount(*top, "Gold", {-300, 0});
  popup->m_starAmount = Amount(*top, "Star", {0, 0});
  popup->m_slimeAmount = Amount(*top, "Slime", {300, 0});
  PopupTemplates::ButtonWithLabel(root, "Help", {-440, 760}, popup, &HousingPopup::OnClickHelp,
                                  "ui_localize_help");
  PopupTemplates::ButtonWithLabel(root, "Exit", {440, 760}, popup, &HousingPopup::OnExit,
                                  "ui_localize_Close");
}

// A furniture piece of the footprint: the picture above the centre, the overlay's cells below.
void BuildPiece(SceneObject& root, const Footprint& footprint) {
  // The root has no area of its own; the picture is the part that takes the touches, which is why
  // it asks for them here.
  engine::ui::rect_of(root).size_delta = {0, 0};
  auto* piece = root.add_component<HousingObjectBase>();
  piece->m_image = Picture(root, "Image", {0, kPictureY}, {150, 150}, true);
  SceneObject* overlay = Child(root, "Space", {0, kOverlayY}, {0, 0});
  auto* space = overlay->add_component<HousingObjectSpace>();
  for (const Point& cell : footprint.cells) {
    // One overlay space is made for each cell, so Base1x2 gets two and Base2x2 four, using the
    // divided interval of the grid and not the tile's.
    HousingTileSpace* tile = Space(*overlay, cell, DefineHousing::TILESIZE,
                                   {kSpaceIntervalX, kSpaceIntervalY, 0}, false, false);
    tile->EnableNotifyImage(false);
    space->m_tileSpace.emplace_back(tile);
    // The cell {0, 0} becomes the centre of the piece. A footprint without it would leave m_center
    // unset.
    if (cell == Point{0, 0}) space->m_center = tile;
  }
  overlay->set_active(false);
  // Handed over only after the loop, when the cell list and the centre are complete.
  piece->SetSpace(space);
  piece->m_spaceParent = overlay;
}

void BuildTime(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {200, 60};
  auto* bubble = root.add_component<HousingTimeNotify>();
  // The offset from the followed object differs by bubble: 160 up for the time, 200 for the talk
  // and 120 for the amount. The icon and effect builders set none.
  bubble->m_followInterval = {0, 160, 0};
  root.add_component<engine::ui::Image>()->raycast_target = false;
  bubble->m_leftTime = Label(root, "Time", {0, 0}, {190, 50});
}

void BuildTalk(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {300, 90};
  auto* bubble = root.add_component<HousingTalkNotify>();
  bubble->m_followInterval = {0, 200, 0};
  root.add_component<engine::ui::Image>()->raycast_target = false;
  auto* talk = root.add_component<DialogTalk>();
  talk->m_canvasGroup = root.add_component<engine::ui::CanvasGroup>();
  talk->m_dialogText = Label(root, "Text", {0, 0}, {280, 80});
  // The bubble needs this reference to play its line and to learn how long it lasts; without it
  // the balloon says nothing.
  bubble->m_dialogTalk = talk;
}

void BuildIcon(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {80, 80};
  auto* bubble = root.add_component<HousingIconNotify>();
  bubble->m_image = Picture(root, "Icon", {0, 0}, {80, 80});
}

void BuildEffect(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {200, 200};
  auto* bubble = root.add_component<HousingEffectNotify>();
  SceneObject* effect = Child(root, "Effect", {0, 0}, {200, 200});
  // Effects are kept as a list, of which this template fills one entry. The object is hidden until
  // its effect is started, so nothing plays when the bubble is made.
  bubble->m_effects.emplace_back(effect->add_component<engine::anim::UiSkeleton>());
  effect->set_active(false);
}

void BuildAmount(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {240, 60};
  auto* bubble = root.add_component<HousingAmountNotify>();
  bubble->m_followInterval = {0, 120, 0};
  bubble->m_amountSlot = Amount(root, "Amount", {0, 0});
}

}  // namespace

// Register names the piece and bubble templates through this function, so a pool has to ask for
// them the same way and not by the bare pool name.
std::string BuilderName(const std::string& poolName) { return kBuilderPrefix + poolName; }

const std::vector<Footprint>& Footprints() {
  // The cells step diagonally: one side of a piece runs along {1, 1}, the other along {-1, 1}.
  // Base2x2 is the origin, one step each way and both together, {1, 1} + {-1, 1} = {0, 2}. The
  // table is built once and returned by reference, so callers may keep pointers into it.
  static const std::vector<Footprint> kFootprints{
      {"Base1x1", {{0, 0}}},
      {"Base1x2", {{0, 0}, {1, 1}}},
      {"Base2x2", {{0, 0}, {1, 1}, {-1, 1}, {0, 2}}},
  };
  return kFootprints;
}

std::vector<std::string> PoolNames() {
  std::vector<std::string> names;
  for (const Footprint& f : Footprints()) names.emplace_back(f.name);
  // Each bubble name needs a matching builder in Register. The footprints follow by themselves,
  // but these names are written out in both places.
  for (const char* bubble :
       {"HousingTimeNotify", "HousingTalkNotify", "HousingIconNotify", "HousingWasteEffectNotify",
        "HousingLevelupEffectNotify", "HousingAmountNotify"}) {
    names.emplace_back(bubble);
  }
  return names;
}

void Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingPopup", BuildPopup);
  for (const Footprint& f : Footprints()) {
    // The lambda keeps its own copy of the footprint, so the builder does not depend on the loop
    // variable when it runs later.
    engine::TemplateRegistry::add(BuilderName(f.name),
                                  [f](SceneObject& root) { BuildPiece(root, f); });
  }
  engine::TemplateRegistry::add(BuilderName("HousingTimeNotify"), BuildTime);
  engine::TemplateRegistry::add(BuilderName("HousingTalkNotify"), BuildTalk);
  engine::TemplateRegistry::add(BuilderName("HousingIconNotify"), BuildIcon);
  // The waste and level-up bubbles share one builder but are registered under two names, which
  // lets each have a pool of its own.
  engine::TemplateRegistry::add(BuilderName("HousingWasteEffectNotify"), BuildEffect);
  engine::TemplateRegistry::add(BuilderName("HousingLevelupEffectNotify"), BuildEffect);
  engine::TemplateRegistry::add(BuilderName("HousingAmountNotify"), BuildAmount);
}

}  // namespace HousingTemplates
