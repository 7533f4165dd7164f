/*
 * Lays out the battle HUD's windows in code and registers them. Register ties each window's
 * builder to a template key; the builder puts the window component on the root, hangs the child
 * objects under it, stores them in the component's fields and binds clicks to its methods. The
 * normal and the world-boss window share BuildBattleHud, after which the boss builder adds and
 * rebinds parts, while the guild-war window has a layout of its own. Small helpers make the
 * repeated pieces such as buttons, status slots and buff rows.
 */
#include "screens/battle/hud/BattleHudTemplates.h"

#include "engine/assets/templates.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/hud/BattleMainWindow_GuildWar.h"
#include "screens/battle/hud/BattleMainWindow_WorldBoss.h"
#include "screens/battle/hud/BuffInfomationPopup.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace BattleHudTemplates {

namespace {

using PopupTemplates::Child;
using PopupTemplates::Stretched;

// Returns the scene object and not the button component, because the windows that keep a button
// store its object, for instance to hide it.
template <class W>
engine::SceneObject* Button(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                            const char* textKey, W* window, void (W::*onClick)()) {
  LocalizeString* label = nullptr;
  // ButtonWithLabel hands the label back through the pointer, and the text key is set on it right
  // away.
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  label->SetLocaleKey(textKey);
  button->on_click.add(window, onClick);
  return &button->object();
}

void BuildPausePopup(engine::SceneObject& root) {
  // The popup keeps the retry, exit and option buttons in fields so it can switch them, while the
  // resume button is only bound to its click. The four stand 140 apart, from 160 down to -260, so
  // hiding one leaves a gap and the others don't move up.
  auto* popup = root.add_component<PausePopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {700, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {600, 90})->SetLocaleKey("ui_battle_pause");
  Button(*frame, "Play", {0, 160}, "ui_battle_resume", popup, &PausePopup::OnClickPlay);
  popup->m_RetryButton =
      Button(*frame, "Retry", {0, 20}, "ui_battle_retry", popup, &PausePopup::OnClickRetry);
  popup->m_ExitButton =
      Button(*frame, "Exit", {0, -120}, "ui_battle_exit", popup, &PausePopup::OnClickExit);
  popup->m_GuildBattleOptionButton =
      Button(*frame, "GuildBattleOption", {0, -260}, "ui_battle_option", popup,
             &PausePopup::OnClickGuildBattleOption);
}

// The row's own picture is the touch surface of the switch. The caller binds on_value_changed
// itself, because each switch reports to a different method.
engine::ui::Toggle* Toggle(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           const char* textKey) {
  engine::SceneObject* o = Child(parent, name, pos, {560, 100});
  o->add_component<engine::ui::Image>();
  PopupTemplates::Label(*o, "Text", {-60, 0}, {420, 90})->SetLocaleKey(textKey);
  // The check picture lets touches through, so a tap on the mark still lands on the row that
  // carries the toggle.
  Child(*o, "Check", {220, 0}, {80, 80})->add_component<engine::ui::Image>()->raycast_target =
      false;
  return o->add_component<engine::ui::Toggle>();
}

void BuildOptionGuildWarPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<OptionGuildWarPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {700, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {600, 90})
      ->SetLocaleKey("ui_option_guildbattle");
  // Each switch is stored first and then bound through its field, so the popup can read or set the
  // same toggle later. They stand 130 apart and are 100 tall, which leaves 30 between them.
  popup->m_goToggleHPMP = Toggle(*frame, "ToggleHPMP", {0, 160}, "ui_option_guildbattle_hp_view");
  popup->m_goToggleHPMP->on_value_changed.add(popup, &OptionGuildWarPopup::OnClickToggleHPMP);
  popup->m_goToggleBuff = Toggle(*frame, "ToggleBuff", {0, 30}, "ui_option_guildbattle_buff_view");
  popup->m_goToggleBuff->on_value_changed.add(popup, &OptionGuildWarPopup::OnClickToggleBuff);
  popup->m_goToggleDamage =
      Toggle(*frame, "ToggleDamage", {0, -100}, "ui_option_guildbattle_damage_view");
  popup->m_goToggleDamage->on_value_changed.add(popup, &OptionGuildWarPopup::OnClickToggleDamage);
  Button(*frame, "Accept", {140, -290}, "ui_accept", popup, &OptionGuildWarPopup::OnClickAccept);
  Button(*frame, "Close", {-140, -290}, "ui_close", popup, &OptionGuildWarPopup::OnExit);
}

// An image with its atlas picture.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size) {
  // The touch setting is left alone here, unlike in Glow. The same helper can therefore make a
  // button's face, and a caller that lays the picture over a button has to switch its touches off.
  engine::SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>();
  return o->add_component<AtlasImage>();
}

// A glow that takes no touch, hidden.
engine::SceneObject* Glow(engine::SceneObject& parent, const char* name, engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, {0, 0}, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  o->set_active(false);
  return o;
}

// A HUD button: its face, its click and, when asked, its glow.
template <class W>
engine::SceneObject* HudButton(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                               W* window, void (W::*onClick)(), AtlasImage** face = nullptr) {
  // Picture and button sit on one object, so the visible face is exactly the touch area. The glows
  // are added later as children of this object and are hidden along with it.
  AtlasImage* image = Picture(parent, name, pos, {140, 140});
  image->object().add_component<engine::ui::Button>()->on_click.add(window, onClick);
  // The face is optional: the pause and skip buttons don't ask for it, while the auto and speed
  // buttons do, because their windows keep the picture in a field.
  if (face != nullptr) *face = image;
  return &image->object();
}

// A status slot: frame, background, portrait, faction, bars, mark, name, stars and the skill
// effects; its button fires the unit's special skill.
UnitBattleStatusSlot* StatusSlot(engine::SceneObject& parent, int index) {
  // Slots 0 to 4 are centred at -440, -220, 0, 220 and 440. At 200 wide they fill the parent's
  // 1080 exactly, from -540 to 540, so a sixth slot would need a new spacing.
  const std::string name = "Slot" + std::to_string(index);
  engine::SceneObject* o =
      Child(parent, name.c_str(), {-440.0f + 220.0f * static_cast<float>(index), 0}, {200, 260});
  auto* slot = o->add_component<UnitBattleStatusSlot>();
  // The background carries the button that fires the skill. It is created first, and the pictures
  // that follow are laid over it.
  slot->m_Background = Picture(*o, "Background", {0, 0}, {200, 260});
  slot->m_Background->object().add_component<engine::ui::Button>()->on_click.add(
      slot, &UnitBattleStatusSlot::TouchSkillUI);
  slot->m_Character = Picture(*o, "Portrait", {0, 20}, {180, 180});
  slot->m_Frame = Picture(*o, "Frame", {0, 0}, {200, 260});
  slot->m_PropertyIcon = Picture(*o, "Property", {-70, 100}, {50, 50});
  slot->m_originalEpicIcon = Picture(*o, "EpicMark", {70, 100}, {50, 50});
  slot->m_CharacterName = PopupTemplates::Label(*o, "Name", {0, -70}, {190, 40});
  slot->m_BackgroundHPMP = Picture(*o, "BarBackground", {0, -105}, {190, 40});
  engine::SceneObject* bars = Child(*o, "Bars", {0, -105}, {190, 40});
  auto* bar = bars->add_component<UnitStatusSlotBar>();
  bar->m_HealthImage = Picture(*bars, "HP", {0, 8}, {186, 16});
  bar->m_SteminaImage = Picture(*bars, "MP", {0, -8}, {186, 10});
  // The shield bar has the same place and size as the health bar and would cover it, so it is
  // hidden right after it is made.
  bar->m_ShieldImage = Picture(*bars, "Shield", {0, 8}, {186, 16});
  bar->m_ShieldImage->object().set_active(false);
  slot->m_StatusBar = bar;
  // All five stars are always created, at -60, -30, 0, 30 and 60, and kept in order from left to
  // right, whatever the unit's own number of stars. This i is separate from the slot's index.
  for (int i = 0; i < 5; ++i) {
    slot->m_arrStar.push_back(
        Picture(*o, "Star", {-60.0f + 30.0f * static_cast<float>(i), 120}, {28, 28}));
  }
  slot->m_SkillOnParticle = Glow(*o, "SkillOn", {220, 280});
  // The effect hangs under a holder of its own, and the slot keeps both, so the effect can be
  // moved or replaced without touching the slot's other parts.
  engine::SceneObject* holder = Child(*o, "SkillUseHolder", {0, 0}, {200, 260});
  slot->m_SkillUseParticleParentTrans = holder;
  slot->m_SkillUseParticle =
      engine::create_object("SkillUse", holder)->add_component<engine::ParticleSystem>();
  // These pictures lie over the background but aren't its children. If they took touches, a tap on
  // the portrait would stop there and never reach the skill button. The loop has to come after all
  // of them are made.
  for (const auto& image : {slot->m_Character, slot->m_Frame, slot->m_PropertyIcon,
                            slot->m_originalEpicIcon, slot->m_BackgroundHPMP}) {
    image->object().get_component<engine::ui::Image>()->raycast_target = false;
  }
  return slot;
}

}  // namespace

// Stands between the two unnamed namespaces and so has external linkage, unlike the helpers around
// it. Moving it into either one would hide it from other source files.
BuffIconSpread* BuffRow(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {300, 60});
  auto* row = o->add_component<BuffIconSpread>();
  // Icons begin at -120 and stand 60 apart, so five of them fill the 300 wide row from -148 to
  // 148. If kMaxShownIcons grows beyond five, the row runs past its right edge unless the offsets
  // change.
  for (int i = 0; i < BuffIconSpread::kMaxShownIcons; ++i) {
    engine::SceneObject* icon =
        Child(*o, "Icon", {-120.0f + 60.0f * static_cast<float>(i), 0}, {56, 56});
    auto* ui = icon->add_component<BuffIconUI>();
    // The picture and its button sit on a child of the object that carries BuffIconUI, and the
    // frame and gauge hang under that child. Switching the child off hides the whole icon while
    // the component's own object stays active.
    engine::SceneObject* image = Child(*icon, "Image", {0, 0}, {56, 56});
    image->add_component<engine::ui::Image>();
    image->add_component<engine::ui::Button>()->on_click.add(ui, &BuffIconUI::OpenBuffPage);
    ui->m_ImageObject = image;
    ui->m_BuffImage = image->add_component<AtlasImage>();
    ui->m_BuffFrame = Picture(*image, "Frame", {0, 0}, {60, 60});
    engine::SceneObject* gage = Child(*image, "Gage", {0, -26}, {56, 6});
    ui->m_BuffGage = gage->add_component<engine::ui::Image>();
    // The frame and the gauge lie over the icon's button, so they give up touches and the tap
    // lands on the picture that opens the buff page.
    for (engine::SceneObject* o : {&ui->m_BuffFrame->object(), gage}) {
      o->get_component<engine::ui::Image>()->raycast_target = false;
    }
    row->m_lisBuffIcon.push_back(ui);
  }
  return row;
}

namespace {

void BuildBuffInfomationPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<BuffInfomationPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1400});
  Button(*frame, "Close", {0, -600}, "ui_close", popup, &BuffInfomationPopup::OnExit);
  for (size_t k = 0; k < BuffInfomationPopup::kGroups; ++k) {
    // Object names and text keys count from 1 while the arrays count from 0: for k = 0 the group
    // is "Group1", its text is "ui_factionbuff_desc_1" and its parts go into m_BuffImages[0] and
    // m_BuffText[0].
    const std::string name = "Group" + std::to_string(k + 1);
    engine::SceneObject* group =
        Child(*frame, name.c_str(), {0, 560.0f - 130.0f * static_cast<float>(k)}, {860, 120});
    popup->m_BuffImages[k].push_back(Picture(*group, "Icon", {-360, 0}, {100, 100}));
    LocalizeString* text = PopupTemplates::Label(*group, "Text", {60, 0}, {700, 110});
    text->SetLocaleKey("ui_factionbuff_desc_" + std::to_string(k + 1));
    popup->m_BuffText[k].push_back(text);
  }
}

// The battle HUD's layout, for the window `w` on `root`.
void BuildBattleHud(engine::SceneObject& root, BattleMainWindow* w) {
  // The window comes in as the base type, so the world-boss builder can run this same layout on
  // its derived window. Anything changed here changes both windows.
  engine::ui::rect_of(root).stretch();
  engine::SceneObject* top = Child(root, "Top", {0, 860}, {1080, 200});
  w->m_LimitTime = PopupTemplates::Label(*top, "LimitTime", {0, 0}, {200, 70});
  w->m_goPause = HudButton(*top, "Pause", {440, 0}, w, &BattleMainWindow::OpenPause);
  w->m_goSkip = HudButton(*top, "Skip", {440, -150}, w, &BattleMainWindow::SkipGame);
  // The skip button is bound but starts hidden, so a battle that doesn't allow skipping has
  // nothing to switch off.
  w->m_goSkip->set_active(false);
  // The field takes the label's scene object and not the label, so the window can show or hide the
  // text but sets no words through it.
  w->m_ReplayText = &PopupTemplates::Label(*top, "Replay", {-400, 0}, {200, 60})->object();
  w->m_BuffSpreadAlly = BuffRow(*top, "BuffAlly", {-300, -120});
  w->m_BuffSpreadEnemy = BuffRow(*top, "BuffEnemy", {300, -120});

  engine::SceneObject* bosses = Child(root, "BossUIs", {0, 640}, {800, 160});
  // The whole boss panel hangs under this one object, so the window can switch it in one step. The
  // world-boss builder finds the panel through this field and adds its own parts to it.
  w->m_goBossUIs = bosses;
  engine::SceneObject* slider = Child(*bosses, "DamageSlider", {0, 40}, {600, 30});
  // The slider's picture takes no touch, so the bar is there to be read and not dragged.
  slider->add_component<engine::ui::Image>()->raycast_target = false;
  w->m_BossDamageSlider = slider->add_component<engine::ui::Slider>();
  w->m_BossDamageText = PopupTemplates::Label(*bosses, "DamageText", {0, 0}, {600, 40});
  w->m_BossTreasureImage = Picture(*bosses, "Treasure", {360, 20}, {100, 100});
  w->m_BossTreasureCountText =
      PopupTemplates::Label(*bosses, "TreasureCount", {360, -40}, {100, 40});
  engine::SceneObject* buffCount = Child(*bosses, "BuffCount", {-360, 20}, {100, 40});
  w->m_BossBuffCountText = buffCount->add_component<engine::ui::Text>();

  engine::SceneObject* slots = Child(root, "StatusSlots", {0, -760}, {1080, 280});
  w->m_rectStatusSlotParent = slots;
  for (int i = 0; i < 5; ++i) w->m_UnitStatusSlotList.push_back(StatusSlot(*slots, i));

  engine::SceneObject* left = Child(root, "BottomLeft", {-440, -540}, {200, 140});
  w->m_bottomLeftUI = left;
  engine::SceneObject* right = Child(root, "BottomRight", {360, -540}, {360, 140});
  w->m_bottomRightUI = right;
  // HudButton writes the face through a plain AtlasImage**, which can't point at a Ref field, so
  // the face goes through a local pointer first and is then copied into the field.
  AtlasImage* autoFace = nullptr;
  w->m_goAuto = HudButton(*right, "Auto", {-90, 0}, w, &BattleMainWindow::SetToggleAuto, &autoFace);
  w->m_Auto = autoFace;
  // The glow is 160 wide on a 140 wide button, so it stands out by 10 on each side. It takes no
  // touch, so the button beneath still gets the tap.
  w->m_goAutoParticle = Glow(*w->m_goAuto, "Glow", {160, 160});
  AtlasImage* face = nullptr;
  // The X2, X3 and X4 buttons lie on the same spot and call the same method, one picture for each
  // speed. The local face is reused for all three, so it has to be copied into its field before
  // the next HudButton call overwrites it.
  w->m_goFast_X2 =
      HudButton(*right, "FastX2", {90, 0}, w, &BattleMainWindow::SetGameSpeedButton, &face);
  w->m_Fast_X2 = face;
  w->m_goFast_X2_Particle = Glow(*w->m_goFast_X2, "Glow", {160, 160});
  w->m_goFast_X3 =
      HudButton(*right, "FastX3", {90, 0}, w, &BattleMainWindow::SetGameSpeedButton, &face);
  w->m_Fast_X3 = face;
  w->m_goFast_X3_Particle = Glow(*w->m_goFast_X3, "Glow", {160, 160});
  w->m_goFast_X4 =
      HudButton(*right, "FastX4", {90, 0}, w, &BattleMainWindow::SetGameSpeedButton, &face);
  w->m_Fast_X4 = face;
  w->m_goFast_X4_Particle = Glow(*w->m_goFast_X4, "Glow", {160, 160});

  // The DPS test's readout: shown, its texts empty until the DPS test's meter fills them (no
  // other battle does).
  engine::SceneObject* dps = Child(root, "DPSTest", {0, 300}, {1000, 400});
  w->m_goDPSTestParent = dps;
  w->m_textDPSTestLeft =
      Child(*dps, "Left", {-250, 0}, {480, 400})->add_component<engine::ui::Text>();
  w->m_textDPSTestRight =
      Child(*dps, "Right", {250, 0}, {480, 400})->add_component<engine::ui::Text>();
}

void BuildBattleMainWindow(engine::SceneObject& root) {
  BuildBattleHud(root, root.add_component<BattleMainWindow>());
}

// The battle HUD with the second ally row, the boss panel's name and level, the parent of the
// boss's buff icons and the loading mask over everything; its skip button skips the entrance.
void BuildBattleMainWindow_WorldBoss(engine::SceneObject& root) {
  auto* w = root.add_component<BattleMainWindow_WorldBoss>();
  // Must come before everything below, which works on the fields this call fills: the time label,
  // the skip button and the boss panel.
  BuildBattleHud(root, w);
  // BuildBattleHud doesn't return the top group, so it is found as the parent of the time label.
  // If that label moves to another parent, the second buff row moves with it.
  engine::SceneObject* top = w->m_LimitTime->object().parent();
  // Placed 70 below the first ally row at -120. The rows are 60 tall, so 10 stays free between
  // them.
  w->m_BuffSpreadAlly2 = BuffRow(*top, "BuffAlly2", {-300, -190});
  auto* skip = w->m_goSkip->get_component<engine::ui::Button>();
  // BuildBattleHud has already bound SkipGame to this button. Without the clear, one tap would run
  // both SkipGame and the skipping of the entrance.
  skip->on_click.clear();
  skip->on_click.add(w, &BattleMainWindow_WorldBoss::OnButtonSkipBossStartAnimation);
  engine::SceneObject* bosses = w->m_goBossUIs.get();
  w->m_BossNameString = PopupTemplates::Label(*bosses, "BossName", {-200, 100}, {400, 50});
  w->m_BossLevelText =
      Child(*bosses, "BossLevel", {250, 100}, {120, 50})->add_component<engine::ui::Text>();
  w->m_BuffIconTrans = Child(*bosses, "BuffIcons", {0, -80}, {600, 60});
  // Made after the other children of the root so that it lies on top of them. It is opaque black
  // and left active, so the window begins covered until the mask is switched off.
  engine::SceneObject* mask = Stretched(root, "LoadingBlackMask");
  mask->add_component<engine::ui::Image>()->color = {0, 0, 0, 1};
  w->m_goLoadingBlackMask = mask;
}

// A support-hero row of five hero slots.
HeroSlotSpread* SupportRow(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {520, 100});
  auto* row = o->add_component<HeroSlotSpread>();
  // The row's own rectangle is what gets moved, so all five slots travel together as its children.
  row->m_MoveTrans = &engine::ui::rect_of(*o);
  for (int i = 0; i < 5; ++i) {
    const std::string slot = "Slot" + std::to_string(i);
    engine::SceneObject* s =
        Child(*o, slot.c_str(), {-208.0f + 104.0f * static_cast<float>(i), 0}, {100, 100});
    HeroSlotTemplates::Build<HeroSlot>(*s, 100.0f);
    // The list takes the slot's scene object, not the HeroSlot component that was just built on
    // it. Five slots 104 apart run from -208 to 208 and, at 100 wide, stay within the row's 520.
    row->m_lisHeroSlot.emplace_back(s);
  }
  return row;
}

// The opening: both units and the versus mark, both guilds' emblem groups (emblem, level, name).
GuildWarStartAnimation* StartAnimation(engine::SceneObject& root) {
  engine::SceneObject* o = Stretched(root, "StartAnimation");
  auto* opening = o->add_component<GuildWarStartAnimation>();
  o->set_active(false);  // shown by the window's entry
  // Each entry holds the address of the field to fill, so adding a figure to the opening takes one
  // more line here and no change to the loop.
  const struct {
    engine::Ref<engine::anim::UiSkeleton>* field;
    const char* name;
    engine::ui::Vec2 pos;
  } graphics[] = {{&opening->m_AllyUnitGraphic, "AllyUnit", {-270, 0}},
                  {&opening->m_EnemyUnitGraphic, "EnemyUnit", {270, 0}},
                  {&opening->m_VSGraphic, "VS", {0, 0}}};
  for (const auto& g : graphics)
    *g.field = Child(*o, g.name, g.pos, {500, 800})->add_component<engine::anim::UiSkeleton>();
  // One pass for each side, mirrored at -270 and 270. Both arms of each conditional are fields of
  // the same type, so the expression names the field itself and the assignment fills that side's
  // field, not a copy.
  for (bool ally : {true, false}) {
    engine::SceneObject* group =
        Child(*o, ally ? "AllyEmblem" : "EnemyEmblem", {ally ? -270.0f : 270.0f, -460}, {400, 300});
    (ally ? opening->m_AllyEmblemCanvas : opening->m_EnemyEmblemCanvas) =
        group->add_component<engine::ui::CanvasGroup>();
    (ally ? opening->m_AllyEmblem : opening->m_EnemyEmblem) =
        GuildEmblemSlot::Build(*group, "Emblem", {0, 60}, 160);
    (ally ? opening->m_AllyGuildLevel : opening->m_EnemyGuildLevel) =
        GuildLevelSlot::Build(*group, "Level", {90, 0});
    (ally ? opening->m_AllyGuildName : opening->m_EnemyGuildName) =
        PopupTemplates::Label(*group, "Name", {0, -100}, {380, 60});
  }
  return opening;
}

void BuildBattleMainWindow_GuildWar(engine::SceneObject& root) {
  using W = BattleMainWindow_GuildWar;
  // BuildBattleHud isn't used here, so a part added to the shared layout doesn't appear in a guild
  // war unless it is added here as well.
  engine::ui::rect_of(root).stretch();
  auto* w = root.add_component<W>();
  engine::SceneObject* top = Child(root, "Top", {0, 820}, {1080, 280});
  w->m_goTopUI = top;
  w->m_BattleTopUI = BattleGuildWarTopUI::Build(*top, "GuildBar", {0, 40});
  w->m_LimitTime = PopupTemplates::Label(*top, "LimitTime", {0, -60}, {200, 60});
  w->m_ReplayText = &PopupTemplates::Label(*top, "Replay", {0, -120}, {200, 50})->object();
  HudButton(*top, "Pause", {470, -100}, w, &W::OpenPause);
  // Each side's bar, power and unit count are stacked at -60, -100 and -140 and mirrored at -300
  // and 300. The side's name is added to the object names, which keeps "HPAlly" and "HPEnemy"
  // apart under the same parent.
  for (bool ally : {true, false}) {
    const float x = ally ? -300.0f : 300.0f;
    const std::string side = ally ? "Ally" : "Enemy";
    engine::SceneObject* hp = Child(*top, ("HP" + side).c_str(), {x, -60}, {360, 24});
    hp->add_component<engine::ui::Image>()->raycast_target = false;
    (ally ? w->m_HPBarAlly : w->m_HPBarEnemy) = hp->add_component<engine::ui::Slider>();
    (ally ? w->m_CPTextAlly : w->m_CPTextEnemy) =
        Child(*top, ("CP" + side).c_str(), {x, -100}, {240, 40})->add_component<engine::ui::Text>();
    (ally ? w->m_UnitCountTextAlly : w->m_UnitCountTextEnemy) =
        Child(*top, ("UnitCount" + side).c_str(), {x, -140}, {120, 40})
            ->add_component<engine::ui::Text>();
  }

  engine::SceneObject* bottom = Child(root, "Bottom", {0, -760}, {1080, 240});
  w->m_goBottomUI = bottom;
  // Both support rows are 520 wide, so they cover -530 to -10 and 10 to 530. That leaves 20
  // between them and fits the 1080 wide parent.
  w->m_HeroSlotSpread_Ally = SupportRow(*bottom, "SupportAlly", {-270, 60});
  w->m_HeroSlotSpread_Enemy = SupportRow(*bottom, "SupportEnemy", {270, 60});
  w->m_goBottomLeftUI = Child(root, "BottomLeft", {-440, -540}, {200, 140});
  engine::SceneObject* right = Child(root, "BottomRight", {440, -540}, {200, 140});
  w->m_goBottomRightUI = right;
  AtlasImage* face = nullptr;
  // As in the shared HUD, the three speed buttons share one spot and one click method, and face
  // has to be copied after each call. Here they stand at the group's centre, since there is no
  // auto button beside them.
  w->m_goFast_X2 = HudButton(*right, "FastX2", {0, 0}, w, &W::SetGameSpeedButton, &face);
  w->m_Fast_X2 = face;
  w->m_goFast_X2_Particle = Glow(*w->m_goFast_X2, "Glow", {160, 160});
  w->m_goFast_X3 = HudButton(*right, "FastX3", {0, 0}, w, &W::SetGameSpeedButton, &face);
  w->m_Fast_X3 = face;
  w->m_goFast_X3_Particle = Glow(*w->m_goFast_X3, "Glow", {160, 160});
  w->m_goFast_X4 = HudButton(*right, "FastX4", {0, 0}, w, &W::SetGameSpeedButton, &face);
  w->m_Fast_X4 = face;
  w->m_goFast_X4_Particle = Glow(*w->m_goFast_X4, "Glow", {160, 160});
  // Built last so that the opening, which is stretched over the root, lies above the bars and
  // buttons once it is shown.
  w->m_StartAnimation = StartAnimation(root);
}

}  // namespace

// Has to run before the first battle window is shown. Each window needs two entries, its template
// under a key and its class with the GuiManager, so a new window has to be added to both.
void Register() {
  engine::TemplateRegistry::add("UI/Popup/BattleMainWindow", BuildBattleMainWindow);
  engine::TemplateRegistry::add("UI/Popup/BuffInfomationPopup", BuildBuffInfomationPopup);
  GuiManager::RegisterWindow<BuffInfomationPopup>();
  // The button that BuffRow puts on every icon calls BuffIconUI::OpenBuffPage, and this handler
  // links the icons to the buff popup, so the widget itself needs no knowledge of that window.
  BuffIconUI::OpenBuffPageHandler = OpenBuffInformation;
  GuiManager::RegisterWindow<BattleMainWindow>();
  engine::TemplateRegistry::add("UI/Popup/BattleMainWindow_WorldBoss",
                                BuildBattleMainWindow_WorldBoss);
  GuiManager::RegisterWindow<BattleMainWindow_WorldBoss>();
  engine::TemplateRegistry::add("UI/Popup/BattleMainWindow_GuildWar",
                                BuildBattleMainWindow_GuildWar);
  GuiManager::RegisterWindow<BattleMainWindow_GuildWar>();
  engine::TemplateRegistry::add("UI/Popup/PausePopup", BuildPausePopup);
  engine::TemplateRegistry::add("UI/Popup/OptionGuildWarPopup", BuildOptionGuildWarPopup);
  GuiManager::RegisterWindow<PausePopup>();
  GuiManager::RegisterWindow<OptionGuildWarPopup>();
}

}  // namespace BattleHudTemplates
