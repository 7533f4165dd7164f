/*
 * Fills one furniture cell from a group of pieces, a single piece, a bare type, a point amount or
 * a reward. The InitSlot forms store the set, the row and the callback, then draw through
 * UpdateUI, which reads just those fields. InitCP and InitReward draw directly and leave no row,
 * which is what keeps OnClick silent for them. BuildOn makes the parts, and the helpers at the end
 * serve screens that need single parts or level marks.
 */
#include "screens/housing/HousingInfoSlot.h"

#include <string>
#include <utility>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "core/Utils_Object.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

namespace {

// The VIP-point entry's look: the rank of an S grade.
constexpr int32_t kVipPointRank = 4;

}  // namespace

// An id without a row draws nothing, and OnClick then reports nothing either.
void HousingInfoSlot::InitSlot(const HousingObjSet& set, std::function<void(int32_t)> onClick) {
  m_housingObjSet = set;
  m_tableData = TableManager::Housing::Furniture::Find(set.tableId);
  m_onClick = std::move(onClick);
  UpdateUI();
}

void HousingInfoSlot::InitSlot(Shared<ZKShare::Define::SHousingObj> housingObj,
                               std::function<void(int32_t)> onClick) {
  // A null piece leaves the slot as it was, callback included.
  if (!housingObj) return;
  InitSlot(HousingObjSet(std::move(housingObj)), std::move(onClick));
}

void HousingInfoSlot::InitSlot(int32_t tableId, std::function<void(int32_t)> onClick) {
  // A slot may have shown a piece before; without the reset its level and count would appear on
  // the bare type.
  m_housingObjSet.reset();
  m_tableData = TableManager::Housing::Furniture::Find(tableId);
  m_onClick = std::move(onClick);
  UpdateUI();
}

void HousingInfoSlot::UpdateUI() {
  const auto* row = m_tableData;
  if (!row) return;
  const int32_t rank = DefineHousing::GradeRank(row->Furniture_Grade);
  if (m_bg) Utils::SetFurnitureBG(m_bg.get(), rank);
  if (m_image)
    m_image->SetImage(AtlasType::UIICON,
                      HousingManager::GetFurnitureShopIconKey(row->FurnitureImage, true));
  if (m_name) m_name->SetLocaleKey(row->FurnitureName);
  const int32_t lv = m_housingObjSet ? m_housingObjSet->lv : 0;
  // At level 3, marks 0 to 2 are on and 3 and 4 off. A level above the number of marks lights them
  // all, and without a piece none is lit.
  for (size_t i = 0; i < m_levels.size(); ++i)
    Utils::SafeActive(m_levels[i], m_housingObjSet && static_cast<int32_t>(i) < lv);
  if (LocalizeString* amount = m_amount.get()) {
    const int32_t count = m_housingObjSet ? m_housingObjSet->GetCount() : 0;
    // A number appears from two pieces up: a group of 3 shows "3", a single piece shows none.
    amount->object().set_active(count > 1);
    if (count > 1) amount->SetCustomText(std::to_string(count));
  }
  // Both marks must exist; a template with just one of them gets neither switched.
  if (m_effect && m_interact) {
    Utils::SafeActive(m_effect, DefineHousing::IsEffectfurniture(*row));
    Utils::SafeActive(m_interact, row->Furniture_Interaction);
  }
  if (m_frame) Utils::SetItemSlotFrameSprite(m_frame.get(), rank);
}

// Clearing the row matters for clicks: a callback from an earlier InitSlot may still be stored,
// but OnClick does not call it without a row.
void HousingInfoSlot::InitCP(int64_t cp) {
  m_housingObjSet.reset();
  m_tableData = nullptr;
  if (m_bg) Utils::SetFurnitureBG(m_bg.get(), kVipPointRank);
  if (m_frame) Utils::SetItemSlotFrameSprite(m_frame.get(), kVipPointRank);
  if (m_image) m_image->SetImage(AtlasType::UIICON, "VipPoint_Big1");
  if (m_name) m_name->SetCustomText(std::to_string(cp));
  Utils::SafeActive(m_effect, false);
  Utils::SafeActive(m_interact, false);
  for (const auto& mark : m_levels) Utils::SafeActive(mark, false);
  if (m_amount) m_amount->object().set_active(false);
}

void HousingInfoSlot::InitReward(const Rewards& reward) {
  // Has to come first: it also sets the point icon, which the next line replaces with the reward's
  // own.
  InitCP(Helper_Reward::GetRewardAmount(reward).second);
  if (m_image) Utils::SetRewardIcon(m_image.get(), reward, true);
}

void HousingInfoSlot::OnClick() {
  if (m_onClick && m_tableData) m_onClick(m_tableData->FurnitureID);
}

HousingInfoSlot* HousingInfoSlot::Build(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos) {
  return BuildOn(*PopupTemplates::Child(parent, name, pos, {160, 160}), {160, 160});
}

HousingInfoSlot* HousingInfoSlot::BuildOn(engine::SceneObject& root, engine::ui::Vec2 size) {
  using PopupTemplates::Child;
  // The parts are laid out for a 160 x 160 slot and scaled per axis. For a size of 320 x 80, sx is
  // 2 and sy is 0.5, so a 24 x 24 mark becomes 48 x 12. The labels keep a height of 40, and the
  // amount label keeps its width of 60 too.
  const float sx = size.x / 160.0f;
  const float sy = size.y / 160.0f;
  auto* slot = root.add_component<HousingInfoSlot>();
  auto picture = [&](const char* part, engine::ui::Vec2 at, engine::ui::Vec2 partSize) {
    engine::SceneObject* p =
        Child(root, part, {at.x * sx, at.y * sy}, {partSize.x * sx, partSize.y * sy});
    p->add_component<engine::ui::Image>()->raycast_target = false;
    return p;
  };
  slot->m_bg = picture("Bg", {0, 0}, {160, 160})->add_component<AtlasImage>();
  slot->m_image = picture("Image", {0, 0}, {140, 140})->add_component<AtlasImage>();
  slot->m_frame = picture("Frame", {0, 0}, {160, 160})->add_component<AtlasImage>();
  slot->m_name = PopupTemplates::Label(root, "Name", {0, -100 * sy}, {160 * sx, 40});
  slot->m_amount = PopupTemplates::Label(root, "Amount", {50 * sx, -60 * sy}, {60, 40});
  // Before scaling, the marks stand at x = -60, -30, 0, 30 and 60.
  for (int32_t i = 0; i < kLevelMarks; ++i)
    slot->m_levels.emplace_back(picture("Level", {-60.0f + 30.0f * i, 60}, {24, 24}));
  slot->m_effect = picture("Effect", {-60, -40}, {30, 30});
  slot->m_interact = picture("Interact", {-25, -40}, {30, 30});
  // The pictures take no touches, so the root gets an image of its own for the button.
  root.add_component<engine::ui::Image>();
  root.add_component<engine::ui::Button>()->on_click.add(slot, &HousingInfoSlot::OnClick);
  return slot;
}

namespace HousingWidgets {

AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

AmountSlot* Amount(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {240, 60});
  auto* slot = o->add_component<AmountSlot>();
  // The icon covers x -105 to -55 and the label -50 to 110, so they do not overlap.
  slot->m_icon = Picture(*o, "Icon", {-80, 0}, {50, 50});
  slot->m_amount = PopupTemplates::Label(*o, "Amount", {30, 0}, {160, 50});
  return slot;
}

void SetLevelMarks(const std::vector<engine::Ref<AtlasImage>>& marks,
                   const TableData::TableData_Furniture* row, int32_t lv) {
  // The null test comes first because the later tests read the row. A type that is already at its
  // top level at level 0 has no level to gain and so shows no marks.
  const bool levelled = row && DefineHousing::IsEffectfurniture(*row) &&
                        !HousingManager::IsMaxLevelFurniture(row->FurnitureID, 0);
  if (levelled) {
    HousingUpgradeWindow::SetLevel(marks, lv);
    return;
  }
  for (const engine::Ref<AtlasImage>& mark : marks) Utils::SafeActive(mark, false);
}

}  // namespace HousingWidgets
