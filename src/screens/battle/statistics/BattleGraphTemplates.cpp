/*
 * Builds the object trees of the statistics popups and of the guild-war list row in code. Register
 * files a builder under each template name and makes the three popup classes known to GuiManager.
 * A builder adds the main component to the root, creates named children at fixed positions, and
 * stores the pieces in that component's fields, which the popup code later reads. Buttons are
 * bound to member functions of the same component. The guild-war popup does not build its rows
 * itself: its scroll lists are given the row template's name.
 */
#include "screens/battle/statistics/BattleGraphTemplates.h"

#include <string>

#include "engine/assets/templates.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace BattleGraphTemplates {

namespace {

using engine::ui::Vec2;
using PopupTemplates::Child;
using PopupTemplates::Label;
using PopupTemplates::Stretched;

// Pictures ignore raycasts, so they do not catch taps meant for a button.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// W is deduced from both the window and the member function, so the two must name exactly the same
// class. ButtonWithLabel hands the label back through the pointer, which is used without a null
// test.
template <class W>
void Button(engine::SceneObject& parent, const char* name, Vec2 pos, const char* textKey, W* window,
            void (W::*onClick)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  label->SetLocaleKey(textKey);
  button->on_click.add(window, onClick);
}

// A side header: flag, win text, combat power and name.
template <class W>
void Header(engine::SceneObject& side, W* window) {
  // Flag and win text share one centre, so the text lies on the flag. The template works for any
  // window class that has these four fields.
  window->m_WinImage = Picture(side, "Flag", {-100, 640}, {200, 80});
  window->m_WinText = Label(side, "WinText", {-100, 640}, {200, 60});
  window->m_TotalCPText = Label(side, "TotalCP", {100, 660}, {240, 40});
  window->m_UserNameText = Label(side, "UserName", {100, 610}, {240, 40});
}

// Returns the slider and hands the text back through the reference. The text has the bar's own
// place and size, and its object is named after the bar, for example DamageText for Damage.
engine::ui::Slider* Bar(engine::SceneObject& row, const char* name, float y,
                        engine::Ref<LocalizeString>& text) {
  engine::SceneObject* o = Child(row, name, {60, y}, {260, 24});
  o->add_component<engine::ui::Image>()->raycast_target = false;
  const std::string label = std::string(name) + "Text";
  text = Label(row, label.c_str(), {60, y}, {260, 24});
  return o->add_component<engine::ui::Slider>();
}

BattleGraphEntity* Row(engine::SceneObject& side, int index, float y) {
  const std::string name = "Row" + std::to_string(index);
  engine::SceneObject* o = Child(side, name.c_str(), {0, y}, {460, 110});
  auto* row = o->add_component<BattleGraphEntity>();
  engine::SceneObject* hero = Child(*o, "Hero", {-170, 0}, {100, 100});
  row->m_HeroSlot = HeroSlotTemplates::BuildCache(*hero, 100, 5);
  // The bars are 24 high and 30 apart, which leaves a gap of 6 between them.
  row->m_DamageSlider = Bar(*o, "Damage", 30, row->m_DamageText);
  row->m_HitSlider = Bar(*o, "Hit", 0, row->m_HitText);
  row->m_HealSlider = Bar(*o, "Heal", -30, row->m_HealText);
  return row;
}

BattleGraphWindow* Side(engine::SceneObject& frame, const char* name, float x, int rows) {
  engine::SceneObject* o = Child(frame, name, {x, 0}, {480, 1500});
  auto* window = o->add_component<BattleGraphWindow>();
  Header(*o, window);
  window->m_ProfileSlot = PlayerProfileSlot::Build(*o, "Profile", {-190, 560}, 90);
  // Up to five rows use the wide pitch: 480, 290, 100, -90 and -280. Ten rows use the narrow one
  // and run from 480 down to -465, which stays inside the side's height of 1500, whose lower edge
  // is at -750.
  const float pitch = rows > 5 ? 105.0f : 190.0f;
  for (int i = 0; i < rows; ++i)
    window->m_lisGraphEntity.push_back(Row(*o, i, 480.0f - pitch * static_cast<float>(i)));
  return window;
}

template <class P>
void BuildGraphPopup(engine::SceneObject& root, int allyRows, int enemyRows) {
  auto* popup = root.add_component<P>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1700});
  popup->m_MappointNameText = Label(*frame, "Title", {0, 780}, {800, 70});
  // Sides 480 wide centred at -250 and 250 cover -490 to -10 and 10 to 490, so they fit the 1000
  // wide frame without touching.
  popup->m_GraphWindowAlly = Side(*frame, "Ally", -250, allyRows);
  popup->m_GraphWindowEnemy = Side(*frame, "Enemy", 250, enemyRows);
  // The cast is needed because the member functions belong to BattleGraphPopup: with a derived P,
  // the compiler would deduce two different classes for W. An override in P still runs, since the
  // call through the pointer is virtual for OnExit.
  Button(*frame, "Replay", {-150, -780}, "ui_battle_replay", static_cast<BattleGraphPopup*>(popup),
         &BattleGraphPopup::StartReplay);
  Button(*frame, "Close", {150, -780}, "ui_close", static_cast<BattleGraphPopup*>(popup),
         &BattleGraphPopup::OnExit);
}

void BuildGuildWarRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 120};
  auto* row = root.add_component<BattleGraphEntity_GuildWar>();
  engine::SceneObject* hero = Child(root, "Hero", {-380, 0}, {100, 100});
  row->m_HeroSlot = HeroSlotTemplates::BuildCache(*hero, 100, 5);
  engine::SceneObject* heroButton = Child(root, "HeroButton", {-380, 0}, {100, 100});
  // The image is fully transparent and serves only as the tap area over the portrait.
  heroButton->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  heroButton->add_component<engine::ui::Button>()->on_click.add(
      row, &BattleGraphEntity_GuildWar::OnClickHeroSlot);
  engine::SceneObject* arrow = Child(root, "Arrow", {-440, 40}, {40, 40});
  arrow->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_goArrow = arrow;
  engine::SceneObject* mvp = Child(root, "MVP", {-320, 40}, {60, 40});
  mvp->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_goMVP = mvp;
  // This object takes the tap for all three bars and is the parent at which OnClickScore places
  // its bubble. The bars inside ignore raycasts, so the tap area stays the same however short or
  // hidden they are.
  engine::SceneObject* bars = Child(root, "Bars", {40, 0}, {600, 100});
  bars->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  bars->add_component<engine::ui::Button>()->on_click.add(
      row, &BattleGraphEntity_GuildWar::OnClickScore);
  auto bar = [&](const char* name, float y) {
    // 560 is the full width that the row's Init measures and scales from.
    engine::SceneObject* o = Child(*bars, name, {0, y}, {560, 24});
    auto* image = o->add_component<engine::ui::Image>();
    image->raycast_target = false;
    return image;
  };
  row->m_BarDamage = bar("Damage", 30);
  row->m_BarHit = bar("Hit", 0);
  row->m_BarHeal = bar("Heal", -30);
  row->m_TextKills = Label(root, "Kills", {380, 0}, {120, 40});
}

// Both guild windows get the same place in the frame, because ViewButton shows only one at a time.
// The own flag becomes m_IsAlly, which the window passes on to its rows for the arrow and the
// nickname lookup.
BattleGraphWindow_GuildWar* GuildSide(engine::SceneObject& frame, const char* name, bool own) {
  engine::SceneObject* o = Child(frame, name, {0, -60}, {960, 1500});
  auto* window = o->add_component<BattleGraphWindow_GuildWar>();
  window->m_IsAlly = own;
  Header(*o, window);
  window->m_GuildEmblemSlot = GuildEmblemSlot::Build(*o, "Emblem", {-380, 640}, 90);
  window->m_GuildLevelSlot = GuildLevelSlot::Build(*o, "Level", {-280, 640});
  window->m_Scrollcontent = PopupTemplates::ScrollList<ScrollContent_BattleGraphEntity>(
      *o, "List", {0, -60}, {920, 1300}, kGuildWarRow, 1);
  return window;
}

engine::SceneObject* Tab(engine::SceneObject& frame, const char* name, float x,
                         BattleGraphPopup_GuildWar* popup,
                         void (BattleGraphPopup_GuildWar::*onClick)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(frame, name, {x, 760}, &label);
  // The sign of x picks the text: -200 gives the ally key, 200 the enemy key. A tab moved across
  // the centre would change its label.
  label->SetLocaleKey(x < 0 ? "ui_guildwar_statistics_ally" : "ui_guildwar_statistics_enemy");
  button->on_click.add(popup, onClick);
  return &button->object();
}

void BuildGuildWarPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<BattleGraphPopup_GuildWar>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1700});
  using P = BattleGraphPopup_GuildWar;
  // Each tab is two buttons at the same spot, one for the selected look and one for the other, and
  // ViewButton shows one of each pair. Both call the same handler; a tap on the selected one ends
  // at ViewButton's early return.
  popup->m_goViewAllyActiveButton = Tab(*frame, "AllyTabActive", -200, popup, &P::ViewAlly);
  popup->m_goViewAllyDisactiveButton = Tab(*frame, "AllyTab", -200, popup, &P::ViewAlly);
  popup->m_goViewEnemyActiveButton = Tab(*frame, "EnemyTabActive", 200, popup, &P::ViewEnemy);
  popup->m_goViewEnemyDisactiveButton = Tab(*frame, "EnemyTab", 200, popup, &P::ViewEnemy);
  popup->m_GraphWindowAlly = GuildSide(*frame, "Ally", true);
  popup->m_GraphWindowEnemy = GuildSide(*frame, "Enemy", false);
  Button(*frame, "Replay", {-150, -780}, "ui_battle_replay", popup, &P::StartReplay);
  Button(*frame, "Close", {150, -780}, "ui_close", popup, &P::OnExit);
}

}  // namespace

void Register() {
  engine::TemplateRegistry::add("UI/Popup/BattleGraphPopup", [](engine::SceneObject& root) {
    BuildGraphPopup<BattleGraphPopup>(root, 5, 5);
  });
  engine::TemplateRegistry::add(
      "UI/Popup/BattleGraphPopup_WorldBoss",
      [](engine::SceneObject& root) { BuildGraphPopup<BattleGraphPopup_WorldBoss>(root, 10, 1); });
  engine::TemplateRegistry::add("UI/Popup/BattleGraphPopup_GuildWar", BuildGuildWarPopup);
  // The row is registered under the same constant that GuildSide passes to its lists, so the two
  // names cannot drift apart.
  engine::TemplateRegistry::add(kGuildWarRow, BuildGuildWarRow);
  GuiManager::RegisterWindow<BattleGraphPopup>();
  GuiManager::RegisterWindow<BattleGraphPopup_WorldBoss>();
  GuiManager::RegisterWindow<BattleGraphPopup_GuildWar>();
}

}  // namespace BattleGraphTemplates
