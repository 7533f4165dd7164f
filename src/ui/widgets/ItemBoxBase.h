#pragma once
// The one square slot for anything that can be owned, spent or rewarded: a currency, an item, a
// hero, an equipment, a signature item, an artifact, a skin, a profile frame, a furniture, user
// experience, VIP points, reset points or a dungeon item. Screens fill it through one QuickInit
// routine per kind, most often straight from a reward (QuickInitReward); each routine first
// resets the slot (SetActiveClear), so a reused list row shows only the new thing. The visual
// parts live in ItemBoxCache, found on the slot's object when it is created.
//
// A click runs the slot's OnClick; the routines of currencies, points, dungeon items and frames
// then open a tooltip as a second listener. The random equipment slot replaces the listeners
// with its grade tooltip instead, so its OnClick does not run.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "model/ItemType.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemBoxCache.h"

class ItemBoxBase : public engine::Component {
 public:
  // Amounts of every routine: anchored lower right at this size, shortened (STAR never).
  static constexpr int kAmountSize = 24;

  engine::Ref<ItemBoxCache> m_ItemRewardCache;
  std::vector<engine::tween::Tween> m_Sequence;  // the zoom's two halves
  ItemType m_eItemType = ItemType::None;

  // The slot's own reaction to a click.
  virtual void OnClick() = 0;

  // ---- Filling routines ----
  // Any wealth outside the twelve kinds leaves the slot as it was.
  void QuickInitReward(const Rewards& reward);
  void QuickInitCurrency(ZKShare::Define::Currency currency);  // the amount held
  void QuickInitCurrency(ZKShare::Define::Currency currency, int64_t amount);
  void QuickInitItem(const TableData::TableData_Item* row);  // the count owned
  void QuickInitItem(const TableData::TableData_Item* row, int64_t amount);
  // A grade below 1 takes the row's INITGrade.
  void QuickInitHero(const TableData::TableData_Unitbase* row, int32_t grade);
  // A SIGNATURE piece goes to QuickInitSignature; the highlight shows when the bonus faction is
  // the faction given.
  void QuickInitEquipment(const TableData::TableData_Equipment* row,
                          const ZKShare::Define::SEquip& equip, int64_t amount, int32_t faction);
  void QuickInitSignature(const TableData::TableData_Equipment* row,
                          const ZKShare::Define::SEquip& equip);
  void QuickInitArtifact(const TableData::TableData_Equipment* row,
                         const ZKShare::Define::SArtifact& artifact);
  void QuickInitUserExp(int64_t amount);
  void QuickInitVipPoint(int64_t amount);
  void QuickInitResetPoint(ZKShare::Define::ResetPointType type, int64_t amount);
  void QuickInitSkin(const TableData::TableData_Skinbasic* row, const ZKShare::Define::SSkin& skin);
  void QuickInitDungeonItem(int32_t id, int64_t amount);
  // A frame with `expire` days above 0 names them in its tooltip title.
  void QuickInitFrameDecorate(const TableData::TableData_Profileskin* data, int32_t expire);
  void QuickInitFurniture(const TableData::TableData_Furniture* data, int64_t amount, int32_t lv);
  // A placed object: its row by table id, amount 1, its level.
  void QuickInitFurniture(const ZKShare::Define::SHousingObj& obj);
  void QuickInitEquipmentGradeIcon(int32_t grade);

  // ---- Setters (forwarded to the cache) ----
  void SetActiveClear();
  void SetActiveCharacter(bool on) { Call(&ItemBoxCache::SetActiveCharacter, on); }
  void SetActiveIcon(bool on) { Call(&ItemBoxCache::SetActiveIcon, on); }
  void SetActiveGlow(bool on) { Call(&ItemBoxCache::SetActiveGlow, on); }
  void SetActiveFrame(bool on) { Call(&ItemBoxCache::SetActiveFrame, on); }
  void SetActiveProperty(bool on) { Call(&ItemBoxCache::SetActiveProperty, on); }
  void SetActivePropertyEffect(bool on) { Call(&ItemBoxCache::SetActivePropertyEffect, on); }
  void SetActiveGrade(bool on) { Call(&ItemBoxCache::SetActiveGrade, on); }
  void SetActiveHeroGrade(bool on) { Call(&ItemBoxCache::SetActiveHeroGrade, on); }
  void SetActiveAdvance(bool on) { Call(&ItemBoxCache::SetActiveAdvance, on); }
  void SetActiveDeco(bool on) { Call(&ItemBoxCache::SetActiveDeco, on); }
  void SetActiveTimer(bool on) { Call(&ItemBoxCache::SetActiveTimer, on); }
  void SetActiveItemTypeIcon(bool on) { Call(&ItemBoxCache::SetActiveItemTypeIcon, on); }
  void SetOriginalEpicIcon(bool on) { Call(&ItemBoxCache::SetOriginalEpicIcon, on); }
  void SetCheckIcon(bool on) { Call(&ItemBoxCache::SetCheckIcon, on); }
  void SetAlpha(float alpha) { Call(&ItemBoxCache::SetAlpha, alpha); }
  engine::ui::CanvasGroup* GetCanvasGroup() {
    ItemBoxCache* c = Cache();
    return c ? c->m_CanvasGroup.get() : nullptr;
  }
  void SetAmount(int64_t amount, engine::ui::TextAnchor anchor = engine::ui::TextAnchor::LowerRight,
                 int size = kAmountSize, bool useMeasure = true);
  void SetGradeAmount(int32_t n) { Call(&ItemBoxCache::SetGradeAmount, n); }
  void SetHeroGradeAmount(int32_t n) { Call(&ItemBoxCache::SetHeroGradeAmount, n); }
  void SetAdvanceAmount(int32_t n) { Call(&ItemBoxCache::SetAdvanceAmount, n); }
  void SetTimer(int32_t hours) { Call(&ItemBoxCache::SetTimer, hours); }
  void SetProperty(int32_t faction) { Call(&ItemBoxCache::SetProperty, faction); }
  void SetIconSprite(AtlasType atlas, const std::string& name) {
    Call(&ItemBoxCache::SetAtlasIcon, atlas, name);
  }
  void SetItemTypeIcon(AtlasType atlas, const std::string& name) {
    Call(&ItemBoxCache::SetItemTypeIcon, atlas, name);
  }
  void SetCurrencyIcon(ZKShare::Define::Currency c) { Call(&ItemBoxCache::SetCurrencyIcon, c); }
  void SetUserExpIcon() { Call(&ItemBoxCache::SetUserExpIcon); }
  void SetVipPointIcon() { Call(&ItemBoxCache::SetVipPointIcon); }
  void SetResetPointIcon(ZKShare::Define::ResetPointType t) {
    Call(&ItemBoxCache::SetResetPointIcon, t);
  }
  void SetDungeonIcon(int32_t id) { Call(&ItemBoxCache::SetDungeonIcon, id); }
  void SetCharacter(const std::string& name) { Call(&ItemBoxCache::SetCharacter, name); }
  void SetFrameItem(int32_t grade) { Call(&ItemBoxCache::SetAtlasFrameItem, grade); }
  void SetBackgroundItem(int32_t grade) { Call(&ItemBoxCache::SetAtlasBackgroundItem, grade); }
  void SetFrameEquip(int32_t grade) { Call(&ItemBoxCache::SetAtlasFrameEquip, grade); }
  void SetBackgroundEquip(int32_t grade) { Call(&ItemBoxCache::SetAtlasBackgroundEquip, grade); }
  void SetFrameHero(int32_t grade) { Call(&ItemBoxCache::SetAtlasFrameHero, grade); }
  void SetBackgroundHero(int32_t grade) { Call(&ItemBoxCache::SetAtlasBackgroundHero, grade); }
  void SetFrameSignature(int32_t lv) { Call(&ItemBoxCache::SetAtlasFrameSignature, lv); }
  void SetBackgroundSignature(int32_t lv) { Call(&ItemBoxCache::SetAtlasBackgroundSignature, lv); }
  void SetFrameArtifact() { Call(&ItemBoxCache::SetAtlasFrameArtifact); }
  void SetBackgroundArtifact() { Call(&ItemBoxCache::SetAtlasBackgroundArtifact); }
  void SetFrameSkin(bool _isSkin) { Call(&ItemBoxCache::SetAtlasFrameSkin, _isSkin); }
  void SetBackgroundSkin() { Call(&ItemBoxCache::SetAtlasBackgroundSkin); }
  void SetDefaultFrame() { Call(&ItemBoxCache::SetAtlasDefaultFrame); }
  void SetDefaultBackground(bool _another) {
    Call(&ItemBoxCache::SetAtlasDefaultBackground, _another);
  }
  // EQUIP only: the generic equipment icon, shown.
  void SetIconRandom(ZKShare::Define::Wealth wealth);

  template <class F>
  void SetButtonEvent(F&& action) {
    if (ItemBoxCache* c = Cache()) c->SetButtonEvent(std::forward<F>(action));
  }
  template <class F>
  void AddButtonEvent(F&& action) {
    if (ItemBoxCache* c = Cache()) c->AddButtonEvent(std::forward<F>(action));
  }
  void ClearButtonEvent() { Call(&ItemBoxCache::ClearButtonEvent); }
  void SetEnableBackgroundButton(bool on) { Call(&ItemBoxCache::SetEnableBackgroundButton, on); }

  void ShowTooltip(const std::string& titleKey, const std::string& descKey);
  void PlayingGradeStarAnimation(int32_t n, float delay) {
    Call(&ItemBoxCache::PlayingGradeStarAnimation, n, delay);
  }
  // Scales the cache to _fZoomScale and back in _fSpeed seconds while the alpha rises from 0.
  void PlayingZoomAnimation(float _fSpeed, float _fZoomScale);

  // The companion component, looked up on the object and its children when not yet found.
  ItemBoxCache* Cache();

  // The kind an item row's Type names; None for no kind or no row.
  static ItemType ParseItemType(const TableData::TableData_Item* row);

  // The letter of an equipment grade 1..11 ("D" to "SSS"); empty outside.
  static std::string EquipGradeLetter(int32_t grade);

 protected:
  void on_create() override { Cache(); }
  void on_destroy() override { KillZoom(); }

 private:
  template <class M, class... A>
  void Call(M method, A&&... args) {
    if (ItemBoxCache* c = Cache()) (c->*method)(std::forward<A>(args)...);
  }
  // A listener after OnClick that opens the tooltip of these texts.
  void AddTooltip(std::string title, std::string desc, std::vector<std::string> params = {});
  void KillZoom();
  engine::Sequence CoZoomAlpha(float duration);
};
