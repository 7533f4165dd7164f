// The labyrinth board's templates, built in code: the window with its board, figures, texts,
// effects and buttons; the square view; the flags of battle and finish squares; and the builder
// that the UI particle bundle's entries of the board name ("maze_Square_yellow", "maze_push_green",
// "maze_dice_01", ...).

#include <string>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "screens/dungeon/labyrinth/MazeBattleInfomationPopup.h"
#include "screens/dungeon/labyrinth/MazeBossInfoPopup.h"
#include "screens/dungeon/labyrinth/MazePartyPopups.h"
#include "screens/dungeon/labyrinth/MazePopups.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;

// The tile and flag paths are used twice: Register adds a builder under each, and BuildMazeWindow
// hands the same path to the window. Sharing the constants keeps both sides equal.
constexpr const char* kMazeTileTemplate = "UI/Maze/MazeTileObject";
constexpr const char* kEnemyFlagTemplate = "UI/Maze/EnemyFlag";
constexpr const char* kBossFlagTemplate = "UI/Maze/BossFlag";
constexpr const char* kParticleTemplate = "UI/Maze/Particle";
// The step numbers and the slots of the held-dice row.
constexpr int kStepNumbers = 6;
// Fixes the length of MazeDiceGroup's m_diceList; BuildMazeDice spaces the row for exactly this
// many slots.
constexpr int kDiceSlots = 5;

// The Image is no raycast target, so a picture lying on a button or on the board leaves taps and
// drags to what is beneath it.
AtlasImage* MazePicture(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                        engine::ui::Vec2 size) {
  SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// An object at the origin of its parent, with a rectangle.
SceneObject* MazeHolder(SceneObject& parent, const char* name) {
  return Child(parent, name, {0, 0}, {0, 0});
}

// Builds two levels: ParticleBase on the named object and the particle system on its child "Main".
// Both durations are 1, so the wrapper and the system it holds agree on the length.
ParticleBase* MazeParticle(SceneObject& parent, const char* name) {
  SceneObject* effect = MazeHolder(parent, name);
  auto* particle = effect->add_component<ParticleBase>();
  particle->Duration = 1.0f;
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  return particle;
}

// Only the component and its rectangle are made here; no skeleton is loaded. For the hero the 200
// by 260 rectangle also matters for taps, since BuildMazeWindow puts a button on it.
engine::anim::UiSkeleton* MazeFigure(SceneObject& parent, const char* name) {
  SceneObject* o = Child(parent, name, {0, 0}, {200, 260});
  return o->add_component<engine::anim::UiSkeleton>();
}

void BuildMazeTile(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {277, 144};
  auto* tile = root.add_component<MazeTileObject>();
  tile->m_tileImage = MazePicture(root, "Tile", {0, 0}, {277, 144});
  AtlasImage* shader = MazePicture(root, "Shader", {0, 0}, {277, 144});
  // The overlay has the tile's exact size so that it covers it fully, and it starts hidden so that
  // a new square looks plain.
  shader->object().set_active(false);
  tile->m_tileShaderImage = shader;
  // Shadow and picture hang under one holder, so a single set_active shows or hides both. It
  // starts hidden, as a square may have no icon.
  SceneObject* icons = MazeHolder(root, "Icon");
  tile->m_iconShadow = MazePicture(*icons, "Shadow", {0, 0}, {80, 30});
  tile->m_iconImage = MazePicture(*icons, "Image", {0, 40}, {100, 100});
  icons->set_active(false);
  tile->m_iconParent = icons;
  // The CanvasGroup lets everything placed on the square be faded as one, without touching each
  // object.
  tile->m_tileObjectParent = MazeHolder(root, "Objects")->add_component<engine::ui::CanvasGroup>();
  tile->m_particleParent = MazeHolder(root, "Particles");
}

// Enemy and boss flags share size and structure and differ only in the sprite name passed in.
void BuildMazeFlag(SceneObject& root, const char* sprite) {
  engine::ui::rect_of(root).size_delta = {90, 140};
  root.add_component<engine::ui::Image>()->raycast_target = false;
  root.add_component<AtlasImage>()->SetAtlas(AtlasType::UIMAZE, sprite);
}

// Has the same two levels as MazeParticle, but the wrapper sits on the template's root, so the
// created object itself is the ParticleBase.
void BuildMazeParticle(SceneObject& root) {
  root.add_component<ParticleBase>()->Duration = 1.0f;
  engine::create_object("Main", &root)->add_component<engine::ParticleSystem>()->duration = 1.0f;
}

// Nests Board, Camera and Maze, with particles, figures and step numbers under Maze. Anything that
// must scroll with the squares has to go below Camera; what is added to the window's root stays
// fixed on the screen.
void BuildMazeBoard(SceneObject& root, MazeWindow& window) {
  SceneObject* board = PopupTemplates::Stretched(root, "Board");
  // A clear picture over the screen takes the drags that scroll the board.
  board->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  auto* scroll = board->add_component<engine::ui::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = true;
  window.m_mazeScrollRect = scroll;
  SceneObject* camera = MazeHolder(*board, "Camera");
  // Makes Camera the part that a drag moves, in both directions; Board itself stays stretched over
  // the screen and keeps receiving the drags.
  scroll->content = &engine::ui::rect_of(*camera);
  window.m_mazeCamera = camera;
  SceneObject* maze = MazeHolder(*camera, "Maze");
  window.m_mazeParent = maze;
  window.m_tileParticleParent = MazeHolder(*maze, "TileParticles");
  SceneObject* objects = MazeHolder(*maze, "TileObjects");
  window.m_tileObjectParent = objects;
  SceneObject* enemy = MazeHolder(*objects, "Enemy");
  // Enemy and hero each get their own CanvasGroup, so one can be faded without the other.
  enemy->add_component<engine::ui::CanvasGroup>();
  window.m_enemyParent = enemy;
  window.m_enemyCharacter = MazeFigure(*enemy, "Figure");
  SceneObject* hero = MazeHolder(*objects, "Hero");
  hero->add_component<engine::ui::CanvasGroup>();
  window.m_heroParent = hero;
  window.m_heroCharacter = MazeFigure(*hero, "Figure");
  SceneObject* numbers = MazeHolder(*maze, "Numbers");
  window.m_tileNumberParent = numbers->add_component<engine::ui::CanvasGroup>();
  // Step n ends up at index n - 1 of m_tileNumbers: the label "1" at 0, the label "6" at 5. All
  // start hidden.
  for (int i = 1; i <= kStepNumbers; ++i) {
    const std::string name = std::to_string(i);
    LocalizeString* number = PopupTemplates::Label(*numbers, name.c_str(), {0, 0}, {80, 80});
    number->SetCustomText(name);
    number->object().set_active(false);
    window.m_tileNumbers.emplace_back(number);
  }
}

// Makes the three dice displays: the rolling die, the still face and the row of held dice.
void BuildMazeDice(SceneObject& root, MazeWindow& window) {
  window.m_mazeDiceSkeletonEffect = BuildMazeDiceRoll(root, {0, 200});

  // Stands at the same position as the rolling die above, so the still face appears where the roll
  // was shown.
  SceneObject* still = Child(root, "DiceStill", {0, 200}, {200, 200});
  auto* picture = still->add_component<MazeDiceImageEffect>();
  SceneObject* stillHolder = MazeHolder(*still, "Holder");
  picture->m_diceParent = stillHolder;
  picture->m_diceImage = MazePicture(*stillHolder, "Face", {0, 0}, {160, 160});
  window.m_mazeDiceImageEffect = picture;

  SceneObject* row = Child(root, "DiceRow", {0, -760}, {700, 130});
  auto* group = row->add_component<MazeDiceGroup>();
  for (int i = 0; i < kDiceSlots; ++i) {
    const std::string name = "Dice" + std::to_string(i);
    // Slots are 140 apart: slot 0 at x -280, slot 4 at -280 + 140 * 4 = 280, which centres the row
    // and leaves 20 between slots.
    SceneObject* slot =
        Child(*row, name.c_str(), {-280.0f + 140.0f * static_cast<float>(i), 0}, {120, 120});
    // Added directly and not through MazePicture, which would switch off the raycast target that
    // the slot's button needs to receive taps.
    slot->add_component<engine::ui::Image>();
    auto* dice = slot->add_component<MazeDice>();
    dice->m_diceImage = slot->add_component<AtlasImage>();
    slot->add_component<engine::ui::Button>()->on_click.add(dice, &MazeDice::OnClickDice);
    // Slots start hidden, so an unfilled row shows no blank dice.
    slot->set_active(false);
    group->m_diceList.emplace_back(dice);
  }
  window.m_diceGroup = group;
}

void BuildMazeNotice(SceneObject& root, MazeWindow& window) {
  SceneObject* notice = MazeHolder(root, "ItemNotify");
  auto* notify = notice->add_component<MazeItemNotify>();
  SceneObject* items = MazeHolder(*notice, "Items");
  notify->m_itemIcons.emplace_back(MazePicture(*items, "Icon", {0, 120}, {100, 100}));
  notify->m_itemParent = items;
  SceneObject* amount = MazeHolder(*notice, "Amount");
  AtlasImage* amountIcon = MazePicture(*amount, "Icon", {-60, 0}, {60, 60});
  notify->m_amountItemIcon = amountIcon;
  // The small icon beside the amount is registered twice: as m_amountItemIcon and as the second
  // entry of m_itemIcons, after the large one. Code that walks m_itemIcons therefore changes both
  // pictures.
  notify->m_itemIcons.emplace_back(amountIcon);
  notify->m_itemAmountText = PopupTemplates::Label(*amount, "Text", {40, 0}, {160, 60});
  notify->m_itemAmountParent = amount;
  window.m_mazeItemEffect = notify;
}

// A button with its icon; the icon.
AtlasImage* MazeIconButton(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Button** button) {
  SceneObject* o = Child(parent, name, pos, {150, 150});
  // This Image gives the button its 150 square tap area. The 110 picture inside is no raycast
  // target, so a tap on the icon still reaches the button.
  o->add_component<engine::ui::Image>();
  *button = o->add_component<engine::ui::Button>();
  return MazePicture(*o, "Icon", {0, 0}, {110, 110});
}

void BuildMazeWindow(SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.add_component<MazeWindow>();
  window->m_mazeTileTemplate = kMazeTileTemplate;
  window->m_enemyFlagTemplate = kEnemyFlagTemplate;
  window->m_bossFlagTemplate = kBossFlagTemplate;
  // Has to run before the lines further down that use m_heroCharacter, which is created in here.
  BuildMazeBoard(root, *window);

  window->m_titleText = PopupTemplates::Label(root, "Title", {0, 880}, {700, 80});
  window->m_mazeResetText = PopupTemplates::Label(root, "ResetTime", {0, 800}, {700, 60});
  window->m_bossLeftCountText = PopupTemplates::Label(root, "BossLeftCount", {420, 700}, {140, 60});

  SceneObject* effects = MazeHolder(root, "Effects");
  window->m_effectSkeleton = MazeFigure(*effects, "TileEffect");
  const char* particleNames[] = {"Heal", "Revive", "Win"};
  // The loop follows the size of m_mazeParticles, so particleNames must have at least that many
  // entries; the position in the array decides which effect is which.
  for (size_t i = 0; i < window->m_mazeParticles.size(); ++i)
    window->m_mazeParticles[i] = MazeParticle(*effects, particleNames[i]);
  SceneObject* clear = MazeHolder(*effects, "Clear");
  window->m_mazeClearObject = clear;
  window->m_mazeClearParticle = MazeParticle(*clear, "Particle");
  BuildMazeDice(root, *window);
  BuildMazeNotice(root, *window);

  // Both variables are reused by the calls below, so each handler must be attached before the next
  // button is made.
  engine::ui::Button* button = nullptr;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Exit", {440, 880}, &label)
      ->on_click.add(window, &MazeWindow::OnClickExit);
  window->m_perfumeButtonIcon = MazeIconButton(root, "Perfume", {-420, -560}, &button);
  button->on_click.add(window, &MazeWindow::OnClickPerfume);
  window->m_heroButtonIcon = MazeIconButton(root, "HeroList", {-250, -560}, &button);
  button->on_click.add(window, &MazeWindow::OnClickHero);
  window->m_selectDiceButtonIcon = MazeIconButton(root, "SelectDice", {250, -560}, &button);
  button->on_click.add(window, &MazeWindow::OnClickSelectDice);
  window->m_fastImage = MazeIconButton(root, "Fast", {420, -560}, &button);
  button->on_click.add(window, &MazeWindow::OnClickFastToggle);
  // button still points to Fast here, which makes the marker its child. Creating another icon
  // button before this line would hang the marker on the wrong one.
  SceneObject* fastMarker = MazeHolder(button->object(), "On");
  fastMarker->set_active(false);
  window->m_fastObject = fastMarker;
  struct MazeLabelledButton {
    const char* name;
    engine::ui::Vec2 pos;
    void (MazeWindow::*click)();
  };
  // These buttons need only a place and a handler, so the window keeps no reference to them. A
  // further one is one more row, with a MazeWindow method that takes no arguments.
  const MazeLabelledButton labelled[] = {
      {"Roll", {0, -560}, &MazeWindow::OnClickRandomDice},
      {"Auto", {420, -380}, &MazeWindow::OnClickAuto},
      {"BossInfo", {-420, 700}, &MazeWindow::OnClickBossInfo},
      {"Shop", {-420, 560}, &MazeWindow::OnClickMazeShop},
      {"Help", {-420, 880}, &MazeWindow::OnClickHelp},
  };
  for (const MazeLabelledButton& b : labelled)
    PopupTemplates::ButtonWithLabel(root, b.name, b.pos, &label)->on_click.add(window, b.click);
  // A tap on the hero, and on the clear effect that hides it.
  window->m_heroCharacter->raycast_target = true;
  // The button goes on the figure's own object, whose raycast target was switched on just above;
  // without that, taps would pass it by.
  window->m_heroCharacter->object().add_component<engine::ui::Button>()->on_click.add(
      window, &MazeWindow::OnClickHeroCharacter);
  clear->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  clear->add_component<engine::ui::Button>()->on_click.add(window,
                                                           &MazeWindow::OnClickHideClearEffect);

  // The cover starts fully transparent and is no raycast target, so it lets taps through to the
  // board and the buttons even while it is tinted.
  SceneObject* fade = PopupTemplates::Stretched(root, "Fade");
  auto* cover = fade->add_component<engine::ui::Image>();
  cover->color = {0, 0, 0, 0};
  cover->raycast_target = false;
  // The tween sits on the same object as the cover's Image, the one whose colour it is there to
  // change.
  window->m_fadeTween = fade->add_component<TweenImageColor>();
}

}  // namespace

// Lies outside the unnamed namespace so that other files can build the same die; here
// BuildMazeDice uses it. The returned component belongs to the new object under parent, so the
// caller must not delete it.
MazeDiceSkeletonEffect* BuildMazeDiceRoll(SceneObject& parent, engine::ui::Vec2 pos) {
  SceneObject* roll = Child(parent, "DiceRoll", pos, {400, 400});
  auto* rolling = roll->add_component<MazeDiceSkeletonEffect>();
  SceneObject* holder = MazeHolder(*roll, "Holder");
  rolling->m_diceSkeletonParent = holder;
  rolling->m_diceSkeleton = MazeFigure(*holder, "Die");
  // Body and Effect are separate holders, each with its own bone follower, so things attached to
  // them can move with the die. Which bones they follow is not set here.
  rolling->m_boneFollowerBody =
      MazeHolder(*holder, "Body")->add_component<engine::anim::UiBoneFollower>();
  rolling->m_boneFollowerEffect =
      MazeHolder(*holder, "Effect")->add_component<engine::anim::UiBoneFollower>();
  // Only the holder is switched off. The object with MazeDiceSkeletonEffect stays active, so the
  // component can show the holder when a roll starts.
  holder->set_active(false);
  return rolling;
}

// One call sets up the board and the popups it opens. It has to run before the window is first
// shown, because the builders are looked up by these paths.
void MazeWindow::Register() {
  engine::TemplateRegistry::add(kMazeTileTemplate, BuildMazeTile);
  // A template builder receives only the root, so a lambda supplies the sprite name that
  // BuildMazeFlag also needs.
  engine::TemplateRegistry::add(kEnemyFlagTemplate,
                                [](SceneObject& root) { BuildMazeFlag(root, "Maze_Flag_Enemy1"); });
  engine::TemplateRegistry::add(kBossFlagTemplate,
                                [](SceneObject& root) { BuildMazeFlag(root, "Maze_Flag_Boss1"); });
  engine::TemplateRegistry::add(kParticleTemplate, BuildMazeParticle);
  engine::TemplateRegistry::add("UI/Popup/MazeWindow", BuildMazeWindow);
  GuiManager::RegisterWindow<MazeWindow>();
  // The popups the board opens.
  MazePopups::Register();
  MazePartyPopups::Register();
  MazeBattleInfomationPopup::Register();
  MazeBossInfoPopup::Register();
}
