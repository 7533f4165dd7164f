#pragma once
// One row of the server region popup: the region's label on a background that marks the stored
// region. A tap asks whether to move to that region; yes stores it (the game server's address
// switches with it) and restarts the game, also when it is the region already stored.

#include <string>

#include "engine/core/component.h"
#include "model/ServerRegion.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class RegionSelectEntity : public engine::Component {
 public:
  // The backgrounds of the default atlas: another region, the stored one.
  static constexpr const char* kBackImage = "Square1";
  static constexpr const char* kBackImageStored = "Square2";

  engine::Ref<LocalizeString> m_ServerName;
  engine::Ref<AtlasImage> m_BackImage;
  std::string url;  // the region's game-server address
  ServerRegion eRegion = ServerRegion::ASIA1;

  void InitializeEntity(std::string nameKey, ServerRegion region);
  void OnClick_Button();
};
