#pragma once
// Skeleton data bound to the canvas skeleton graphics of portraits and lobby screens, by asset,
// by unit row or hero, or by skin id; and the event markers of an animation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "model/define/HeroRecords.h"
#include "tables/SkeletalAnimData.h"
#include "tables/rows/UnitTables.h"

namespace Utils {

// Without a graphic nothing happens. Otherwise the graphic's object is hidden; without an asset
// it stays hidden. It is shown again; with _duplicate, a graphic already showing data of the
// asset's name keeps its current animation. Otherwise the starting animation, the asset, the
// initial skin, the starting loop and the freeze flag are stored, the graphic is initialized
// (_overwrite: an existing skeleton is rebuilt) and its rectangle fitted to the skeleton.
void SetSkeletonGraphics(engine::anim::UiSkeleton* _graphics, const SkeletonDataAsset& _asset,
                         bool _duplicate, std::string_view _startingAnimName,
                         std::string_view _skinName, bool _startingloop, bool _freeze,
                         bool _overwrite);

// The row is the unit row of the hero's skin (of its unit without a skin) with a hero, else the
// given row; without a row nothing happens and none is answered. The asset is the skeleton data
// the row names. The skin is, for a hero monster row (ID 2001 to 2999) shown for a hero, the
// hero's grade in decimal; otherwise the given skin name, or the row's skeleton data name when
// none is given (empty). Answers the row used.
const TableData::TableData_Unitbase* SetSkeletonGraphics(
    engine::anim::UiSkeleton* _graphics, const TableData::TableData_Unitbase* _unitbase,
    const ZKShare::Define::SHero* _hero, bool _duplicate, std::string_view _startingAnimName,
    std::string_view _skinName, bool _startingloop, bool _freeze, bool _overwrite);

// The same for the unit row of a skin id, the skin as given or else the skeleton data name.
const TableData::TableData_Unitbase* SetSkeletonGraphics(engine::anim::UiSkeleton* _graphics,
                                                         int32_t _skinid, bool _duplicate,
                                                         std::string_view _startingAnimName,
                                                         std::string_view _skinName,
                                                         bool _startingloop, bool _freeze,
                                                         bool _overwrite);

// The time of the animation's first event of exactly that name; 0 when it has none (or for no
// animation).
float GetEventTime(const engine::anim::AnimationData* anim, std::string_view eventName);
// The names of the animation's events in order; none for no animation or one without events.
std::optional<std::vector<std::string>> GetEventNames(const engine::anim::AnimationData* anim);

}  // namespace Utils
