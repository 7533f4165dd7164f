// The tooltip framework: placement by quadrant, fixed alignment and offset; one tooltip at a time
// from the pool of its kind; the reveal on unscaled time; the dismissal watcher; the item slots'
// title-and-description tooltip.
#include "ui/widgets/tooltips/TooltipTargetUI.h"

#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "ui/widgets/tooltips/TooltipLocalString.h"
#include "ui/widgets/tooltips/TooltipWorld.h"

namespace {

using engine::ui::Vec2;
using A = TooltipAlignType;

// Both functions under test are static and are called without a tooltip target or scene, so this
// test needs no fixture and the table can hold plain numbers.
TEST(TooltipPlacement, QuadrantsFixedAlignmentsAndOffsets) {
  // Half of this canvas, 540 across and 960 down, is the bound the automatic cases are measured
  // against. The low press gives |-900 - 100| = 1000, past 960, so it gets Bottom; the high press
  // gives |900 - 100| = 800 and stays Top.
  const Vec2 canvas{1080, 1920};
  // The alignments a1 and a2 matter only to the choice, while q, s and o go into both the choice
  // and the position. The align and pos fields hold the expected results, in canvas units measured
  // from the centre with y upwards.
  struct Case {
    const char* name;
    A a1, a2;
    Vec2 q, s, o;
    A align;
    Vec2 pos;
  } cases[] = {
      // |300 + 300| = 600 is past half the width: to the left; |0 - 100| = 100: below the top.
      {"press right of centre",
       A::None,
       A::None,
       {300, 0},
       {300, 100},
       {},
       A::Left | A::Top,
       {0, 0}},
      {"press left of centre",
       A::None,
       A::None,
       {100, 0},
       {300, 100},
       {},
       A::Right | A::Top,
       {100, 0}},
      {"low press",
       A::None,
       A::None,
       {100, -900},
       {300, 100},
       {},
       A::Right | A::Bottom,
       {100, -800}},
      {"high left press",
       A::None,
       A::None,
       {-500, 900},
       {300, 100},
       {},
       A::Right | A::Top,
       {-500, 900}},
      {"low right press",
       A::None,
       A::None,
       {400, -900},
       {300, 100},
       {},
       A::Left | A::Bottom,
       {100, -800}},
      // The offset moves the panel and takes part in the choice: |240 + 300 + 20| = 560.
      {"offset pushes left",
       A::None,
       A::None,
       {240, 0},
       {300, 100},
       {20, 30},
       A::Left | A::Top,
       {-80, -30}},
      {"offset right",
       A::None,
       A::None,
       {100, 0},
       {300, 100},
       {20, 30},
       A::Right | A::Top,
       {120, -30}},
      // A truncated 540 is not past half of 1080.
      {"edge stays right",
       A::None,
       A::None,
       {239.9f, 0},
       {300, 100},
       {},
       A::Right | A::Top,
       {239.9f, 0}},
      {"fixed top left",
       A::Top,
       A::Left,
       {-400, -800},
       {300, 100},
       {10, 5},
       A::Top | A::Left,
       {-710, -805}},
      {"fixed bottom right",
       A::Bottom,
       A::Right,
       {400, 900},
       {300, 100},
       {10, 5},
       A::Bottom | A::Right,
       {410, 1005}},
      // Without a first alignment the second is not used.
      {"second alone is automatic",
       A::None,
       A::Left,
       {100, 0},
       {300, 100},
       {},
       A::Right | A::Top,
       {100, 0}},
  };
  for (const Case& c : cases) {
    // A first alignment overrides the position altogether. For "fixed bottom right", 400 + 300 +
    // 10 = 710 would choose Left and 900 - 100 would choose Top, yet the result stays Bottom and
    // Right.
    const A align = TooltipTargetUI::ResolveAlign(c.a1, c.a2, c.q, c.s, c.o, canvas);
    EXPECT_EQ(static_cast<int>(align), static_cast<int>(c.align)) << c.name;
    // Left gives q.x - s.x - o.x and Right q.x + o.x; Top gives q.y - o.y and Bottom q.y + s.y +
    // o.y. So "fixed top left" ends at -400 - 300 - 10 = -710 and -800 - 5 = -805. The resolved
    // alignment is passed on, so a wrong choice usually fails the position checks too.
    const Vec2 pos = TooltipTargetUI::GetAlignPos(align, c.q, c.s, c.o);
    EXPECT_FLOAT_EQ(pos.x, c.pos.x) << c.name;
    EXPECT_FLOAT_EQ(pos.y, c.pos.y) << c.name;
  }
}

class TooltipTargetTest : public uitest::TooltipWorld {};

TEST_F(TooltipTargetTest, OpeningBuildsTheViewHiddenAndRevealsItAfterATenthOfUnscaledTime) {
  auto* data = MakeTarget<TooltipData_Desc>("Target");
  data->kDesc = "hint";
  TooltipTargetUI* target = TargetOf(data);
  target->m_openSound = ButtonSound::Btn_Normal;
  world().time().set_time_scale(0.0f);  // a paused game still shows tooltips
  ClearSounds();

  target->OpenTooltip({840, 960});
  // No frame has run since the opening, so the view must already be current, selected and parented
  // here, with only its alpha holding it back.
  TooltipUIBase* view = Shown();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetTooltipType(), TooltipType::Description);
  EXPECT_EQ(Alpha(view), 0.0f);
  EXPECT_EQ(engine::ui::selected_object(), &view->object());
  EXPECT_EQ(&view->object().parent()->get_component<engine::ui::Canvas>()->object(),
            &gui->TopMostCanvas()->object());
  EXPECT_TRUE(TooltipTargetUI::IsOpening());
  // At 1/60 s a frame, five frames are about 0.083 s, still short of the tenth; the sixth reaches
  // 0.1 s and reveals the view.
  Tick(5);
  EXPECT_EQ(Alpha(Shown()), 0.0f);
  Tick(1);
  EXPECT_EQ(Alpha(Shown()), 1.0f);
  EXPECT_EQ(static_cast<TooltipUI_Desc*>(Shown())->desc->GetText(), "hint[]");
  // Until 0.3 s after the reveal a touch does not close it.
  TooltipTargetUI::TouchHideTooltipUI();
  EXPECT_NE(Shown(), nullptr);
  // Eighteen frames are the 0.3 s after the reveal. Only then does the opening count as over, and
  // the same touch call that was ignored above closes the tooltip.
  Tick(18);
  EXPECT_FALSE(TooltipTargetUI::IsOpening());
  // One entry shows that the sound belongs to the opening alone: neither the reveal nor the
  // ignored touch played another.
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Btn_Normal});
  TooltipTargetUI::TouchHideTooltipUI();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(TooltipTargetUI::isCurTooltipTarget());
}

TEST_F(TooltipTargetTest, ATargetWithoutDataSwitchesItselfOffAndAnUnknownKindShowsNothing) {
  engine::SceneObject* bare =
      PopupTemplates::Child(gui->FrontCanvas()->object(), "Bare", {}, {100, 100});
  auto* target = bare->add_component<TooltipTargetUI>();
  target->OpenTooltip({540, 960});
  // The missing data is found at the first attempt to open, which clears the flag on the target
  // itself and leaves neither a view nor a pending opening behind.
  EXPECT_FALSE(target->useTooltip);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(TooltipTargetUI::IsOpening());

  // A view asked to show data of another kind refuses it and leaves no tooltip current.
  auto* desc = MakeTarget<TooltipData_Desc>("Desc");
  TooltipUIBase* view = TooltipPool::LoadTooltipUI(TooltipType::TitleDescription);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->InitData(desc));
  EXPECT_FALSE(view->isValidData);
  TooltipPool::UnloadTooltipUI(view);
  EXPECT_EQ(TooltipPool::LoadTooltipUI(TooltipType::Unknown), nullptr);
}

TEST_F(TooltipTargetTest, APressOnTheTargetOpensItsTooltipAtThePlaceComputedOnTheTopMostCanvas) {
  ASSERT_NE(gui->TopMostCamera(), nullptr);
  auto* right = MakeTarget<TooltipData_Desc>("Right", {300, 0});
  // The key must stay free of spaces, because the fixture's lookup gives no text for a key that
  // has one. As written it is shown with "[]" added.
  right->kDesc = "a_description_long_enough_to_pass_the_middle";
  // The screen point 840 is the canvas point 300: a panel wider than 240 opens to the left.
  Tap(right->object());
  Tick(6);
  TooltipUIBase* view = Shown();
  ASSERT_NE(view, nullptr);
  const Vec2 size = view->Size();
  // The exact position below holds only for a panel that opens to the left, so a text too short to
  // reach past the middle stops the test here instead of failing later with a misleading number.
  ASSERT_GT(size.x, 240.0f);
  const Vec2 q{300, 0};
  const Vec2 expected = TooltipTargetUI::GetAlignPos(
      TooltipTargetUI::ResolveAlign(A::None, A::None, q, size, {}, {1080, 1920}), q, size, {});
  EXPECT_FLOAT_EQ(view->tooltipTransform->local_position().x, expected.x);
  EXPECT_FLOAT_EQ(view->tooltipTransform->local_position().x, 300 - size.x);
  EXPECT_FLOAT_EQ(view->tooltipTransform->local_position().y, expected.y);
}

TEST_F(TooltipTargetTest, OneTooltipAtATimeFromItsKindsPoolWithNoNewObjectAfterTheFirstUse) {
  auto* first = MakeTarget<TooltipData_Desc>("First", {-300, 0});
  first->kDesc = "first";
  auto* second = MakeTarget<TooltipData_Desc>("Second", {300, 0});
  second->kDesc = "second";
  auto* titled = MakeTarget<TooltipData_TitleDesc>("Titled", {0, 400});
  titled->SetData("t", "d", std::vector<std::string>{});
  for (int round = 0; round < 3; ++round) {
    Tap(first->object());
    // The tap's two frames and these three make five at most since the opening, one short of the
    // reveal, so the first target's tooltip is replaced while still hidden.
    Tick(3);
    // A press on a second target within the reveal replaces the first for good.
    Tap(second->object());
    Tick(7);
    EXPECT_EQ(TooltipTargetUI::CurrentTooltipTarget(), TargetOf(second));
    EXPECT_EQ(static_cast<TooltipUI_Desc*>(Shown())->desc->GetText(), "second[]");
    EXPECT_EQ(Alpha(Shown()), 1.0f);
    Tap(titled->object());
    Tick(7);
    EXPECT_EQ(Shown()->GetTooltipType(), TooltipType::TitleDescription);
  }
  // Each round opens the description kind twice and the title kind once, six and three openings in
  // all, yet one object of each kind serves them. The two description targets even hand over the
  // same view.
  EXPECT_EQ(Made(TooltipType::Description), 1u);
  EXPECT_EQ(Made(TooltipType::TitleDescription), 1u);
}

TEST_F(TooltipTargetTest, ThePanelKeepsItAnyOtherPressClosesItOrWhenNotHidingLeavesItUnwatched) {
  auto* data = MakeTarget<TooltipData_Desc>("Target", {-300, 0});
  data->kDesc = "hint";
  Tap(data->object());
  // Thirty frames are 0.5 s, past the 0.1 s reveal and the 0.3 s that follow it. With fewer than
  // 24 frames the presses below could be ignored as too early and prove nothing.
  Tick(30);
  TooltipUIBase* view = Shown();
  ASSERT_NE(view, nullptr);
  Tap(engine::ui::driver::world_rect(&view->object()).center());
  EXPECT_EQ(Shown(), view);
  Tap({1000, 100});  // nothing there
  EXPECT_EQ(Shown(), nullptr);

  // With this flag off, the first press elsewhere ends the watch but leaves the tooltip up, so a
  // second press is needed to show that nothing reacts any more.
  TargetOf(data)->isHide = false;
  Tap(data->object());
  Tick(30);
  ASSERT_NE(Shown(), nullptr);
  Tap({1000, 100});
  EXPECT_NE(Shown(), nullptr);
  Tap({1000, 100});  // no longer watched
  EXPECT_NE(Shown(), nullptr);
}

TEST_F(TooltipTargetTest, HidingTheTargetsScreenHidesItsTooltip) {
  engine::SceneObject* screen = PopupTemplates::Stretched(gui->FrontCanvas()->object(), "Screen");
  engine::SceneObject* o = PopupTemplates::Child(*screen, "Target", {}, {100, 100});
  o->add_component<TooltipData_Desc>()->kDesc = "hint";
  auto* target = o->add_component<TooltipTargetUI>();
  target->OpenTooltip({540, 960});
  Tick(7);
  ASSERT_NE(Shown(), nullptr);
  // The view hangs under the top-most canvas and not under this screen, so switching the screen
  // off does not hide it by itself; the target has to react to its parent going inactive.
  screen->set_active(false);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(TooltipTargetUI::IsOpening());

  // Hidden from outside during its opening, then gone: the opening ends with it.
  screen->set_active(true);
  target->OpenTooltip({540, 960});
  // No frame runs between the opening and this call, so the reveal is still pending when the
  // tooltip goes. Switching the screen off must then end the opening, or it would be reported as
  // running with no target left.
  TooltipTargetUI::HideTooltipUI();
  screen->set_active(false);
  EXPECT_FALSE(TooltipTargetUI::IsOpening());
}

// A reveal pending for a target whose tooltip was hidden from outside never brings it back over
// the next target's.
TEST_F(TooltipTargetTest, OnlyTheLatestOpeningsRevealRuns) {
  auto* first = MakeTarget<TooltipData_Desc>("First", {-300, 0});
  first->kDesc = "first";
  auto* second = MakeTarget<TooltipData_TitleDesc>("Second", {300, 0});
  second->SetData("t", "d", std::vector<std::string>{});
  TargetOf(first)->OpenTooltip({100, 960});
  TooltipTargetUI::HideTooltipUI();
  // Two frames leave the first reveal four frames away. If it survived, it would fire in the
  // fourth frame after the second opening, before that one's own reveal in the sixth; the thirty
  // frames below cover both moments.
  Tick(2);
  TargetOf(second)->OpenTooltip({900, 960});
  Tick(30);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(TooltipTargetUI::CurrentTooltipTarget(), TargetOf(second));
  EXPECT_EQ(Shown()->GetTooltipType(), TooltipType::TitleDescription);
}

TEST_F(TooltipTargetTest, AnItemSlotsClickOpensItsTitleAndDescriptionTooltipAtThePointer) {
  auto* slot = MakeSlot();
  slot->QuickInitVipPoint(5);
  engine::ui::InputSim::tap(engine::ui::driver::world_rect(&slot->object()).center());
  Tick(2);
  TooltipUIBase* view = Shown();
  ASSERT_NE(view, nullptr);
  // The kind is asserted, not just expected, because the static_cast further down does no check of
  // its own.
  ASSERT_EQ(view->GetTooltipType(), TooltipType::TitleDescription);
  EXPECT_EQ(Alpha(view), 0.0f);
  EXPECT_EQ(slot->clicks, 1);
  Tick(6);
  auto* titled = static_cast<TooltipUI_TitleDesc*>(Shown());
  // Empty brackets mean that the lookup got no parameters: the 5 given to the slot appears in
  // neither the title nor the description.
  EXPECT_EQ(titled->title->GetText(), "ui_localize_vippoint[]");
  EXPECT_EQ(titled->desc->GetText(), "Tooltip_Currency_VipPoint[]");
  EXPECT_TRUE(ItemBoxCache::OpenedTooltips.empty());
}

// A text block of a title and two lines: the lines take their texts' heights, the title keeps its
// own, and the block the sum plus the extra height of its type and language.
TEST_F(TooltipTargetTest, ATextBlockTakesItsLinesHeightsPlusTheExtraOfItsTypeAndLanguage) {
  // In-memory settings must be in place before the language is saved, since the block's extra
  // height depends on the language stored there.
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::Japanese, true);
  engine::SceneObject* o =
      PopupTemplates::Child(gui->FrontCanvas()->object(), "Block", {}, {300, 10});
  auto* block = o->add_component<TooltipLocalString>();
  for (const char* name : {"Title", "Line1", "Line2"}) {
    // The starting height of 99 is a marker: a row that still has it after Align was left alone,
    // as the title is, while the other rows must take their text's height.
    block->tooltipTextArray.emplace_back(PopupTemplates::Label(*o, name, {}, {300, 99}));
  }
  block->sizeHight = 10;
  block->correctionHight = 40;
  block->correctionArray = {LocaleLanguageType::Japanese};
  // The correction replaces the normal extra and is not added to it: AcquireDesc in Japanese gets
  // 40, not 50, and the other two types get 10 even in a listed language.
  struct Case {
    TooltipLocalType type;
    float extra;
  } cases[] = {{TooltipLocalType::AcquireDesc, 40},
               {TooltipLocalType::Nomal, 10},
               {TooltipLocalType::Grade, 10}};
  for (const Case& c : cases) {
    block->Init(c.type, {"title", "one", "two\nthree"});
    EXPECT_EQ(block->Type(), c.type);
    block->Align({5, -20});
    // The title counts here with the height its text needs, not with the 99 its rectangle keeps,
    // so the block's height is not the sum of its rows' rectangles.
    float sum = 0;
    for (const auto& label : block->tooltipTextArray)
      sum += label->localizeTarget->preferred_height();
    const auto& rows = block->tooltipTextArray;
    EXPECT_EQ(engine::ui::rect_of(rows[0]->object()).size_delta.y, 99);
    EXPECT_EQ(engine::ui::rect_of(rows[2]->object()).size_delta.y,
              rows[2]->localizeTarget->preferred_height());
    EXPECT_EQ(engine::ui::rect_of(*o).size_delta, (Vec2{300, sum + c.extra}))
        << engine::enum_name(c.type);
    EXPECT_EQ(engine::ui::rect_of(*o).anchored_position, (Vec2{5, -20}));
  }
  // The type stays AcquireDesc and only the language changes to one outside correctionArray, so
  // the extra falls from 40 to 10.
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
  block->Init(TooltipLocalType::AcquireDesc, {"title"});
  block->Align({});
  // Only one text was given for three labels, but the sum still runs over all three, as the
  // block's height must include whatever the two remaining rows report.
  float sum = 0;
  for (const auto& label : block->tooltipTextArray)
    sum += label->localizeTarget->preferred_height();
  EXPECT_EQ(engine::ui::rect_of(*o).size_delta.y, sum + 10);  // not a corrected language
}

}  // namespace
