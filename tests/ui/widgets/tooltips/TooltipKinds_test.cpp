// The thirteen tooltip kinds: what each view shows of its data and how it sizes its panel, the
// skill tooltip's bounds on short description and tier lists, the faction icon cycle, the guild
// formats and the percent groups.
#include "ui/widgets/tooltips/TooltipKinds.h"

#include <gtest/gtest.h>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "content/items/ItemManager.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Item.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/tooltips/TooltipWorld.h"

namespace {

using engine::ui::Vec2;

// Both the description rows from SetUp and the skill rows from SkillRows use this caster and the
// slot below. If one side changed alone, the skill tests would no longer find their descriptions.
constexpr int32_t kCaster = 10;
constexpr int32_t kSlot = 1;

// SetUp fills a table group, a test changes it as needed, and Build then loads it into
// TableManager. Rows changed after a Build need another Build before the tooltips are opened. The
// skill and level rows stay outside the group and go to the tooltip data as pointers.
class TooltipKindsTest : public uitest::TooltipWorld {
 protected:
  // Stops short of Build, so each test can still trim or alter the tables. Every test therefore
  // calls Build, or SkillRows which ends in it, before it looks up a row.
  void SetUp() override {
    TooltipWorld::SetUp();
    group = registrytest::MakeMinimalGroup();
    SetCounterDamage(0.3f);
    for (int32_t id : {1005, 2000, 3001}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = id;
      unit->Name = "unit_" + std::to_string(id);
      unit->UnitDESC = "desc_" + std::to_string(id);
    }
    auto potion = registrytest::AddRow(group->ItemTable);
    potion->Index = 7;
    potion->Name = "item_potion";
    potion->Description = "item_potion_desc";
    auto sword = registrytest::AddRow(group->EquipmentTable);
    sword->Index = 40;
    sword->Name = "equip_sword";
    sword->Description = "equip_sword_desc";
    sword->IconName = "Sword";
    sword->Grade = 2;
    // Target levels are 10, 20, 30 and 40. The skill tooltip names the level after the target as
    // the unlock level, so the tests expect 11, 21 and 31.
    for (int32_t tier = 1; tier <= 4; ++tier) {
      auto row = registrytest::AddRow(group->UnitTierLVTable);
      row->Tier = tier;
      row->TargetLV = tier * 10;
    }
    // Two rows more than there are tiers; SkillRows cuts the list down to the number a test asks
    // for.
    for (int32_t level = 1; level <= 6; ++level) {
      auto row = registrytest::AddRow(group->SkillDescTable);
      row->Index = level;
      row->CasterID = level <= 6 ? kCaster : 0;
      row->SkillSlot = kSlot;
      row->SkillLV = level;
      row->SkillDESC = "skill_desc_" + std::to_string(level);
    }
    // Level 1 holds 11 members and 500 points and needs 1000 to level up; level 3 holds 13 members
    // and 1500 points and needs 3000. The personal limit is 50 at each level. The guild texts
    // below are worked out from these numbers.
    for (int32_t lv = 1; lv <= 3; ++lv) {
      auto row = registrytest::AddRow(group->GuildLevelTable);
      row->index = lv;
      row->GuildLV = lv;
      row->GuildPointLvUp = 1000 * lv;
      row->GuildMemberCount = 10 + lv;
      row->GuildPointHoldLimit = 500 * lv;
      row->GuildPointPersonalLimit = 50;
    }
  }
  // Swaps in a changed copy of the first row, so the other columns keep their values and a holder
  // of the old row still sees the old number. The table must already have a row, since front() on
  // an empty list is undefined.
  void SetCounterDamage(float counter) {
    auto basic = std::make_shared<TableData::TableData_Basic>(*group->BasicTable->List.front());
    basic->COUNTER_DMG = counter;
    group->BasicTable->List.front() = basic;
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test runs on after
  // a failed load and may report further errors.
  void Build() {
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // Skill rows: the base row (of caster kCaster), the level row of kSlot with tiers 1 to 4, and
  // the first `descriptions` description rows.
  void SkillRows(int32_t descriptions, const char* activeType = "ACTIVE") {
    skill.ID = 501;
    skill.CasterID = kCaster;
    skill.SkillName = "skill_fire";
    skill.ActiveType = activeType;
    skillLv.SkillSlot = kSlot;
    skillLv.SkillLV1 = 1;
    skillLv.SkillLV2 = 2;
    skillLv.SkillLV3 = 3;
    skillLv.SkillLV4 = 4;
    // The count must not exceed the rows already in the list: a larger one would append null row
    // pointers. Zero is allowed and leaves the skill without descriptions.
    group->SkillDescTable->List.resize(static_cast<size_t>(descriptions));
    Build();
  }
  // Returns null both when nothing opened and when the open view is of another kind. The first
  // case is reported here, the second is left to the caller's own check.
  template <class View, class D>
  View* ShowData(D* data) {
    TooltipUIBase* view = Open(data);
    EXPECT_NE(view, nullptr);
    return dynamic_cast<View*>(view);
  }
  // A missing label reads as "-", so it can't be mistaken for a label that shows an empty text.
  static std::string Text(const engine::Ref<LocalizeString>& l) { return l ? l->GetText() : "-"; }
  // Looks at the label object's own flag, not at its parents. A missing label counts as inactive,
  // so an EXPECT_FALSE on this also passes when the label isn't there at all.
  static bool Active(const engine::Ref<LocalizeString>& l) {
    return l && l->object().active_self();
  }
  // Unlike the two helpers above, this needs both the label and its text target to exist.
  static float Opacity(const engine::Ref<LocalizeString>& l) {
    return l->localizeTarget->color().a;
  }

  Shared<TableData::TableGroup> group;
  // These two are fixture members, so the pointers handed to SetData stay valid for the whole
  // test, and a test can edit a field and call SetData again.
  TableData::TableData_Skillbase skill;
  TableData::TableData_Skilllv skillLv;
};

// The cases sit on both sides of each border: 1013 and 1014, 1999 and 2000, 2050 and 2051. Ids
// from 2000 to 2050 put an extra label before the name, while 1014 to 1999 and 2051 put one after
// it; both groups replace the row's description with a common key.
TEST_F(TooltipKindsTest, ActorNamesAndDescriptionsFollowTheUnitsIdRange) {
  Build();
  struct Case {
    int32_t id, level;
    const char* name;
    const char* desc;
  } cases[] = {
      {1000, 30, "Lv.30 unit[]", "desc"},
      {1013, 1, "Lv.1 unit[]", "desc"},
      {2000, 30, "Lv.30 unit_name_H[] unit[]", "unit_desc_H"},
      {2050, 5, "Lv.5 unit_name_H[] unit[]", "unit_desc_H"},
      {1014, 7, "Lv.7 unit[]unit_name_P[]", "unit_desc_P"},
      {1999, 7, "Lv.7 unit[]unit_name_P[]", "unit_desc_P"},
      {2051, 7, "Lv.7 unit[]unit_name_P[]", "unit_desc_P"},
  };
  for (const Case& c : cases) {
    // The two static functions take the row itself, so these ids need no entry in the unit table.
    TableData::TableData_Unitbase row;
    row.ID = c.id;
    row.Name = "unit";
    row.UnitDESC = "desc";
    EXPECT_EQ(TooltipUI_Unit::NameText(row, c.level), c.name) << c.id;
    EXPECT_EQ(TooltipUI_Unit::DescKey(row), c.desc) << c.id;
  }
  auto* data = MakeTarget<TooltipData_Unit>("Hero");
  data->SetData(TableManager::Unit::Base::Find(1005), 30);
  EXPECT_EQ(data->actorID, 1005);
  auto* view = ShowData<TooltipUI_Unit>(data);
  ASSERT_NE(view, nullptr);
  // Localised texts appear in this test world as the key followed by its parameters in brackets.
  // Empty brackets mean a key without parameters, [3] one parameter and [10,120] two; plain text
  // has no brackets.
  EXPECT_EQ(Text(view->unitName), "Lv.30 unit_1005[]");
  EXPECT_EQ(Text(view->unitDesc), "desc_1005[]");
}

// The text panels: a grid of labels whose height is the sum of its shown transforms, and the
// panel the grid (or the description) plus the kind's margins.
TEST_F(TooltipKindsTest, TextPanelsTakeTheirContentsSizePlusTheKindsMargins) {
  // Comes first because it also runs Build, which the unit lookup below depends on. Two
  // descriptions give the skill grid one bonus line to show and leave others hidden.
  SkillRows(2, "PASSIVE");
  // The guild kind needs a guild with a level to have lines to measure.
  GuildManager::Instance()->m_playerGuild = std::make_shared<ZKShare::Define::SGuild>();
  GuildManager::Instance()->m_playerGuild->level = 1;
  auto* desc = MakeTarget<TooltipData_Desc>("Desc");
  desc->kDesc = "a_short_hint";
  auto* titled = MakeTarget<TooltipData_TitleDesc>("Titled");
  titled->SetData("title", "a description\nover two lines", false);
  auto* unit = MakeTarget<TooltipData_Unit>("Unit");
  unit->SetData(TableManager::Unit::Base::Find(2000), 3);
  auto* guild = MakeTarget<TooltipData_Guild>("Guild");
  guild->guildTooltipType = TooltipData_Guild::GUILD_TOOLTIP_TYPE::GUILD_LEVEL;
  auto* skilled = MakeTarget<TooltipData_Skill>("Skill");
  skilled->SetData(&skill, &skillLv, 1, nullptr);

  TooltipUIBase* view = Open(desc);
  const engine::ui::Rect d = static_cast<TooltipUI_Desc*>(view)->m_DescTransform->rect();
  // The description kind has no grid, so its panel is measured from the text's own rectangle, 25
  // wider and 5 higher.
  EXPECT_EQ(view->Size(), (Vec2{d.width + 25, d.height + 5}));

  struct Case {
    // The width margin is 25 for all four kinds, so a case carries just the height margin.
    engine::Component* data;
    float marginHeight;
  } cases[] = {{titled, 25}, {unit, 15}, {guild, 25}, {skilled, 15}};
  for (const Case& c : cases) {
    TooltipUIBase* shown = Open(c.data);
    ASSERT_NE(shown, nullptr);
    // Each view class keeps its grid in a member of its own, so the casts pick the one that fits
    // the view shown. A kind added to the cases without a cast here stops at the ASSERT below.
    engine::ui::RectTransform* grid = nullptr;
    if (auto* t = dynamic_cast<TooltipUI_TitleDesc*>(shown)) grid = t->m_GridTransform.get();
    if (auto* u = dynamic_cast<TooltipUI_Unit*>(shown)) grid = u->gridTransform.get();
    if (auto* g = dynamic_cast<TooltipUI_Guild*>(shown)) grid = g->m_GridTransform.get();
    if (auto* k = dynamic_cast<TooltipUI_Skill*>(shown)) grid = k->m_GridTransform.get();
    ASSERT_NE(grid, nullptr) << engine::enum_name(shown->GetTooltipType());
    float sum = 0;
    for (engine::SceneObject* child : grid->object().children()) {
      // Hidden lines must take no height. Counting them would make the expected sum too large for
      // the skill tooltip, whose unused bonus lines are switched off.
      if (child->active_self()) sum += engine::ui::rect_of(*child).rect().height;
    }
    // Without this, a grid with nothing shown would pass the next check as 0 equal to 0.
    EXPECT_GT(sum, 0.0f);
    EXPECT_FLOAT_EQ(grid->rect().height, sum) << engine::enum_name(shown->GetTooltipType());
    EXPECT_EQ(shown->Size(), (Vec2{grid->rect().width + 25, sum + c.marginHeight}))
        << engine::enum_name(shown->GetTooltipType());
  }
}

TEST_F(TooltipKindsTest, TitleAndDescriptionTakeTheDescriptionAsAKeyOrAsPlainText) {
  Build();
  auto* data = MakeTarget<TooltipData_TitleDesc>("Titled");
  // The third argument picks the overload: a parameter list makes the description a key, and the
  // false further down makes it plain text shown as it stands.
  data->SetData("title", "desc", std::vector<std::string>{"3"});
  auto* view = ShowData<TooltipUI_TitleDesc>(data);
  EXPECT_EQ(Text(view->title), "title[]");
  EXPECT_EQ(Text(view->desc), "desc[3]");
  data->SetData("title", "desc", false);
  view = ShowData<TooltipUI_TitleDesc>(data);
  EXPECT_EQ(Text(view->desc), "desc");
}

TEST_F(TooltipKindsTest, ItemAndEquipmentTakeTheirRowsTextsAndKeepTheirWidth) {
  Build();
  auto* item = MakeTarget<TooltipData_Item>("Item");
  item->SetData(7);
  EXPECT_EQ(item->itemID, 7);
  EXPECT_EQ(item->kItemDesc, ItemManager::GetItemDesc(TableManager::Item::Find(7)));
  auto* itemView = ShowData<TooltipUI_Item>(item);
  ASSERT_NE(itemView, nullptr);
  EXPECT_EQ(Text(itemView->itemName), "item_potion[]");
  // The text's rectangle gets 5 more than its preferred height, but the panel is reckoned from the
  // preferred height itself. A text of 30 gives a rectangle of 35 and a panel of 50 + 30 + 20 =
  // 100, at the default width.
  const float itemPreferred = itemView->desc->localizeTarget->preferred_height();
  EXPECT_EQ(engine::ui::rect_of(itemView->desc->object()).size_delta.y, itemPreferred + 5);
  EXPECT_EQ(itemView->Size(), (Vec2{itemView->defaultSize.x, 50 + itemPreferred + 20}));

  auto* equip = MakeTarget<TooltipData_Equipment>("Equip");
  equip->SetData(0);  // below 1: nothing
  EXPECT_EQ(equip->equipID, 0);
  equip->SetData(40);
  auto* equipView = ShowData<TooltipUI_Equipment>(equip);
  ASSERT_NE(equipView, nullptr);
  EXPECT_EQ(Text(equipView->equipName), "equip_sword[]");
  EXPECT_EQ(Text(equipView->desc), "equip_sword_desc[]");
  EXPECT_EQ(equipView->equipImage->m_nEquipIndex, 40);
  EXPECT_EQ(Picture(equipView->equipImage->m_ItemRewardCache->m_Icon.get()), "UIEQUIPMENT/Sword");
  // The same sum as for the item with 130 in place of 50, so a text of 30 gives a panel of 180.
  const float equipPreferred = equipView->desc->localizeTarget->preferred_height();
  EXPECT_EQ(equipView->Size(), (Vec2{equipView->defaultSize.x, 130 + equipPreferred + 20}));
  // Hiding resets the slot.
  TooltipTargetUI::HideTooltipUI();
  EXPECT_EQ(Picture(equipView->equipImage->m_ItemRewardCache->m_Icon.get()), "-");
}

TEST_F(TooltipKindsTest, SkillLinesByLevelWithTheirUnlockLevels) {
  SkillRows(3, "PASSIVE");
  auto* data = MakeTarget<TooltipData_Skill>("Skill");
  std::vector<bool> marks;
  // The callback refers to the local list, which is why the tooltip is hidden again at the end of
  // the test while the list still exists.
  data->SetData(&skill, &skillLv, 0, [&marks](bool on) { marks.push_back(on); });
  ASSERT_EQ(data->m_liSkillDesc.size(), 3u);
  // The tier list comes from the skill's four level columns and doesn't shrink with the three
  // descriptions.
  ASSERT_EQ(data->m_liTierLv.size(), 4u);
  auto* view = ShowData<TooltipUI_Skill>(data);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Active(view->m_SkillType));
  EXPECT_EQ(Text(view->m_SkillName), "skill_fire[]");
  // At skill level 0 even the first description is locked: it turns grey and names level 11, one
  // past the first tier's target of 10. The skill name carries no level yet.
  EXPECT_EQ(
      Text(view->m_SkillDesc),
      "<color=grey>skill_desc_1[]</color><color=#9B3B27>(ui_localize_unlock_Level[]:11)</color>");

  data->SetData(&skill, &skillLv, 2, [&marks](bool on) { marks.push_back(on); });
  view = ShowData<TooltipUI_Skill>(data);
  EXPECT_EQ(Text(view->m_SkillName), "skill_fire[](Lv.2)");
  EXPECT_EQ(Text(view->m_SkillDesc), "<color=white>skill_desc_1[]</color>");
  // Bonus line i shows description i + 2. At skill level 2 the first bonus line is open and fully
  // opaque, while the next is locked until 30 + 1 = 31 and dimmed to 0.7. Three descriptions fill
  // two bonus lines, so the rest are hidden.
  EXPECT_EQ(Text(view->m_liSkillBonusDesc[0]), "<color=#E1B551>Lv.2 : skill_desc_2[]</color>");
  EXPECT_EQ(Opacity(view->m_liSkillBonusDesc[0]), 1.0f);
  EXPECT_EQ(Text(view->m_liSkillBonusDesc[1]),
            "<color=grey>Lv.3 : "
            "skill_desc_3[]</color><color=#9B3B27>(ui_localize_unlock_Level[]:31)</color>");
  EXPECT_FLOAT_EQ(Opacity(view->m_liSkillBonusDesc[1]), 0.7f);
  EXPECT_FALSE(Active(view->m_liSkillBonusDesc[2]));
  EXPECT_FALSE(Active(view->m_liSkillBonusDesc[3]));
  // The skill slot is told while its tooltip is open: each showing, then each hiding.
  TooltipTargetUI::HideTooltipUI();
  // Just the last mark and the presence of a true are checked, so the number of calls made when
  // the tooltip is reopened is left free.
  EXPECT_EQ(marks.back(), false);
  EXPECT_NE(std::find(marks.begin(), marks.end(), true), marks.end());
}

TEST_F(TooltipKindsTest, SkillTypeLabelShowsForPassiveAndUnparsableSkillsOnly) {
  SkillRows(1);
  struct Case {
    // A type text that can't be parsed is treated like a passive skill and shows the label; of the
    // three, ACTIVE alone hides it.
    const char* activeType;
    bool shown;
  } cases[] = {{"ACTIVE", false}, {"PASSIVE", true}, {"SOMETIMES", true}};
  auto* data = MakeTarget<TooltipData_Skill>("Skill");
  for (const Case& c : cases) {
    skill.ActiveType = c.activeType;
    data->SetData(&skill, &skillLv, 1, nullptr);
    auto* view = ShowData<TooltipUI_Skill>(data);
    EXPECT_EQ(Active(view->m_SkillType), c.shown) << c.activeType;
    // A skill with one description hides every bonus line.
    for (const auto& bonus : view->m_liSkillBonusDesc) EXPECT_FALSE(Active(bonus));
  }
}

// A skill without description rows shows an empty description; one with more descriptions than
// tier rows shows the extra locked lines without an unlock level.
TEST_F(TooltipKindsTest, SkillTooltipStaysWithinItsDescriptionAndTierLists) {
  SkillRows(0);
  auto* data = MakeTarget<TooltipData_SkillClose>("Skill");
  data->SetData(&skill, &skillLv, 0, nullptr);
  EXPECT_TRUE(data->m_liSkillDesc.empty());
  auto* view = ShowData<TooltipUI_SkillClose>(data);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Text(view->m_SkillDesc), "");
  for (const auto& bonus : view->m_liSkillBonusDesc) EXPECT_FALSE(Active(bonus));

  // SkillRows(0) emptied the list, so all six rows are added again and the tables rebuilt before
  // the data is set anew.
  group->SkillDescTable->List.clear();
  for (int32_t level = 1; level <= 6; ++level) {
    auto row = registrytest::AddRow(group->SkillDescTable);
    row->Index = level;
    row->CasterID = kCaster;
    row->SkillSlot = kSlot;
    row->SkillLV = level;
    row->SkillDESC = "skill_desc_" + std::to_string(level);
  }
  Build();
  data->SetData(&skill, &skillLv, 0, nullptr);
  // Has to follow SetData, which fills the list. The second description still finds the second
  // tier, 20 + 1 = 21, but the third would need a third entry and so drops its unlock text.
  data->m_liTierLv.resize(2);  // fewer tier rows than locked lines
  view = ShowData<TooltipUI_SkillClose>(data);
  EXPECT_EQ(Text(view->m_liSkillBonusDesc[0]),
            "<color=grey>Lv.2 : "
            "skill_desc_2[]</color><color=#9B3B27>(ui_localize_unlock_Level[]:21)</color>");
  EXPECT_EQ(Text(view->m_liSkillBonusDesc[1]), "<color=grey>Lv.3 : skill_desc_3[]</color>");
  EXPECT_EQ(Text(view->m_liSkillBonusDesc[3]), "<color=grey>Lv.5 : skill_desc_5[]</color>");
  // With no tiers left, the first description loses its unlock level too and keeps just the grey
  // text.
  data->m_liTierLv.clear();
  view = ShowData<TooltipUI_SkillClose>(data);
  EXPECT_EQ(Text(view->m_SkillDesc), "<color=grey>skill_desc_1[]</color>");
}

TEST_F(TooltipKindsTest, FactionIconsCycleAndTheSpecialFactionsPairUp) {
  Build();
  using C = TooltipUI_Faction::Cycle;
  // For 1 to 4 the cycle starts with the faction itself, the next and the previous one, wrapping
  // within the four: 4 gives 4, 1, 3. The last two entries are then 0. For 5 and 6 the first three
  // are 0 and the last two are the faction and its partner.
  struct Case {
    int32_t f;
    C cycle;
  } cases[] = {
      {1, {1, 2, 4, 4, 1, 0, 0}}, {2, {2, 3, 1, 1, 2, 0, 0}}, {3, {3, 4, 2, 2, 3, 0, 0}},
      {4, {4, 1, 3, 3, 4, 0, 0}}, {5, {0, 0, 0, 5, 2, 5, 6}}, {6, {0, 0, 0, 2, 5, 6, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(TooltipUI_Faction::CycleOf(c.f), c.cycle) << c.f;

  // The hook is static and would carry over into later tests, so it is set back to null at the
  // end.
  TooltipNames::FactionName = [](int32_t f) { return "faction_" + std::to_string(f); };
  auto* data = MakeTarget<TooltipData_Faction>("Faction");
  data->SetData(4);
  auto* view = ShowData<TooltipUI_Faction>(data);
  EXPECT_EQ(Text(view->m_FactionText), "faction_4[]");
  EXPECT_TRUE(view->m_GeneralFactionGroup->active_self());
  EXPECT_FALSE(view->m_SpecialFactionGroup->active_self());
  EXPECT_NE(view->m_GeneralUpperFaction->GetImageName(),
            view->m_GeneralLowerFaction->GetImageName());
  data->SetData(6);
  view = ShowData<TooltipUI_Faction>(data);
  EXPECT_FALSE(view->m_GeneralFactionGroup->active_self());
  EXPECT_TRUE(view->m_SpecialFactionGroup->active_self());
  TooltipNames::FactionName = nullptr;
}

TEST_F(TooltipKindsTest, FactionHelpNamesTheCounterDamageInPerCent) {
  // The stored fraction is shown times 100 without trailing zeros: 0.125 gives 12.5, while 0.3
  // gives 30 with no decimal point.
  struct Case {
    float counter;
    const char* text;
  } cases[] = {{0.3f, "30"}, {0.25f, "25"}, {0.125f, "12.5"}, {0.0f, "0"}};
  for (const Case& c : cases) {
    SetCounterDamage(c.counter);
    Build();
    EXPECT_EQ(TooltipUI_FactionHelp::CounterDamageText(), c.text) << c.counter;
  }
  // The tables still hold the loop's last case, a counter damage of 0, hence the [0] in the text.
  // Reordering the cases changes this expectation.
  auto* view = ShowData<TooltipUI_FactionHelp>(MakeTarget<TooltipData_FactionHelp>("Help"));
  EXPECT_EQ(Text(view->m_DescText), "Tooltip_Faction_Desc[0]");
}

TEST_F(TooltipKindsTest, IconAndDescriptionHideEmptyTextsAndFitTheTallerOfGridAndIcon) {
  Build();
  auto* data = MakeTarget<TooltipData_IconDesc>("Icon");
  // The view's icon is expected to show the same picture as this image, which is compared by name
  // further down.
  data->selectImage =
      PopupTemplates::Child(data->object(), "Image", {}, {10, 10})->add_component<AtlasImage>();
  data->SetData(UnitClassType::MAGE);
  EXPECT_EQ(data->desc, "ui_localize_unitclass_mage");
  data->SetData(ZKShare::Define::EquipmentType::DEX, true);
  EXPECT_EQ(data->desc, "Tooltip_Equip_Type_DEX");
  TooltipNames::HeroStateName = [](int32_t n) { return "state_" + std::to_string(n); };
  // With true the text is a key built from the equipment type; with false it comes from the hero
  // state hook, which is asked for number 2 in the case of STR.
  data->SetData(ZKShare::Define::EquipmentType::STR, false);
  EXPECT_EQ(data->desc, "state_2");
  // Reset before the ASSERT below, which could leave the test early and let the hook reach later
  // tests.
  TooltipNames::HeroStateName = nullptr;

  auto* view = ShowData<TooltipUI_IconDesc>(data);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Active(view->m_Title));
  EXPECT_TRUE(Active(view->m_Desc));
  EXPECT_EQ(view->m_Icon->GetImageName(), data->selectImage->GetImageName());
  // One short line is lower than the icon.
  EXPECT_EQ(view->Size().y, view->m_IconRect->rect().height + 15);
  data->title = "title";
  data->desc = "line\nline\nline\nline";
  view = ShowData<TooltipUI_IconDesc>(data);
  // Confirms that four lines really are taller than the icon; otherwise the height check after it
  // couldn't tell which of the two set the panel's size.
  EXPECT_GT(view->m_GridRect->rect().height, view->m_IconRect->rect().height);
  EXPECT_EQ(view->Size().y, view->m_GridRect->rect().height + 15);
  data->desc.clear();
  view = ShowData<TooltipUI_IconDesc>(data);
  EXPECT_FALSE(Active(view->m_Desc));
}

TEST_F(TooltipKindsTest, GuildPointAndLevelLinesForTheGuildOnlyForAMember) {
  Build();
  auto* data = MakeTarget<TooltipData_Guild>("Guild");
  data->guildTooltipType = TooltipData_Guild::GUILD_TOOLTIP_TYPE::GUILD_POINT;
  auto* view = ShowData<TooltipUI_Guild>(data);
  EXPECT_EQ(Text(view->title), "tooltip_guild_guildpoint_1[]");
  EXPECT_EQ(Text(view->desc), "");

  GuildManager* guild = GuildManager::Instance();
  guild->m_playerGuild = std::make_shared<ZKShare::Define::SGuild>();
  guild->m_playerGuild->level = 1;
  guild->m_playerGuild->point = 120;
  guild->m_playerGuild->todayexp = 80;
  guild->m_playerGuild->exp = 1200;  // past the level's threshold: none left
  guild->m_dailyPoint = 30;
  // The last line of the point text is the player's own share, taken from the member whose id
  // matches the account's.
  auto own = std::make_shared<ZKShare::Define::SGuildMember>();
  own->playerid = AccountManager::Instance()->PlayerID();
  own->point = 44;
  guild->m_playerGuildMemberList->push_back(own);
  // At level 1 the guild holds 120 of 500 points, and the player has earned 30 of the personal 50
  // today.
  EXPECT_EQ(TooltipUI_Guild::DescText(data->guildTooltipType),
            "tooltip_guild_guildpoint_2[] : <color=#84c605>120/500</color>\n"
            "tooltip_guild_guildpoint_3[] : <color=#84c605>30/50</color>\n"
            "tooltip_guild_guildpoint_4[] : <color=#84c605>44</color>");
  using T = TooltipData_Guild::GUILD_TOOLTIP_TYPE;
  // The daily limit is the personal one times the member count, 50 × 11 = 550. The remaining
  // experience, 1000 - 1200, is held at 0. The last two lines come from the level 2 row: 12
  // members and a limit of 1000 points.
  EXPECT_EQ(TooltipUI_Guild::DescText(T::GUILD_LEVEL),
            "tooltip_guild_guildpoint_5[] : <color=#84c605>80/550</color>\n\n"
            "<color=yellow>tooltip_guild_guildlevel_2[]</color>\n"
            "tooltip_guild_guildlevel_3[] : <color=#84c605>0</color>\n"
            "tooltip_guild_guildlevel_4[] : <color=#84c605>12</color>\n"
            "tooltip_guild_guildlevel_5[] : <color=#84c605>1000</color>");
  // At the last level there is no next row to name.
  guild->m_playerGuild->level = 3;
  guild->m_playerGuild->exp = 2500;
  // Level 3 gives 50 × 13 = 650 and 3000 - 2500 = 500 left. The two lines about the next level
  // drop out, but the line break before them stays.
  EXPECT_EQ(TooltipUI_Guild::DescText(T::GUILD_LEVEL),
            "tooltip_guild_guildpoint_5[] : <color=#84c605>80/650</color>\n\n"
            "<color=yellow>tooltip_guild_guildlevel_2[]</color>\n"
            "tooltip_guild_guildlevel_3[] : <color=#84c605>500</color>\n");
  // A value outside the enum's kinds gives an empty text.
  EXPECT_EQ(TooltipUI_Guild::DescText(static_cast<T>(7)), "");
}

TEST_F(TooltipKindsTest, UnitListShowsOneRowPerUnitReusingItsRows) {
  Build();
  auto* data = MakeTarget<TooltipData_UnitList>("Units");
  data->SetData({TableManager::Unit::Base::Find(1005), TableManager::Unit::Base::Find(2000)});
  auto* view = ShowData<TooltipUI_UnitList>(data);
  ASSERT_EQ(view->Rows().size(), 2u);
  EXPECT_EQ(view->Rows()[1]->GetText(), "unit_2000[]");
  data->SetData({TableManager::Unit::Base::Find(3001)});
  view = ShowData<TooltipUI_UnitList>(data);
  ASSERT_EQ(view->Rows().size(), 1u);
  EXPECT_EQ(view->Rows()[0]->GetText(), "unit_3001[]");
  // Rows() lists just the row in use, yet the scroll content still has both children: the spare
  // row is kept for a longer list later.
  EXPECT_EQ(view->m_ScrollContent->object().children().size(), 2u);
}

TEST_F(TooltipKindsTest, PercentGroupsShowAsManyLinesAsBothListsHold) {
  Build();
  auto* data = MakeTarget<TooltipData_Percent>("Percent");
  // Seven pairs meet five groups in the view, so the last two pairs are not shown. These numbers
  // are already per cent, and 12.5 is printed with three decimals without being multiplied.
  data->SetData({"a", "b", "c", "d", "e", "f", "g"}, {12.5f, 1, 2, 3, 4, 5, 6});
  auto* view = ShowData<TooltipUI_Percent>(data);
  ASSERT_EQ(view->m_groups.size(), 5u);
  for (const auto& g : view->m_groups) EXPECT_TRUE(g->object().active_self());
  EXPECT_EQ(view->m_groups[0]->m_desc->GetText(), "a[]");
  EXPECT_EQ(view->m_groups[0]->m_percent->GetText(), "12.500%");
  data->SetData({"a", "b"}, {0.05f, 100});
  view = ShowData<TooltipUI_Percent>(data);
  EXPECT_EQ(view->m_groups[1]->m_percent->GetText(), "100.000%");
  EXPECT_FALSE(view->m_groups[2]->object().active_self());

  // From ability option rows: percentage options × 100, a level step as the first parameter.
  struct Row {
    const char* option;
    int32_t condition;
    float value, percent;
    const char* desc;
    // The percent column is a fraction in all three rows, so 0.25 becomes 25. The value is scaled
    // just for the percentage option, 0.05 to 5; the plain and the unknown option keep 120 and
    // 0.5. A condition of 0 adds no level parameter.
    float shownPercent;
  } rows[] = {
      {"atk_up_per", 0, 0.05f, 0.25f, "ui_localize_ability_option_atk_up_per[5]", 25},
      {"atk_up", 10, 120, 0.5f, "ui_localize_ability_option_atk_up[10,120]", 50},
      {"unknown_option", 0, 0.5f, 0.1f, "ui_localize_ability_option_unknown_option[0.5]", 10}};
  // Sized in full before any address is taken: the list below points into this vector, and growing
  // it later could move the rows and leave those pointers dangling.
  std::vector<TableData::TableData_Abilityoptionvalue> table(std::size(rows));
  std::vector<const TableData::TableData_Abilityoptionvalue*> list;
  for (size_t i = 0; i < std::size(rows); ++i) {
    table[i].AbilityOptionID = rows[i].option;
    table[i].AbilityValueCondition = rows[i].condition;
    table[i].AbilityValue = rows[i].value;
    table[i].AbilityValuePercent = rows[i].percent;
    list.push_back(&table[i]);
  }
  data->SetData(list);
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(data->descList[i], rows[i].desc) << rows[i].option;
    EXPECT_FLOAT_EQ(data->percentList[i], rows[i].shownPercent) << rows[i].option;
  }
}

}  // namespace
