#pragma once
// Pictures downloaded over HTTP into textures. The download is an ordinary GET exchange of the
// client, driven in the I/O phase, so a frame never waits for it; await it in a sequence (or
// take its on_done) and read the picture of the finished exchange.
//
//   auto ex = co_await engine::request_image(client, url);
//   std::unique_ptr<engine::Texture2D> tex = engine::texture_of(*ex);  // none: failed

#include <memory>
#include <string>

#include "engine/io/http.h"
#include "engine/media/texture.h"

namespace engine {

// Starts the GET of the address (an address that is no absolute http/https one fails at once,
// as every send does).
std::shared_ptr<http::Exchange> request_image(http::Client& client, std::string url);

// The picture of a finished exchange; none while pending, for a failed one or a body that is no
// picture (logged with the address's path only).
std::unique_ptr<Texture2D> texture_of(const http::Exchange& exchange);

}  // namespace engine
