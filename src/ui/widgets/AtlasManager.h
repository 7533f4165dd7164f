#pragma once
// Loads each sprite atlas once, on the first request of its kind (built-in resources of the atlas
// folder, else the atlas bundle), keeps it for the manager's life, and applies a requested sprite
// to its picture before GetAtlasSprite returns. A kind found in neither place is not cached, so
// the next request tries again.

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/ui/graphic.h"
#include "ui/widgets/AtlasType.h"

class AtlasImage;
class AtlasSprite;

class AtlasManager : public Singleton::Component::SingletonComponent<AtlasManager> {
 public:
  static inline std::map<int32_t, engine::Ref<engine::ui::SpriteAtlas>> m_dicAtlas;

  void ImportAtlas(AtlasType type);
  // The named sprite (a copy named "(Clone)"); nullptr when the atlas or the sprite is missing.
  engine::ui::SpritePtr RequestAtlasSprite(AtlasType type, const std::string& name,
                                           bool alreadyCheck);
  void GetAtlasSprite(AtlasImage* image, AtlasType type, const std::string& name);
  void GetAtlasSprite(AtlasSprite* sprite, AtlasType type, const std::string& name);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;
};
