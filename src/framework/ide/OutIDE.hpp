#pragma once

#include <memory>

namespace kavelin {

class ContentLoader;

// The holder of the remote modules loaded so far, so that each is fetched once per process:
// a service that finds its module's loader here takes it instead of fetching. Made through
// create(), which registers it as GeneralSetup::outIdeLoaded.
class OutIDE {
public:
    // Scale the update display to the design width over 800 instead of GeneralSetup::ratioScale.
    static inline bool forceRescale = false;

    static std::shared_ptr<OutIDE> create();

    std::shared_ptr<ContentLoader> ideBrowser;
    std::shared_ptr<ContentLoader> ideUpdateData;
    // For applications; the framework neither fills nor reads them.
    std::shared_ptr<ContentLoader> ideBrowseFile;
    std::shared_ptr<ContentLoader> ideLoading;
    std::shared_ptr<ContentLoader> ideColorPicker;

    // The registered holder, or a new one (registered) when there is none.
    static std::shared_ptr<OutIDE> loaded();

private:
    OutIDE() = default;
};

} // namespace kavelin
