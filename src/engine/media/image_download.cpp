/*
 * Hands a GET to the HTTP client and decodes the body of a finished, successful exchange into a
 * new texture.
 */
#include "engine/media/image_download.h"

#include "engine/base/log.h"

namespace engine {

std::shared_ptr<http::Exchange> request_image(http::Client& client, std::string url) {
  return client.send(http::Request(http::Method::Get, std::move(url)));
}

std::unique_ptr<Texture2D> texture_of(const http::Exchange& exchange) {
  // A pending or failed exchange gives none without a warning here; only an undecodable body is
  // logged.
  if (!exchange.done() || !exchange.ok()) return nullptr;
  auto texture = std::make_unique<Texture2D>(0, 0, false);
  if (!texture->load_image(exchange.body_bytes())) {
    log::warning("image download: no picture in the answer of " + exchange.path());
    return nullptr;
  }
  texture->apply();
  return texture;
}

}  // namespace engine
