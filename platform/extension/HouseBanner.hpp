#pragma once

#include "extension/AdsEvent.hpp"
#include "extension/BannerOptions.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Stage.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace ext {

// The local services' banner: the project's own picture, read from the application directory
// a while after it is asked for, and shown on top of the native display list in its box at its
// place in the window, sized with the window as the game is. It takes the touches on it.
class HouseBanner {
public:
    static constexpr const char* FILE_NAME = "HouseBanner.png";

    explicit HouseBanner(rt::Stage& stage);
    ~HouseBanner();
    HouseBanner(const HouseBanner&) = delete;
    HouseBanner& operator=(const HouseBanner&) = delete;

    // Sets the banner up anew: hides and forgets the picture, and abandons a load under way.
    void setUp(const BannerOptions& options);
    // Reads the picture `delayMs` from now and then tells `done` NONE, or why it failed.
    // Until it is set up, a load fails at once as an invalid request.
    void load(double delayMs, std::function<void(AdError)> done);
    bool isLoaded() const { return loaded_; }

    // Showing a banner that has not loaded does nothing.
    void show();
    void hide();
    bool isShown() const { return picture_->parent() != nullptr; }
    const rt::Bitmap& picture() const { return *picture_; }

private:
    void read(const std::function<void(AdError)>& done);
    void place();

    rt::Stage& stage_;
    std::optional<BannerOptions> options_;
    std::shared_ptr<rt::Bitmap> picture_ = std::make_shared<rt::Bitmap>();
    bool loaded_ = false;
    // The delayed load in progress.
    rt::Scope loading_;
    rt::Scope scope_;
};

} // namespace ext
