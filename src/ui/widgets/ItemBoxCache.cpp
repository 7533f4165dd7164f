/*
 * Fills the visual parts of one item slot: texts, icon, frame, background, star rows and tooltip.
 * Each operation works on element references that may be empty, so the same calls serve templates
 * that hold different parts. Frame and background setters run in two steps: pick the sprite, then
 * fit the image to the slot's rect. Calls take effect at once, except the star animation, which is
 * a sequence that runs over several frames.
 */
#include "ui/widgets/ItemBoxCache.h"

#include <algorithm>

#include "content/heroes/SignatureItemManager.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "model/DefineSpriteAtlas.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"

namespace {

using D = DefineSpriteAtlas;

// The signature item's place in the equipment frame list: its shown grade (A = 4 up to SSS = 10).
int32_t SignatureGradeIndex(int32_t level) {
  return static_cast<int32_t>(SignatureItemManager::ConvertGrade(level));
}

// Shared path for sprites named directly by atlas and name; a null image is skipped, so callers
// can pass get() unchecked.
void Bind(AtlasImage* image, AtlasType atlas, std::string_view name) {
  if (image) image->SetAtlas(atlas, std::string(name));
}

}  // namespace

void ItemBoxCache::SetLocalizeAmount(int64_t amount, engine::ui::TextAnchor anchor, int size,
                                     bool useMeasure) {
  LocalizeString* label = m_Amount.get();
  if (!label) return;
  label->SetSize(size);
  label->SetAlignment(anchor);
  // Size and alignment are already applied here, so an emptied label still carries the new style.
  // Only exactly 0 is blanked; a negative amount is written out.
  if (amount == 0 && !m_ShowTextAmountZero) {
    label->SetCustomText("");
    return;
  }
  label->SetCustomText(useMeasure ? Helper_Currency::ChangeMeasureToNumber(amount)
                                  : std::to_string(amount));
}

void ItemBoxCache::SetAdvanceAmount(int32_t n) {
  if (m_Advance) m_Advance->SetCustomText("+" + std::to_string(n));
}

void ItemBoxCache::SetTimer(int32_t hours) {
  if (m_TimerText) m_TimerText->SetLocaleKey("ui_localize_time_hours", {std::to_string(hours)});
}

// Shows the first n images and hides the rest: n = 3 on a row of five lights indices 0 to 2. A
// count of 0 or less hides the whole row, and one above the row's size lights all of it. The index
// is cast to a signed type so that a negative n compares as negative.
void ItemBoxCache::LightRow(const std::vector<engine::Ref<AtlasImage>>& row, int32_t n) {
  for (size_t i = 0; i < row.size(); ++i) Show(row[i].get(), static_cast<int64_t>(i) < n);
}

void ItemBoxCache::SetAtlasIcon(AtlasType atlas, const std::string& name) {
  AtlasImage* icon = m_Icon.get();
  if (!icon) return;
  icon->SetImage(atlas, name);
  // This only ever hides the icon. Nothing here shows it again when a later name is found, so the
  // caller switches it on with SetActiveIcon.
  if (icon->IsLastedMissing()) SetActiveIcon(false);
}

void ItemBoxCache::SetItemTypeIcon(AtlasType atlas, const std::string& name) {
  Bind(m_ItemTypeIcon.get(), atlas, name);
}

void ItemBoxCache::SetCharacter(const std::string& name) {
  Bind(m_Character.get(), AtlasType::UIUNIT, name);
}

void ItemBoxCache::SetProperty(int32_t faction) {
  Utils::SetPropertySprite(m_FactionIcon.get(), faction);
}

void ItemBoxCache::SetCurrencyIcon(ZKShare::Define::Currency currency) {
  Utils::SetCurrencySpritem(m_Icon.get(), currency, true);
}
void ItemBoxCache::SetUserExpIcon() { Utils::SetUserExpSpritem(m_Icon.get(), true); }
void ItemBoxCache::SetVipPointIcon() { Utils::SetVipPointSpritem(m_Icon.get(), true); }
void ItemBoxCache::SetResetPointIcon(ZKShare::Define::ResetPointType type) {
  Utils::SetResetPointSprite(m_Icon.get(), type, true);
}
void ItemBoxCache::SetDungeonIcon(int32_t id) { Utils::SetDungeonItemIcon(m_Icon.get(), id, true); }

// Measures the slot's own object, not the image. The size is read at the moment of the call, which
// is why the frame and background setters call it after setting their sprite.
void ItemBoxCache::Stretch(AtlasImage* image) {
  if (!image) return;
  const engine::ui::Rect r = engine::ui::rect_of(object()).rect();
  image->SetStretchSize({r.width, r.height}, 0, 0, 0, 0);
}

void ItemBoxCache::SetAtlasFrameItem(int32_t grade) {
  Utils::SetItemSlotFrameSprite(m_Frame.get(), grade);
  Stretch(m_Frame.get());
}
void ItemBoxCache::SetAtlasBackgroundItem(int32_t grade) {
  Utils::SetItemSlotBgSprite(m_Background.get(), grade);
  Stretch(m_Background.get());
}
void ItemBoxCache::SetAtlasFrameEquip(int32_t grade) {
  Utils::SetEquipSlotFrameSprite(m_Frame.get(), grade);
  Stretch(m_Frame.get());
}
void ItemBoxCache::SetAtlasBackgroundEquip(int32_t grade) {
  Utils::SetEquipSlotBgSprite(m_Background.get(), grade);
  Stretch(m_Background.get());
}
void ItemBoxCache::SetAtlasFrameHero(int32_t grade) {
  Utils::SetHeroSlotFrameSprite(m_Frame.get(), grade);
  Stretch(m_Frame.get());
}
void ItemBoxCache::SetAtlasBackgroundHero(int32_t grade) {
  Utils::SetHeroSlotBgSprite(m_Background.get(), grade);
  Stretch(m_Background.get());
}
// The lists are read at the converted index directly (one-based setters take index + 1).
void ItemBoxCache::SetAtlasFrameSignature(int32_t level) {
  // A level that converts to grade A gives index 4, so the equipment setter receives 5; SSS gives
  // 10 and passes 11.
  SetAtlasFrameEquip(SignatureGradeIndex(level) + 1);
}
void ItemBoxCache::SetAtlasBackgroundSignature(int32_t level) {
  SetAtlasBackgroundEquip(SignatureGradeIndex(level) + 1);
}
void ItemBoxCache::SetAtlasFrameArtifact() {
  Bind(m_Frame.get(), AtlasType::UIUNIT, D::ARTIFACTFRAME);
  Stretch(m_Frame.get());
}
void ItemBoxCache::SetAtlasBackgroundArtifact() {
  Bind(m_Background.get(), AtlasType::UIUNIT, D::ARTIFACTBACKGROUND);
  Stretch(m_Background.get());
}
void ItemBoxCache::SetAtlasFrameSkin(bool _isSkin) {
  Bind(m_Frame.get(), AtlasType::UISKINROOM, D::HEROSKINFRAME[_isSkin ? 1 : 0]);
  Stretch(m_Frame.get());
}
void ItemBoxCache::SetAtlasBackgroundSkin() {
  Bind(m_Background.get(), AtlasType::UISKINROOM, D::HEROSKINBACKGROUND);
  Stretch(m_Background.get());
}
void ItemBoxCache::SetAtlasDefaultFrame() {
  Bind(m_Frame.get(), AtlasType::UICOMMON, D::DEFAULTSQUAREFRAME);
  Stretch(m_Frame.get());
}
void ItemBoxCache::SetAtlasDefaultBackground(bool _another) {
  Bind(m_Background.get(), AtlasType::UICOMMON, D::DEFAULTSQUAREBACKGROUND[_another ? 1 : 0]);
  Stretch(m_Background.get());
}

void ItemBoxCache::ShowTooltip(const std::string& titleKey, const std::string& descKey,
                               std::vector<std::string> params) {
  // The data is stored on the slot as well as handed on, so it still describes the latest tooltip
  // after the call.
  m_TooltipTitleDesc = {titleKey, descKey, std::move(params),
                        engine::ui::Input::pointer_position()};
  if (OpenTooltip) {
    OpenTooltip(*this, m_TooltipTitleDesc);
  } else {
    // The list is static and shared by all slots. Dropping the oldest entry before the append
    // keeps it at 64 at most.
    if (OpenedTooltips.size() >= kKeptTooltips) OpenedTooltips.erase(OpenedTooltips.begin());
    OpenedTooltips.push_back(m_TooltipTitleDesc);
  }
}

void ItemBoxCache::PlayingGradeStarAnimation(int32_t n, float delay) {
  // A run still in progress is stopped first; otherwise two sequences would write the scales of
  // the same stars.
  m_StarSequence.stop();
  m_StarSequence = start(CoGradeStar(n, delay), "GradeStar");
}

engine::Sequence ItemBoxCache::CoGradeStar(int32_t n, float delay) {
  LightRow(m_arrGradeStar, 0);
  co_await engine::seconds(delay);
  std::vector<AtlasImage*> stars;
  // Runs parallel to stars: scales[i] is the scale that stars[i] had before it was enlarged. Both
  // are filled after the null check, so an absent star shifts neither.
  std::vector<engine::Vec3> scales;
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(m_arrGradeStar.size()); ++i) {
    AtlasImage* star = m_arrGradeStar[static_cast<size_t>(i)].get();
    if (!star) continue;
    star->object().set_active(true);
    stars.push_back(star);
    scales.push_back(star->object().transform().local_scale());
    star->object().transform().set_local_scale({2.0f, 2.0f, 2.0f});
  }
  float t = 0.0f;
  for (;;) {
    // Time counts double, so t reaches 1 after half a second of game time; the clamp makes the end
    // test exact even after a long frame.
    t = std::clamp(t + object().world().time().delta() * 2.0f, 0.0f, 1.0f);
    for (size_t i = 0; i < stars.size(); ++i) {
      engine::Transform& tr = stars[i]->object().transform();
      if (t >= 1.0f) {
        // The last step writes the recorded scale itself, so no rounding remainder is left.
        tr.set_local_scale(scales[i]);
        continue;
      }
      // Blends from the current scale, not from 2, so the steps compound and the star shrinks
      // faster than linearly. With an own scale of 1 and frames of 0.1 s, t = 0.2 gives 1.8, t =
      // 0.4 gives 1.48 and t = 0.6 gives about 1.19.
      const engine::Vec3 cur = tr.local_scale();
      tr.set_local_scale(cur + (scales[i] - cur) * t);
    }
    if (t >= 1.0f) co_return;
    co_await engine::next_frame();
  }
}
