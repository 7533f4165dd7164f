#pragma once
// A block of text labels inside a tooltip panel (a title and its lines): filled from a list of
// texts, each label resized to its text's height but the title, and the block given the sum of
// those heights plus an extra height, a corrected one for acquisition texts in the languages
// whose lines run taller.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "model/LocaleLanguageType.h"
#include "ui/widgets/LocalizeString.h"

#define ZK_ENUM_TooltipLocalType(X) \
  X(Nomal, 0)                       \
  X(Grade, 1) X(Cooltime, 2) X(Affect1, 3) X(Affect2, 4) X(AcquireDesc, 5) X(AwakeSkillUpgrade, 6)
ENGINE_ENUM(TooltipLocalType, int32_t, ZK_ENUM_TooltipLocalType)

class TooltipLocalString : public engine::Component {
 public:
  std::vector<engine::Ref<LocalizeString>> tooltipTextArray;
  float sizeHight = 0.0f;
  float correctionHight = 0.0f;
  std::vector<LocaleLanguageType> correctionArray;

  // Text i goes into label i, for every label that exists and has a text.
  void Init(TooltipLocalType _type, const std::vector<std::string>& _text);
  // Places the block at _start_pos with its width and the heights of its labels plus the extra.
  void Align(engine::ui::Vec2 _start_pos);
  bool IsTextArray() const { return !tooltipTextArray.empty(); }
  TooltipLocalType Type() const { return _tooltipType; }

 protected:
  void on_create() override { m_Transform = &engine::ui::rect_of(object()); }

 private:
  TooltipLocalType _tooltipType = TooltipLocalType::Nomal;
  engine::Ref<engine::ui::RectTransform> m_Transform;
};
