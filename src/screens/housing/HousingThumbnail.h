#pragma once
// The small picture of a saved house layout, kept by the game server as the save's "thumb" text:
// Base64 of a JPEG file of DefineHousing::CAPTURE_SIZE pixels square. It is taken from a screen
// square twice that size around the screen's centre, box-filtered down, encoded at quality 50;
// a text of kMaxTextLength characters or more is not sent.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "content/housing/DefineHousing.h"
#include "engine/media/texture.h"
#include "engine/ui/canvas.h"

namespace HousingThumbnail {

inline constexpr int kPictureSize = DefineHousing::CAPTURE_SIZE;
inline constexpr int kCaptureSize = 2 * kPictureSize;
inline constexpr int kQuality = 50;
inline constexpr size_t kMaxTextLength = 30000;
// The largest picture read, each way: a few times the screen square the client captures. A
// larger one is no picture this client wrote and is refused before it is decoded.
inline constexpr int kMaxReadSide = 4 * kCaptureSize;

// The screen square of the capture (origin bottom left), centred on a screen of that size.
engine::ui::Rect CaptureArea(int screenWidth, int screenHeight);
// The captured square as the thumb text; empty when the picture cannot be encoded.
std::string Encode(const engine::Texture2D& capture);
// Whether the text may be sent: shorter than kMaxTextLength characters.
inline bool Fits(std::string_view text) { return text.size() < kMaxTextLength; }
// The thumb text's picture as a kPictureSize-square texture (a picture of another size is
// box-filtered to it); none for an empty text, text that is no Base64, bytes that are no JPEG or
// a picture wider or taller than kMaxReadSide.
std::unique_ptr<engine::Texture2D> Read(std::string_view thumb);

}  // namespace HousingThumbnail
