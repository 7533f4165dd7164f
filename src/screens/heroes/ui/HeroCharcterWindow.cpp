/*
 * Fills a name plate and a skeletal character from either a hero or a unit row, then keeps the
 * character current. With an asset at hand, both Init overloads and Refresh end in the row
 * overload of InitalizeCharacter, which stores the row and draws it with the stored hero. Enabling
 * the component subscribes to the hero popup's event, and a matching change leads back through
 * Refresh.
 */
#include "screens/heroes/ui/HeroCharcterWindow.h"

#include "battle/Utils_Skeleton.h"
#include "battle/data/AnimationTool.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"

void HeroCharcterWindow::Init(Shared<SHero> hero, const SkeletonDataAsset& asset,
                              bool isStarAnimation) {
  // Stored before the character is drawn, since InitalizeCharacter hands m_HeroInfo to the
  // skeleton setup.
  m_HeroInfo = hero;
  if (HeroNameWindow* plate = m_cHeroNameWindow.get()) {
    if (isStarAnimation)
      plate->InitHeroName_StarAnimation(hero);
    else
      plate->InitHeroName(hero);
  }
  if (asset && hero) InitalizeCharacter(asset, hero->GetSkinID());
}

void HeroCharcterWindow::Init(const Unitbase* unit, const SkeletonDataAsset& asset) {
  if (HeroNameWindow* plate = m_cHeroNameWindow.get()) plate->InitHeroName(unit);
  if (asset) InitalizeCharacter(asset, unit);
}

void HeroCharcterWindow::InitalizeCharacter(const SkeletonDataAsset& asset, int32_t unitId) {
  if (!m_Character) return;
  InitalizeCharacter(asset, TableManager::Unit::Base::Find(unitId));
}

void HeroCharcterWindow::InitalizeCharacter(const SkeletonDataAsset&, const Unitbase* unit) {
  engine::anim::UiSkeleton* character = m_Character.get();
  if (!character) return;
  // Stored even when null, so a later Refresh searches the table instead of using an old row.
  m_BaseInfo = unit;
  if (!unit) return;
  Utils::SetSkeletonGraphics(character, unit, m_HeroInfo.get(), false, kIdle,
                             unit->SkeletonSkinName, true, false, true);
  AnimationTool::LinkCharacter(character, unit->ID);
}

void HeroCharcterWindow::Refresh() {
  if (!m_HeroInfo) return;
  const int32_t skin = m_HeroInfo->GetSkinID();
  // The stored row is reused while its ID equals the shown skin; otherwise the table is searched.
  const Unitbase* unit =
      m_BaseInfo && m_BaseInfo->ID == skin ? m_BaseInfo : TableManager::Unit::Base::Find(skin);
  if (!unit) return;
  const SkeletonDataAsset asset =
      GameDataManager::Instance()->GetSkeletalAnimAsset(unit->SkeletonDataName);
  if (asset) InitalizeCharacter(asset, m_HeroInfo->tableid);
}

void HeroCharcterWindow::BindEvent() {
  // Removing first keeps a repeated bind from subscribing the handler twice.
  RemoveEvent();
  HeroManagePopup::OnChangeSingleHeroEvent.add(this, &HeroCharcterWindow::HandlerChangeEvent);
}

void HeroCharcterWindow::RemoveEvent() {
  HeroManagePopup::OnChangeSingleHeroEvent.remove(this, &HeroCharcterWindow::HandlerChangeEvent);
}

void HeroCharcterWindow::HandlerChangeEvent(const SHero& hero) {
  if (m_HeroInfo && (m_HeroInfo->heroid == hero.heroid || m_HeroInfo->tableid == hero.tableid))
    Refresh();
}
