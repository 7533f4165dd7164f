/*
 * Drives a timed gauge with one sequence: Init resets the image and starts CoFill, which sets the
 * fill from elapsed time every frame, then calls back and hides the image. Hide stops the
 * sequence, so the callback is not reached.
 */
#include "screens/housing/HousingPressImage.h"

#include <utility>

#include "engine/core/world.h"

float HousingPressImage::Now() const { return object().world().time().time(); }

void HousingPressImage::SetFill(float amount) {
  if (AtlasImage* image = m_image.get()) {
    if (engine::ui::Image* drawn = image->Parent()) drawn->fill_amount = amount;
  }
}

void HousingPressImage::Init(float destTime, std::function<void()> endCallBack) {
  // A fill still running is stopped first, so its callback cannot fire for the new press.
  m_fill.stop();
  m_endCallBack = std::move(endCallBack);
  m_startTime = Now();
  m_destTime = destTime;
  if (AtlasImage* image = m_image.get()) image->SetActive(true);
  SetFill(0.0f);
  m_fill.start(*this, CoFill(), "HousingPressImage::CoFill");
}

engine::Sequence HousingPressImage::CoFill() {
  co_await engine::next_frame();
  for (;;) {
    // A gauge of no length is full at once.
    const float amount = m_destTime > 0.0f ? (Now() - m_startTime) / m_destTime : 1.0f;
    SetFill(amount);
    if (amount >= 1.0f) break;
    co_await engine::next_frame();
  }
  // The copy keeps the function alive while it runs, even if the call replaces m_endCallBack.
  const std::function<void()> callBack = m_endCallBack;
  if (callBack) callBack();
  if (AtlasImage* image = m_image.get()) image->SetActive(false);
}

void HousingPressImage::Hide() {
  m_fill.stop();
  if (AtlasImage* image = m_image.get()) image->SetActive(false);
}
