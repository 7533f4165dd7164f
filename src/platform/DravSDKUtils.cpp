/*
 * Wraps each message in a rich-text colour tag behind a fixed prefix and passes it to the engine
 * log; the function called settles both the colour and the level.
 */
#include "platform/DravSDKUtils.h"

#include <string>

#include "engine/base/log.h"

namespace DRAVSDK::DravSDKUtils {

namespace {

std::string Line(std::string_view colour, std::string_view text) {
  std::string out = "<color=";
  out.append(colour).append(">DravLOG :").append(text).append("</color>");
  return out;
}

}  // namespace

void DravLog(std::string_view text) { engine::log::info(Line("#4FFF59", text)); }
void DravWLog(std::string_view text) { engine::log::warning(Line("yellow", text)); }
void DravELog(std::string_view text) { engine::log::error(Line("#FF9D75", text)); }

}  // namespace DRAVSDK::DravSDKUtils
