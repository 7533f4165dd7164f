#pragma once
// A decorated element of an event page: the page rows of the event's preset give it a picture,
// a text, an offset from its default place and text colours. The default places are remembered
// on first use, so the offsets of rows applied in turn never add up.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "tables/rows/EventTables.h"
#include "ui/widgets/LocalizeString.h"

// Puts the picture `name` of the event texture bundle on the image; the image is unchanged when
// the bundle has no such picture. Names are bundle keys, never paths.
void SetEventTexture(engine::ui::Image& image, const std::string& name);

class EventEntity : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_image;
  engine::Ref<LocalizeString> m_text;
  const TableData::TableData_Eventpage* m_eventPageData = nullptr;
  bool m_isSetupDefaultPosition = false;
  engine::Vec3 m_imageDefaultPosition{}, m_textDefaultPosition{};

  void InitEntity(const TableData::TableData_Eventpage& eventPageData);
  void SetDefault() { SetDefaultPosition(); }
  void SetDefaultPosition();
  // A non-empty key sets the picture of the event texture bundle; `imagePos` moves it from its
  // default place (TableData::GetEventPageOffset).
  void SetImage(const std::string& imageKey, const std::string& imagePos);
  void SetText(const std::string& textKey, const std::string& textPos);
  // The working colour starts white; a non-empty outline text parsed into it colours the outline,
  // a non-empty inline text parsed into it colours the text.
  void SetTextColor(const std::string& outlineColor, const std::string& inlineColor);
};
