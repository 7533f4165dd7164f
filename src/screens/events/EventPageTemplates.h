#pragma once
// The frame the built-in page templates share: a dimmed frame with the banner picture, the
// banner title and text, the remaining time, and the close and help controls of the page.

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "screens/events/EventPopupBase.h"
#include "ui/popups/PopupTemplates.h"

namespace EventPageTemplates {

template <class P>
P* BuildFrame(engine::SceneObject& root) {
  auto* page = root.add_component<P>();
  // Inside the 1080 x 1920 screen; the help and close controls at the top corners.
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, page, {1040, 1000});
  page->m_bannerImage = PopupTemplates::Child(*frame, "Banner", {0, 380}, {1040, 240})
                            ->template add_component<engine::ui::Image>();
  page->m_bannerTitleText = PopupTemplates::Label(*frame, "Title", {0, 430}, {460, 60});
  page->m_bannerInfoText = PopupTemplates::Label(*frame, "Info", {0, 370}, {460, 50});
  page->m_leftTimeText = PopupTemplates::Label(*frame, "Time", {0, 310}, {460, 40});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 430}, static_cast<EventPopupBase*>(page),
                                  &EventPopupBase::OnExit);
  PopupTemplates::ButtonWithLabel(*frame, "Help", {-380, 430}, static_cast<EventPopupBase*>(page),
                                  &EventPopupBase::OnClickHelp);
  return page;
}

}  // namespace EventPageTemplates
