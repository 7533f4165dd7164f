/*
 * Builds and fills the window that lists a summon's chances. The template makes a fixed set of
 * sections; opening the window for a summon row looks up its drop pattern, pairs grades with
 * percents by position and gives one pair to each section it shows. A section gets its heroes from
 * GachaRates, and its scroll list calls back into HandleRow to fill the rows. That callback reads
 * the section's stored grade, percent and heroes, so these must be set before the list is updated.
 * The scroll content gets its height a frame later, from the section heights.
 */
#include "screens/gacha/GachaPercentPopup.h"

#include <cstdio>
#include <string>

#include "content/gacha/GachaManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "tables/registry/Gacha.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;

// Used both to register the row template and to name it to the scroll lists, so the two cannot
// drift apart.
constexpr const char* kPercentRow = "UI/Slot/GachaPercentCharacter";
// A pattern with more grades than this shows only the first ones, because SettingPercentDesc walks
// the sections and not the grades.
constexpr int32_t kPercentSections = 6;
// The list height also decides the section height: PADDING of 135 plus 260 gives 395, which fits
// the step of 400 between sections in BuildGachaPercentPopup.
constexpr engine::ui::Vec2 kPercentListSize{900, 260};

// The colour group index of a grade: the grade for 1 to 9, else 1.
int32_t PercentColorIndex(int32_t grade) { return grade >= 1 && grade <= 9 ? grade : 1; }

AtlasImage* PercentPicture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  // The pictures are decoration only, so they must not catch pointer input meant for the scroll
  // view.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// A row 120 x 120: background, frame, icon and the chance under them.
void BuildPercentRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {120, 120};
  auto* row = root.add_component<GachaPercentCharacter>();
  row->m_backGround = PercentPicture(root, "Background", {0, 10}, {100, 100});
  row->m_icon = PercentPicture(root, "Icon", {0, 10}, {90, 90});
  row->m_frame = PercentPicture(root, "Frame", {0, 10}, {100, 100});
  row->m_percent = PopupTemplates::Label(root, "Percent", {0, -50}, {120, 30});
}

void BuildGachaPercentPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GachaPercentPopup>(root);
  engine::ui::ScrollRect* view = PopupTemplates::ScrollView(root, "Sections", {0, 0}, {1000, 1300});
  popup->m_scrollRect = view;
  engine::SceneObject& content = view->content->object();
  for (int32_t i = 0; i < kPercentSections; ++i) {
    // Positions are fixed and fall by 400 a section: index 0 lies at -200, index 5 at -2200. This
    // leaves no gaps because the hidden sections are the ones past the last grade.
    engine::SceneObject* o = Child(content, ("Section" + std::to_string(i)).c_str(),
                                   {500, -200.0f - 400.0f * static_cast<float>(i)},
                                   {1000, GachaPercentDesc::PADDING + kPercentListSize.y});
    auto* desc = o->add_component<GachaPercentDesc>();
    desc->m_Background = PercentPicture(*o, "Background", {0, 150}, {900, 80});
    desc->m_GradeName = PopupTemplates::Label(*o, "GradeName", {-300, 150}, {300, 60});
    // The picture takes the same place as the name label above; SetTitle turns both off before it
    // shows the one that fits.
    desc->m_GradeImage = PercentPicture(*o, "GradeImage", {-300, 150}, {200, 60});
    desc->m_Percent = PopupTemplates::Label(*o, "Percent", {300, 150}, {200, 60});
    desc->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GachaPercentCharacter>(
        *o, "Heroes", {0, -40}, kPercentListSize, kPercentRow, 7);
    // The order matters: entry i receives grade i of the drop pattern.
    popup->m_liPercentDesc.emplace_back(desc);
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Close", {0, -700}, &label)
      ->on_click.add(popup, &GachaPercentPopup::OnExit);
  label->SetLocaleKey("ui_localize_Check");
}

}  // namespace

// ---- GachaPercentCharacter ----

std::string GachaPercentCharacter::PercentText(float percent) {
  char text[32];
  // The doubled percent sign prints a single one; 12.34567 becomes "12.3457%".
  std::snprintf(text, sizeof text, "%.4f%%", static_cast<double>(percent));
  return text;
}

void GachaPercentCharacter::Init(int32_t unitId, float percent) {
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(unitId);
  // An id without a table row still draws, with the frame and background of grade 1 and an empty
  // icon name.
  const int32_t grade = unit ? unit->INITGrade : 1;
  Utils::SetHeroSlotFrameSprite(m_frame.get(), grade);
  Utils::SetHeroSlotBgSprite(m_backGround.get(), grade);
  if (AtlasImage* icon = m_icon.get())
    icon->SetImage(AtlasType::UIUNIT, unit ? unit->SkeletonDataName : std::string());
  if (LocalizeString* label = m_percent.get()) label->SetCustomText(PercentText(percent));
}

void GachaPercentCharacter::InitSlime(int32_t index, float percent) {
  Utils::SetHeroSlotFrameSprite(m_frame.get(), 1);
  Utils::SetHeroSlotBgSprite(m_backGround.get(), 1);
  char name[16];
  // Two digits with a leading zero, so index 3 gives "slime_03". HandleRow turns the list's index
  // from 0 into this index from 1.
  std::snprintf(name, sizeof name, "slime_%02d", index);
  if (AtlasImage* icon = m_icon.get()) icon->SetImage(AtlasType::UIUNIT, name);
  if (LocalizeString* label = m_percent.get()) label->SetCustomText(PercentText(percent));
}

// ---- GachaPercentDesc ----

void GachaPercentDesc::InitializeDesc(const TableData::TableData_Gacha& row, int32_t grade,
                                      float percent, int32_t /*dropPattern*/,
                                      GachaFactionType factionType) {
  ScrollContent_GachaPercentCharacter* list = m_scrollContent.get();
  // Installed only when the list has no callback yet. The lambda holds a Ref and tests it, so a
  // call that comes after the section is gone does nothing.
  if (list && !list->eventItemUpdate) {
    list->eventItemUpdate = [self = engine::Ref<GachaPercentDesc>(this)](int32_t index,
                                                                         GachaPercentCharacter* r) {
      if (GachaPercentDesc* desc = self.get()) desc->HandleRow(index, r);
    };
  }
  // Stored before SetTitle and the list update, since both read these members instead of taking
  // arguments.
  m_grade = grade;
  m_percent = percent;
  SetTitle();
  // An element summon lists the heroes of the element it offers now, and counts only their wishes.
  const int32_t faction = factionType == GachaFactionType::Rotation
                              ? GachaManager::Instance()->GetFirstIndexIsBuyFaction()
                              : 0;
  // Must come before the list update: RowCount and HandleRow take their heroes from m_section, and
  // an old section would give the wrong count and rows.
  m_section =
      GachaRates::MakeSection(grade, percent, row.UnitDropPercent, m_useTablePercent, faction,
                              GachaRates::ReadWishIds(GachaManager::Instance()->GetWishList()));
  if (list) {
    list->Reset();
    list->TryListUpdate(RowCount());
    list->SelectedItemIndex(0);
  }
  engine::ui::RectTransform& rect = engine::ui::rect_of(object());
  // Taken from the list's real rect; without a list the section is just PADDING high. CoSize adds
  // up these heights, so they have to be in place before it resumes.
  const float listHeight = list ? engine::ui::rect_of(list->object()).size_delta.y : 0.0f;
  rect.size_delta = {rect.size_delta.x, PADDING + listHeight};
}

int32_t GachaPercentDesc::RowCount() const {
  // The slime count is fixed and does not depend on m_section; any other grade can give 0, which
  // leaves the list empty.
  return m_grade == 0 ? GachaRates::kSlimeRows : static_cast<int32_t>(m_section.heroes.size());
}

void GachaPercentDesc::SetTitle() {
  // A section can be filled again with another grade, so both title forms are hidden first;
  // otherwise the earlier one could stay visible beside the new one.
  if (LocalizeString* name = m_GradeName.get()) name->object().set_active(false);
  if (AtlasImage* card = m_GradeImage.get()) card->object().set_active(false);
  // Grades 1 to 9 have a picture card for a title. Any other value, 0 included, uses the slime
  // name as text in the colours of grade 1.
  const bool named = m_grade >= 1 && m_grade <= 9;
  if (!named) {
    if (LocalizeString* name = m_GradeName.get()) {
      name->object().set_active(true);
      name->SetLocaleKey("ui_localize_gacha_slime");
      name->SetColor(Helper_Color::GetColors("HeroGradeColors", 1));
      name->SetOutlineColor(Helper_Color::GetColors("HeroGradeOutlineColors", 1));
    }
  } else {
    Utils::SetGradeTitleBackgroundSprite(m_Background.get(), m_grade);
    if (AtlasImage* card = m_GradeImage.get()) {
      card->object().set_active(true);
      Utils::SetGradeNameCard(card, m_grade);
      // Comes after the card's sprite is set, because the native size is that of the sprite.
      card->SetNativeSize();
    }
  }
  if (LocalizeString* label = m_Percent.get()) {
    char text[32];
    // The total has one decimal where the rows have four: 2.5 reads "2.5%" here and "2.5000%" in a
    // row.
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(m_percent));
    label->SetCustomText(text);
    const int32_t index = PercentColorIndex(m_grade);
    label->SetColor(Helper_Color::GetColors("HeroGradeColors", index));
    label->SetOutlineColor(Helper_Color::GetColors("HeroGradeOutlineColors", index));
  }
}

void GachaPercentDesc::HandleRow(int32_t index, GachaPercentCharacter* row) {
  if (!row || index < 0) return;
  if (m_grade == 0) {
    // The total is split evenly: 3 percent over six rows gives 0.5 each.
    row->InitSlime(index + 1, m_percent / static_cast<float>(GachaRates::kSlimeRows));
    return;
  }
  // An index past the heroes leaves the row untouched instead of reading outside the vector.
  if (index >= static_cast<int32_t>(m_section.heroes.size())) return;
  const GachaRates::Hero& hero = m_section.heroes[static_cast<size_t>(index)];
  row->Init(hero.unitId, hero.percent);
}

void GachaPercentDesc::on_disable() {
  // A hidden section stops answering its list. The next InitializeDesc finds the callback empty
  // and installs it again.
  if (ScrollContent_GachaPercentCharacter* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

// ---- GachaPercentPopup ----

void GachaPercentPopup::InitializePopup(const TableData::TableData_Gacha& row) {
  m_GachaInfo = row;
  // Parsed before the sections are filled, since SettingPercentDesc passes it on; a text that
  // matches no enum name counts as None.
  m_factionType = Utils::ParseEnum<GachaFactionType>(row.FactionType, GachaFactionType::None);
  SettingPercentDesc();
  m_size.start(*this, CoSize(), "GachaPercentPopup.Size");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GachaPercentPopup::SettingPercentDesc() {
  const TableData::TableData_Gachadroppattern* pattern =
      TableManager::Gacha::DropPattern::Find(m_GachaInfo.DropPattern);
  // Grades are split with regard to quotes, percents at plain commas. Only the position links the
  // two lists: the second percent belongs to the second grade.
  m_arrGrade = GachaRates::SplitOutsideQuotes(pattern ? pattern->DropGrade : std::string());
  m_arrPercent = engine::split(pattern ? pattern->DropPercent : std::string(), ',');
  // Without a pattern the grade list is emptied, so no section index lies below its size and all
  // sections are hidden.
  if (!pattern) m_arrGrade.clear();
  for (size_t i = 0; i < m_liPercentDesc.size(); ++i) {
    GachaPercentDesc* desc = m_liPercentDesc[i].get();
    if (!desc) continue;
    const bool shown = i < m_arrGrade.size();
    desc->object().set_active(shown);
    if (!shown) continue;
    // A grade without its percent piece reads 0.
    const float percent = i < m_arrPercent.size() ? GachaRates::ReadPercent(m_arrPercent[i]) : 0.0f;
    desc->InitializeDesc(m_GachaInfo, GachaRates::ReadGrade(m_arrGrade[i]), percent,
                         m_GachaInfo.DropPattern, m_factionType);
  }
}

engine::Sequence GachaPercentPopup::CoSize() {
  co_await engine::next_frame();
  float height = 0.0f;
  for (const auto& ref : m_liPercentDesc)
    if (GachaPercentDesc* desc = ref.get())
      height += engine::ui::rect_of(desc->object()).size_delta.y;
  if (engine::ui::ScrollRect* view = m_scrollRect.get()) {
    // The height is set before the scroll position, because a normalized position is relative to
    // the content's size; 1 is the top.
    if (engine::ui::RectTransform* content = view->content.get())
      content->size_delta = {content->size_delta.x, height + 10.0f};
    view->set_vertical_normalized_position(1.0f);
  }
}

void GachaPercentPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void GachaPercentPopup::Register() {
  engine::TemplateRegistry::add(kPercentRow, BuildPercentRow);
  engine::TemplateRegistry::add("UI/Popup/GachaPercentPopup", BuildGachaPercentPopup);
  GuiManager::RegisterWindow<GachaPercentPopup>();
}
