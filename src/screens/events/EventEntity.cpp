/*
 * Applies the rows of an event's page table to a picture and a text placed in the page. InitEntity
 * first returns both elements to their remembered places and only then lets SetImage and SetText
 * add the row's offset, because the move is relative to the current position. The entity keeps a
 * plain pointer to the row, which must outlive it.
 */
#include "screens/events/EventEntity.h"

#include <utility>

#include "core/ResourceManager.h"
#include "engine/base/color.h"
#include "engine/core/scene_object.h"

namespace {

void EventEntityMove(engine::SceneObject& obj, const std::string& pos) {
  const std::optional<engine::Vec3> offset = TableData::GetEventPageOffset(pos);
  if (!offset) return;
  engine::Transform& t = obj.transform();
  t.set_local_position(t.local_position() + *offset);
}

}  // namespace

void SetEventTexture(engine::ui::Image& image, const std::string& name) {
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
          AssetBundleType::Texture_Event, name, {"png"});
  if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
    if (engine::ui::SpritePtr sprite = atlas->get_sprite(name)) image.sprite = std::move(sprite);
  }
}

void EventEntity::InitEntity(const TableData::TableData_Eventpage& eventPageData) {
  m_eventPageData = &eventPageData;
  SetDefaultPosition();
  SetImage(eventPageData.EventPageImage, eventPageData.EventPageFormPos);
  SetText(eventPageData.EventPageText, eventPageData.EventPageFormPos);
  SetTextColor(eventPageData.TextOutlineColor, eventPageData.TextInlineColor);
}

void EventEntity::SetDefaultPosition() {
  engine::ui::Image* image = m_image.get();
  LocalizeString* text = m_text.get();
  // Captured a single time, before any offset is applied. With an offset of 20, a second row with
  // the same offset lands at 20 again, where a fresh capture would give 40.
  if (!m_isSetupDefaultPosition) {
    if (image) m_imageDefaultPosition = image->object().transform().local_position();
    if (text) m_textDefaultPosition = text->object().transform().local_position();
    m_isSetupDefaultPosition = true;
  }
  if (image) image->object().transform().set_local_position(m_imageDefaultPosition);
  if (text) text->object().transform().set_local_position(m_textDefaultPosition);
}

void EventEntity::SetImage(const std::string& imageKey, const std::string& imagePos) {
  engine::ui::Image* image = m_image.get();
  if (!image) return;
  if (!imageKey.empty()) SetEventTexture(*image, imageKey);
  EventEntityMove(image->object(), imagePos);
}

void EventEntity::SetText(const std::string& textKey, const std::string& textPos) {
  LocalizeString* text = m_text.get();
  if (!text) return;
  if (!textKey.empty()) text->SetLocaleKey(textKey);
  EventEntityMove(text->object(), textPos);
}

void EventEntity::SetTextColor(const std::string& outlineColor, const std::string& inlineColor) {
  LocalizeString* text = m_text.get();
  if (!text) return;
  // One colour serves both steps. After a red outline, an inline text that is not empty but does
  // not parse colours the text red too; with no outline it would be white. An empty text leaves
  // that part's colour untouched.
  engine::Color color{1, 1, 1, 1};
  if (!outlineColor.empty()) {
    if (auto parsed = engine::parse_html_color(outlineColor)) color = *parsed;
    text->SetOutlineColor(color);
  }
  if (!inlineColor.empty()) {
    if (auto parsed = engine::parse_html_color(inlineColor)) color = *parsed;
    text->SetColor(color);
  }
}
