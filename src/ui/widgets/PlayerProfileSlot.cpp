#include "ui/widgets/PlayerProfileSlot.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "model/ProfileSkinType.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

namespace {

bool IsMonster(PlayerProfileType type) {
  return type == PlayerProfileType::MONSTER || type == PlayerProfileType::USETOUCHEVENT_MONSTER;
}

void SetShown(engine::SceneObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// The decoration's picture of that kind and index on the image; hidden without one.
void SetDecoration(AtlasImage* image, AtlasType atlas, ProfileSkinType type, int32_t index) {
  if (image == nullptr) return;
  const TableData::TableData_Profileskin* row = TableManager::Profile::Find(type, index);
  const bool shown = row != nullptr && !row->ProfileSkinImage.empty();
  if (shown) image->SetImage(atlas, row->ProfileSkinImage);
  image->object().set_active(shown);
}

}  // namespace

PlayerProfileSlot::ProfileIds PlayerProfileSlot::ReadProfileIds(const std::string& detail) {
  const std::vector<std::string> parts = engine::split(detail, ';');
  auto part = [&parts](size_t at) {
    return at < parts.size() ? engine::parse_int32(parts[at]).value_or(0) : 0;
  };
  return {part(0), part(1), part(2)};
}

bool PlayerProfileSlot::ShowsLevel(PlayerProfileType type) {
  return type == PlayerProfileType::GENERIC || type == PlayerProfileType::HIDESEX;
}
bool PlayerProfileSlot::ShowsTier(PlayerProfileType type) {
  return type == PlayerProfileType::HIDELEVELSHOWTIER ||
         type == PlayerProfileType::HIDELEVELWITHSEXSHOWTIER;
}
bool PlayerProfileSlot::ShowsGender(PlayerProfileType type) {
  return type == PlayerProfileType::GENERIC || type == PlayerProfileType::HIDELEVEL ||
         type == PlayerProfileType::HIDELEVELSHOWTIER;
}

PlayerProfileInfo PlayerProfileSlot::UnitIcon(int32_t unitID, bool touchable) {
  return PlayerProfileInfo(
      touchable ? PlayerProfileType::USETOUCHEVENT_MONSTER : PlayerProfileType::MONSTER, 0,
      std::to_string(unitID), 0, 0);
}

void PlayerProfileSlot::InitializeSlot(PlayerProfileInfo info,
                                       std::function<void(const PlayerProfileInfo&)> onClick,
                                       bool disable) {
  m_Info = std::move(info);
  m_OnClick = std::move(onClick);
  const PlayerProfileType type = m_Info.type;
  const ProfileIds ids = ReadProfileIds(m_Info.detail);
  if (AtlasImage* icon = m_Icon.get()) {
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(ids.icon);
    const bool shown = unit != nullptr && !unit->SkeletonDataName.empty();
    if (shown) icon->SetImage(AtlasType::UIUNIT, unit->SkeletonDataName);
    icon->object().set_active(shown);
  }
  const bool monster = IsMonster(type);
  SetDecoration(m_Frame.get(), AtlasType::UIDECORATEPROFILEFRAME, ProfileSkinType::PROFILE,
                monster ? 0 : ids.frame);
  SetDecoration(m_Background.get(), AtlasType::UIDECORATEPROFILEBACKGROUND,
                ProfileSkinType::BACKGROUND, monster ? 0 : ids.background);
  if (LocalizeString* level = m_Level.get()) {
    level->SetCustomText(std::to_string(m_Info.level));
    level->object().set_active(ShowsLevel(type));
  }
  if (LocalizeString* tier = m_Tier.get()) {
    tier->SetCustomText(std::to_string(m_Info.level));
    tier->object().set_active(ShowsTier(type));
  }
  if (AtlasImage* gender = m_Gender.get()) {
    Utils::SetSexIconSprite(gender, m_Info.gender);
    gender->object().set_active(ShowsGender(type));
  }
  SetShown(m_Disable.get(), disable);
}

void PlayerProfileSlot::OnClick() {
  if (m_OnClick) m_OnClick(m_Info);
}

PlayerProfileSlot* PlayerProfileSlot::Build(engine::SceneObject& parent, const char* name,
                                            engine::ui::Vec2 pos, float size) {
  using PopupTemplates::Child;
  engine::SceneObject* root = Child(parent, name, pos, {size, size});
  auto* slot = root->add_component<PlayerProfileSlot>();
  auto image = [](engine::SceneObject& at, const char* part, engine::ui::Vec2 p,
                  engine::ui::Vec2 s) {
    engine::SceneObject* o = Child(at, part, p, s);
    o->add_component<engine::ui::Image>()->raycast_target = false;
    return o->add_component<AtlasImage>();
  };
  slot->m_Background = image(*root, "Background", {0, 0}, {size, size});
  slot->m_Icon = image(*root, "Icon", {0, 0}, {size * 0.8f, size * 0.8f});
  slot->m_Frame = image(*root, "Frame", {0, 0}, {size, size});
  slot->m_Gender = image(*root, "Gender", {size / 3, size / 3}, {size / 4, size / 4});
  slot->m_Level = PopupTemplates::Label(*root, "Level", {0, -size / 3}, {size, size / 4});
  slot->m_Tier = PopupTemplates::Label(*root, "Tier", {0, -size / 3}, {size, size / 4});
  engine::SceneObject* disable = Child(*root, "Disable", {0, 0}, {size, size});
  disable->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
  disable->set_active(false);
  slot->m_Disable = disable;
  engine::SceneObject* button = Child(*root, "Button", {0, 0}, {size, size});
  button->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  slot->m_Button = button->add_component<engine::ui::Button>();
  slot->m_Button->on_click.add(slot, &PlayerProfileSlot::OnClick);
  return slot;
}
