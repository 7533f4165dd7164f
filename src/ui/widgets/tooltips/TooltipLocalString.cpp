/*
 * Fills a block of labels with texts, then sizes each label and the block around them. Init comes
 * before Align, which measures the texts and uses the type stored by Init.
 */
#include "ui/widgets/tooltips/TooltipLocalString.h"

#include <algorithm>

#include "model/DataStorage/Option_Game.h"

// A shorter list leaves the remaining labels with their former text, and surplus texts are
// dropped.
void TooltipLocalString::Init(TooltipLocalType _type, const std::vector<std::string>& _text) {
  _tooltipType = _type;
  for (size_t i = 0; i < tooltipTextArray.size() && i < _text.size(); ++i) {
    if (LocalizeString* label = tooltipTextArray[i].get()) label->SetLocaleKey(_text[i]);
  }
}

void TooltipLocalString::Align(engine::ui::Vec2 _start_pos) {
  if (!m_Transform) return;
  float height = 0.0f;
  for (size_t i = 0; i < tooltipTextArray.size(); ++i) {
    LocalizeString* label = tooltipTextArray[i].get();
    if (!label) continue;
    label->InitLocalizeTarget();
    const float preferred =
        label->localizeTarget ? label->localizeTarget->preferred_height() : 0.0f;
    // The title of several labels keeps its own height.
    if (tooltipTextArray.size() == 1 || i > 0) {
      engine::ui::rect_of(label->object()).size_delta.y = preferred;
    }
    // The title's height counts here even though its own rect was left alone: labels of 20 and 30
    // with an extra of 8 give a block of 58.
    height += preferred;
  }
  const bool corrected =
      _tooltipType == TooltipLocalType::AcquireDesc &&
      std::ranges::find(correctionArray, DataStorage::Option_Game::LanguageType()) !=
          correctionArray.end();
  m_Transform->anchored_position = _start_pos;
  m_Transform->size_delta = {m_Transform->rect().width,
                             height + (corrected ? correctionHight : sizeHight)};
}
