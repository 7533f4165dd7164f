#pragma once
// The promotional pictures of the login reply as a horizontally paged strip, one page per banner,
// with page dots and arrows; tapping a picture opens its link in the device's browser.
//
// Pictures are kept as PNG files in "<persistent data>/ImageBanner/", named by
// Helper_Link::CacheFileName (always a plain name inside the folder). Opening the popup with a
// non-empty list deletes the cached files no banner of the list names. A picture is read from its
// file, or downloaded and written as a new file (through a temporary name, so a crash never leaves
// half a file); a cached file that does not decode is deleted and the picture downloaded again. A
// failed download leaves its page without a picture, tried again at the next opening.
//
// Pages are built one by one, each once its picture has loaded; the arrows answer only once all
// are built. Closing with the daily toggle on hides the banners for the rest of the day.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/media/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/define/ContentRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/AtlasImage.h"

class ImageBannerPopup : public PopupBase {
 public:
  static constexpr const char* kPageTemplate = "UI/Slot/ImageBannerPage";
  static constexpr float kPageWidth = 900.0f;

  // One banner being shown.
  class IBTexture {
   public:
    IBTexture(std::string imageurl, std::string linkurl);
    std::string texuri;
    std::string linkuri;  // as the server sent it; opened through Helper_Link::OpenLink
    engine::ui::SpritePtr sprite;
    std::unique_ptr<engine::Texture2D> texture;

    // "<persistent data>/ImageBanner/".
    static std::filesystem::path CachePath();
    // The banner's cache file; empty when the address gives none.
    std::filesystem::path CacheFile() const;
    // Provides the sprite from the cache file or the network.
    engine::Sequence LoadTexture();
    const engine::ui::SpritePtr& GetSprite() const { return sprite; }
    const std::string& GetURL() const { return linkuri; }
    void Dispose();

   private:
    void MakeSprite(std::unique_ptr<engine::Texture2D> tex);
  };

  // Set on the template.
  std::string m_ChildObject = kPageTemplate;  // the template of one page
  engine::Ref<engine::ui::ScrollRect> m_Scroll;
  std::vector<engine::Ref<AtlasImage>> m_liBottomRing;
  engine::Ref<engine::ui::Toggle> m_DailyToggle;
  engine::Ref<engine::ui::Button> m_leftArrow;
  engine::Ref<engine::ui::Button> m_rightArrow;

  bool bIsInitialized = false;
  std::vector<std::shared_ptr<IBTexture>> liIBTexture;
  std::function<void()> onExitCallback;

  void InitializePopup(const ServiceManager::Banners& bannerlist, bool activeToggle,
                       std::function<void()> onExit);
  void OnClick_Arrow(bool bIsRight);
  void OnExit() override;
  // The page shown now (0 without pages).
  int32_t CurrentPage() const;
  void SetPage(int32_t page);

  // Deletes every file of the cache folder that no banner of the list names; no list or an empty
  // one leaves the cache as it is.
  static void PruneCache(const ServiceManager::Banners& bannerlist);
  // Registers the popup's templates and installs it as the service manager's banner popup.
  static void Register();

 protected:
  void OnLeave() override { Release(); }

 private:
  engine::Sequence CoUpdate();
  void Release();
  int32_t PageCount() const { return static_cast<int32_t>(liIBTexture.size()); }
  engine::SequenceSlot ieUpdater;
  std::vector<engine::Ref<engine::SceneObject>> m_pages;
};
