/*
 * Draws a player or unit icon from a record and keeps it in step with the account. InitializeSlot
 * stores the record, switches the marks its type allows, then hands the decoration ids to three
 * setters that look up table rows and choose pictures; greying comes last. SetDetail reuses the
 * same setters for a new choice. The account's change event leads back into InitializeSlot, but
 * only for an icon whose record matched the account when it was set.
 */
#include "ui/widgets/PlayerProfileSlot.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/AccountProfile.h"
#include "model/ProfileSkinType.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

namespace {

bool IsMonster(PlayerProfileType type) {
  return type == PlayerProfileType::MONSTER || type == PlayerProfileType::USETOUCHEVENT_MONSTER;
}
// Compares the enum's numbers, so the order of its values matters: a kind added after
// USETOUCHEVENT_MONSTER shows level and gender without any change here.
bool IsPastMonsters(PlayerProfileType type) {
  return static_cast<int32_t>(type) >
         static_cast<int32_t>(PlayerProfileType::USETOUCHEVENT_MONSTER);
}

void SetShown(engine::SceneObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// The decoration row's picture on the image, or the fallback without a row; the row, if any.
const TableData::TableData_Profileskin* SetDecoration(AtlasImage* image, AtlasType atlas,
                                                      ProfileSkinType type, int32_t index,
                                                      const char* fallback) {
  // Looked up and returned even when the image is missing, so SetFrame can still learn whether the
  // frame shines.
  const TableData::TableData_Profileskin* row = TableManager::Profile::Find(type, index);
  if (image != nullptr) image->SetImage(atlas, row != nullptr ? row->ProfileSkinImage : fallback);
  return row;
}

}  // namespace

PlayerProfileSlot::ProfileIds PlayerProfileSlot::ReadProfileIds(const std::string& detail) {
  const ProfileSlotDetail ids(detail);
  return {ids.tableid, ids.frameid, ids.backgroundid};
}

bool PlayerProfileSlot::ShowsLevel(PlayerProfileType type) {
  return type == PlayerProfileType::NONE || type == PlayerProfileType::GENERIC ||
         type == PlayerProfileType::HIDESEX || IsPastMonsters(type);
}
bool PlayerProfileSlot::ShowsTier(PlayerProfileType type) {
  return type == PlayerProfileType::HIDELEVELSHOWTIER ||
         type == PlayerProfileType::HIDELEVELWITHSEXSHOWTIER;
}
bool PlayerProfileSlot::ShowsGender(PlayerProfileType type) {
  return type == PlayerProfileType::NONE || type == PlayerProfileType::GENERIC ||
         type == PlayerProfileType::HIDELEVEL || type == PlayerProfileType::HIDELEVELSHOWTIER ||
         IsPastMonsters(type);
}

PlayerProfileInfo PlayerProfileSlot::UnitIcon(int32_t unitID, bool touchable) {
  return PlayerProfileInfo(unitID, touchable);
}

void PlayerProfileSlot::InitializeSlot(PlayerProfileInfo info,
                                       std::function<void(const PlayerProfileInfo&)> onClick,
                                       bool disable) {
  m_Info = std::move(info);
  m_OnClick = std::move(onClick);
  const AccountManager& account = *AccountManager::Instance();
  // Settled now and stored, because once the account has changed, the record shown is the old one
  // and the comparison would fail. All four tests must hold: for a local player at level 30, a
  // record with the same decorations but level 29 does not follow.
  m_FollowsAccount = !IsMonster(m_Info.type) && m_Info.playerid == account.PlayerID() &&
                     m_Info.detail == AccountProfile::GetAccountDetail() &&
                     m_Info.level == account.Level();
  const PlayerProfileType type = m_Info.type;
  SetShown(m_LevelParent.get(), ShowsLevel(type));
  SetShown(m_Gender ? &m_Gender->object() : nullptr, ShowsGender(type));
  SetShown(m_Tier ? &m_Tier->object() : nullptr, ShowsTier(type));
  if (LocalizeString* level = m_Level.get()) level->SetCustomText(std::to_string(m_Info.level));
  SetPortrait(m_Info.detail.tableid);
  SetFrame(m_Info.detail.frameid);
  SetBackground(m_Info.detail.backgroundid);
  if (AtlasImage* gender = m_Gender.get()) Utils::SetSexIconSprite(gender, m_Info.gender);
  if (AtlasImage* tier = m_Tier.get()) Utils::SetTierIcon(tier, m_Info.level, false);
  // Last, since the colour goes to the pictures shown at this moment: marks and portrait must
  // already be switched on or off.
  SetDisable(disable);
}

void PlayerProfileSlot::DefaultUser() {
  SetShown(m_Icon ? &m_Icon->object() : nullptr, false);
  SetShown(m_LevelParent.get(), false);
  SetShown(m_Gender ? &m_Gender->object() : nullptr, false);
  SetShown(m_Tier ? &m_Tier->object() : nullptr, false);
  // Without this, setting the same hero again would end at SetPortrait's early return and the
  // portrait would stay hidden.
  m_UnitbaseID = 0;
  SetDisable(false);
}

void PlayerProfileSlot::SetDisable(bool disable) {
  m_Enabled = !disable;
  const engine::Color colour =
      disable ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  for (AtlasImage* image : object().components_in_children<AtlasImage>(false))
    image->SetColor(colour);
  RefreshShine();
}

void PlayerProfileSlot::SetDetail(const ProfileSlotDetail& detail) {
  m_Info.detail = detail;
  // Otherwise the next account change would replace the choice with the account's own decorations.
  m_FollowsAccount = false;
  SetFrame(detail.frameid);
  SetBackground(detail.backgroundid);
  SetPortrait(detail.tableid);
}

engine::ui::RectTransform* PlayerProfileSlot::GetRectTransform() {
  if (m_RectTransform == nullptr) m_RectTransform = &engine::ui::rect_of(object());
  return m_RectTransform;
}

void PlayerProfileSlot::SetPortrait(int32_t tableid) {
  if (tableid == m_UnitbaseID) return;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(tableid);
  // An id without a row is remembered as 0, not as itself: after a failed 500 the stored id is 0,
  // so a second 500 is looked up again.
  m_UnitbaseID = unit != nullptr ? unit->ID : 0;
  AtlasImage* icon = m_Icon.get();
  if (icon == nullptr) return;
  bool shown = false;
  if (unit != nullptr) {
    icon->SetImage(AtlasType::UIUNIT, unit->SkeletonDataName);
    // Reports on the SetImage just above, so it must be read after it.
    shown = !icon->IsLastedMissing();
  }
  icon->object().set_active(shown);
}

void PlayerProfileSlot::SetFrame(int32_t frameid) {
  const TableData::TableData_Profileskin* row =
      SetDecoration(m_Frame.get(), AtlasType::UIDECORATEPROFILEFRAME, ProfileSkinType::PROFILE,
                    frameid, "Profile_Frame_0");
  m_EnableUIShiny = row != nullptr && row->ProfileEffectName == "shiny";
  RefreshShine();
}

void PlayerProfileSlot::SetBackground(int32_t backgroundid) {
  SetDecoration(m_Background.get(), AtlasType::UIDECORATEPROFILEBACKGROUND,
                ProfileSkinType::BACKGROUND, backgroundid, "Profile_Background_0");
}

// SetFrame and SetDisable each call this after changing their own flag, so the shine comes out
// right whichever runs last.
void PlayerProfileSlot::RefreshShine() { SetShown(m_UIShiny.get(), m_EnableUIShiny && m_Enabled); }

void PlayerProfileSlot::OnClick() {
  // USETOUCHEVENT_MONSTER icons pass this test and do report the tap.
  if (m_Info.type == PlayerProfileType::MONSTER) return;
  if (m_OnClick) m_OnClick(m_Info);
}

void PlayerProfileSlot::OnChangeUserInfo() {
  if (!m_FollowsAccount) return;
  // The type is carried over so the same marks stay, and m_OnClick is passed as a copy, made
  // before InitializeSlot moves its argument into that member.
  InitializeSlot(AccountProfile::LocalPlayer(m_Info.type), m_OnClick, false);
}

void PlayerProfileSlot::on_enable() {
  // Removing first keeps a single registration even if enabling runs twice.
  AccountManager::OnChangeUserInfo.remove(this, &PlayerProfileSlot::OnChangeUserInfo);
  AccountManager::OnChangeUserInfo.add(this, &PlayerProfileSlot::OnChangeUserInfo);
}

void PlayerProfileSlot::on_disable() {
  AccountManager::OnChangeUserInfo.remove(this, &PlayerProfileSlot::OnChangeUserInfo);
}

void PlayerProfileSlot::on_destroy() { m_OnClick = nullptr; }

PlayerProfileSlot* PlayerProfileSlot::Build(engine::SceneObject& parent, const char* name,
                                            engine::ui::Vec2 pos, float size) {
  using PopupTemplates::Child;
  engine::SceneObject* root = Child(parent, name, pos, {size, size});
  auto* slot = root->add_component<PlayerProfileSlot>();
  auto image = [](engine::SceneObject& at, const char* part, engine::ui::Vec2 p,
                  engine::ui::Vec2 s) {
    engine::SceneObject* o = Child(at, part, p, s);
    // The pictures take no touch, which leaves the tap to the button covering the whole icon.
    o->add_component<engine::ui::Image>()->raycast_target = false;
    return o->add_component<AtlasImage>();
  };
  slot->m_Background = image(*root, "Background", {0, 0}, {size, size});
  slot->m_Icon = image(*root, "Icon", {0, 0}, {size * 0.8f, size * 0.8f});
  slot->m_Frame = image(*root, "Frame", {0, 0}, {size, size});
  engine::SceneObject* shiny = Child(*root, "Shiny", {0, 0}, {size, size});
  shiny->add_component<engine::ui::Image>()->raycast_target = false;
  shiny->set_active(false);
  slot->m_UIShiny = shiny;
  // The marks scale with the icon: at size 120 the gender mark is 30 wide and centred 40 from the
  // middle, so it ends at 55, inside the edge at 60.
  slot->m_Gender = image(*root, "Gender", {size / 3, size / 3}, {size / 4, size / 4});
  slot->m_Tier = image(*root, "Tier", {-size / 3, size / 3}, {size / 4, size / 4});
  engine::SceneObject* levelParent = Child(*root, "LevelParent", {0, -size / 3}, {size, size / 4});
  slot->m_LevelParent = levelParent;
  slot->m_Level = PopupTemplates::Label(*levelParent, "Level", {0, 0}, {size, size / 4});
  engine::SceneObject* button = Child(*root, "Button", {0, 0}, {size, size});
  // Invisible but still the button's touch target. It has no AtlasImage, so SetDisable, which sets
  // an alpha of 1, passes it by and it stays clear.
  button->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  slot->m_Button = button->add_component<engine::ui::Button>();
  slot->m_Button->on_click.add(slot, &PlayerProfileSlot::OnClick);
  return slot;
}
