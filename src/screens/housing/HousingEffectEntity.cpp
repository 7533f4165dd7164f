/*
 * Builds and fills two kinds of list rows for furniture bonuses: one shows a bonus with its value
 * and a cap badge, the other a single piece with its slot, floor, effect text and level marks.
 * Each Register hands a builder to the template registry; the builder creates the widgets and
 * stores them in the fields that InitEntity later fills. The bonus row's InitEntity overloads each
 * work out their text parameters and meet in Draw, or in Blank when the effect-type row is
 * missing. The piece row keeps its record so that a tap can open the info popup for it.
 */
#include "screens/housing/HousingEffectEntity.h"

#include <utility>

#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "screens/housing/HousingInfoPopup.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;

std::string NumberText(float value) { return engine::format("{0}", value); }

// The localized name of a hero's unit row; the key itself without a row.
std::string HeroName(int32_t heroId) {
  const auto* unit = TableManager::Unit::Base::Find(heroId);
  return Localize::TextOrKey(unit ? unit->Name : "");
}

void BuildEffectRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 120};
  auto* row = root.add_component<HousingEffectEntity>();
  row->m_icon = LimitAtlasImage::Build(root, "Icon", {-390, 0}, {100, 100});
  row->m_info = Label(root, "Info", {40, 0}, {700, 100});
  SceneObject* badge = Child(root, "MaxBadge", {400, 0}, {80, 60});
  badge->add_component<engine::ui::Image>()->raycast_target = false;
  Label(*badge, "Text", {0, 0}, {80, 60})->SetCustomText("MAX");
  row->m_maxBadge = badge;
}

void BuildDetailRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 180};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<HousingEffectDetailEntity>();
  root.add_component<engine::ui::Button>()->on_click.add(row, &HousingEffectDetailEntity::OnClick);
  HousingInfoSlot* slot = HousingInfoSlot::Build(root, "Slot", {-350, 0});
  // The slot takes no touches of its own: a tap anywhere on the row opens the piece. Its level
  // marks are the row's, drawn by the row's level rule.
  if (auto* picture = slot->object().get_component<engine::ui::Image>())
    picture->raycast_target = false;
  // Each mark gets an AtlasImage held by the row, and only then is the slot's list cleared. With
  // that list empty the slot has no marks to draw in InitSlot, which leaves them to SetLv.
  for (const auto& mark : slot->m_levels) {
    if (SceneObject* o = mark.get()) row->m_levels.emplace_back(o->add_component<AtlasImage>());
  }
  slot->m_levels.clear();
  row->m_housingInfoSlot = slot;
  row->m_floor = Label(root, "Floor", {-150, 40}, {300, 60});
  row->m_effect = Label(root, "Effect", {150, -30}, {600, 80});
}

}  // namespace

// ---- Bonus rows --------------------------------------------------------------------------------

void HousingEffectEntity::Draw(const TableData::TableData_Furnitureeffecttype& row,
                               std::vector<std::string> params, bool capReached) {
  if (LimitAtlasImage* icon = m_icon.get()) {
    // Turned on each time because Blank may have hidden the icon when the row was used before.
    icon->object().set_active(true);
    icon->SetImage(Utils::ParseEnum_Upper(row.AtlasType, AtlasType::UIICON), row.TypeIcon);
  }
  if (LocalizeString* info = m_info.get())
    info->SetLocaleKey(row.FurnitureEffectLocalize, std::move(params));
  if (SceneObject* badge = m_maxBadge.get()) badge->set_active(capReached);
}

// A bonus of a kind without an effect-type row draws nothing: a row reused from another bonus
// shows none of that one's.
void HousingEffectEntity::Blank() {
  if (LimitAtlasImage* icon = m_icon.get()) icon->object().set_active(false);
  if (LocalizeString* info = m_info.get()) info->SetCustomText("");
  if (SceneObject* badge = m_maxBadge.get()) badge->set_active(false);
}

// Shows the cap of a bonus kind instead of an earned value, so the badge is asked for in every
// case. The hero and the effect id come from the first level row alone; without level rows no hero
// is named and the cap is shown unconverted.
void HousingEffectEntity::InitEntity(const TableData::TableData_Furnitureeffecttype& row) {
  std::vector<std::string> params;
  const auto* levels = TableManager::Housing::Effect::FindLevelTypeMany_EffectType(row.Type);
  const auto* first = levels && !levels->empty() ? levels->front().get() : nullptr;
  if (first && first->HeroID > 0) params.push_back(HeroName(first->HeroID));
  // A hero-stat cap is kept in the stat's stored unit: shown in the unit its bonuses show in.
  const float cap = first ? HousingManager::EffectValueConvetByEffectId(first->HeroEffectID,
                                                                        row.FurnitureEffectMax)
                          : row.FurnitureEffectMax;
  params.push_back(NumberText(cap));
  Draw(row, std::move(params), true);
}

void HousingEffectEntity::InitEntity(const ZKShare::Define::SHousingEffect& data) {
  const auto* row = HousingManager::GetEffect_MaxTableData(
      static_cast<HousingManager::ContentEffectType>(data.type));
  if (!row) return Blank();
  // The number shown is held to the cap, while the cap test gets the raw value. This overload
  // passes no hero name and converts no unit.
  Draw(*row, {NumberText(CappedValue(row->FurnitureEffectMax, data.value))},
       IsCapReached(row->FurnitureEffectMax, data.value));
}

void HousingEffectEntity::InitEntity(const HousingEffectIngame& data) {
  const auto* row = HousingManager::GetEffect_MaxTableData(data.effectType);
  if (!row) return Blank();
  std::vector<std::string> params;
  // The order counts: a hero's name goes before the number, so the localized text receives either
  // name and value or the value alone.
  if (data.heroId > 0) params.push_back(HeroName(data.heroId));
  // Capped first and converted second: the cap is in the stored unit, so capping a converted value
  // would mix units. The badge test below takes the stored value for the same reason.
  const float shown = HousingManager::EffectValueConvetByEffectId(
      data.effectId, CappedValue(row->FurnitureEffectMax, data.value));
  params.push_back(NumberText(shown));
  Draw(*row, std::move(params), IsCapReached(row->FurnitureEffectMax, data.value));
}

void HousingEffectEntity::Register() { engine::TemplateRegistry::add(kTemplate, BuildEffectRow); }

// ---- Piece rows --------------------------------------------------------------------------------

void HousingEffectDetailEntity::InitEntity(Shared<ZKShare::Define::SHousingObj> source) {
  // With a null record the row keeps what it last drew, but m_data is already null, so a tap on it
  // does nothing.
  m_data = std::move(source);
  if (!m_data) return;
  if (HousingInfoSlot* slot = m_housingInfoSlot.get()) slot->InitSlot(m_data, nullptr);
  // A record without a location shows floor 0.
  if (LocalizeString* floor = m_floor.get())
    floor->SetLocaleKey("ui_housing_floor", {std::to_string(m_data->loc ? m_data->loc->floor : 0)});
  const auto* row = TableManager::Housing::Furniture::Find(m_data->tableid);
  if (LocalizeString* effect = m_effect.get())
    effect->SetCustomText(
        row ? HousingManager::GetFurnitureEffectLocalize(m_data->lv, row->Furniture_EffectLevelType)
            : "");
  SetLv(row, m_data->lv);
}

void HousingEffectDetailEntity::SetLv(const TableData::TableData_Furniture* row, int32_t lv) {
  HousingWidgets::SetLevelMarks(m_levels, row, lv);
}

void HousingEffectDetailEntity::OnClick() {
  if (!m_data) return;
  // The popup gets the same record the row drew, in its UPGRADE form.
  if (HousingInfoPopup* popup = HousingInfoPopup::Show())
    popup->InitPopup(m_data, HousingInfoPopup::POPUP_TYPE::UPGRADE);
}

void HousingEffectDetailEntity::Register() {
  engine::TemplateRegistry::add(kTemplate, BuildDetailRow);
}
