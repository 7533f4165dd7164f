/*
 * Puts skeleton data on a canvas graphic and reads event markers from animations. The overloads
 * taking a unit row, hero or skin id first settle the row, then its asset and skin name, and pass
 * everything to the asset overload, which alone touches the graphic.
 */
#include "battle/Utils_Skeleton.h"

#include <string>

#include "battle/Utils_Unit.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"

namespace Utils {

namespace {

SkeletonDataAsset AssetOf(const TableData::TableData_Unitbase& row) {
  return GameDataManager::Instance()->GetSkeletalAnimAsset(row.SkeletonDataName);
}

std::string SkinOr(std::string_view given, const TableData::TableData_Unitbase& row) {
  return given.empty() ? row.SkeletonDataName : std::string(given);
}

}  // namespace

void SetSkeletonGraphics(engine::anim::UiSkeleton* _graphics, const SkeletonDataAsset& _asset,
                         bool _duplicate, std::string_view _startingAnimName,
                         std::string_view _skinName, bool _startingloop, bool _freeze,
                         bool _overwrite) {
  if (!_graphics) return;
  // Hiding comes before the asset check, so a missing asset leaves no earlier picture on screen.
  _graphics->object().set_active(false);
  const engine::anim::SkeletonDataAsset* asset = _asset.get();
  if (!asset) return;
  _graphics->object().set_active(true);
  // Only the data name is compared: on a match, a different skin, loop or freeze flag is not
  // applied either.
  if (_duplicate && _graphics->data && _graphics->data_name() == asset->name()) return;
  _graphics->starting_animation = std::string(_startingAnimName);
  _graphics->set_data_asset(asset);
  _graphics->initial_skin = std::string(_skinName);
  _graphics->starting_loop = _startingloop;
  _graphics->freeze = _freeze;
  // The starting values and the asset are set before this call, and the rectangle is fitted after
  // it, once there is a skeleton to measure.
  _graphics->initialize(_overwrite);
  _graphics->match_rect_to_bounds();
}

const TableData::TableData_Unitbase* SetSkeletonGraphics(
    engine::anim::UiSkeleton* _graphics, const TableData::TableData_Unitbase* _unitbase,
    const ZKShare::Define::SHero* _hero, bool _duplicate, std::string_view _startingAnimName,
    std::string_view _skinName, bool _startingloop, bool _freeze, bool _overwrite) {
  // A hero whose skin has no row does not fall back to _unitbase; the graphic is then left as it
  // was, not hidden.
  const TableData::TableData_Unitbase* row =
      _hero ? TableManager::Unit::Base::Find(_hero->GetSkinID()) : _unitbase;
  if (!row) return nullptr;
  // For a hero of grade 4 on row 2005 the skin is "4", whatever _skinName says.
  const std::string skin =
      _hero && IsHeroMonster(row->ID) ? std::to_string(_hero->grade) : SkinOr(_skinName, *row);
  SetSkeletonGraphics(_graphics, AssetOf(*row), _duplicate, _startingAnimName, skin, _startingloop,
                      _freeze, _overwrite);
  // The row is returned even when the graphic or the asset was missing, so it does not prove that
  // something is shown.
  return row;
}

const TableData::TableData_Unitbase* SetSkeletonGraphics(engine::anim::UiSkeleton* _graphics,
                                                         int32_t _skinid, bool _duplicate,
                                                         std::string_view _startingAnimName,
                                                         std::string_view _skinName,
                                                         bool _startingloop, bool _freeze,
                                                         bool _overwrite) {
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(_skinid);
  if (!row) return nullptr;
  // No hero is known here, so a hero monster row gets no grade skin.
  SetSkeletonGraphics(_graphics, AssetOf(*row), _duplicate, _startingAnimName,
                      SkinOr(_skinName, *row), _startingloop, _freeze, _overwrite);
  return row;
}

float GetEventTime(const engine::anim::AnimationData* anim, std::string_view eventName) {
  if (!anim) return 0.0f;
  for (const engine::anim::EventData& e : anim->events) {
    if (e.name == eventName) return e.time;
  }
  // An event at time 0 gives the same answer as no event.
  return 0.0f;
}

// A returned list is never empty, and repeated names stay repeated.
std::optional<std::vector<std::string>> GetEventNames(const engine::anim::AnimationData* anim) {
  if (!anim || anim->events.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const engine::anim::EventData& e : anim->events) names.push_back(e.name);
  return names;
}

}  // namespace Utils
