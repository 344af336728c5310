#include "framework/system/FrameworkState.hpp"

#include "framework/events/iMouseEvent.hpp"
#include "framework/net/NetworkConnectivity.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/SimpleSetup.hpp"
#include "framework/system/iPlugin.hpp"
#include "framework/utils/Interval.hpp"
#include "runtime/Runtime.hpp"

#include <limits>

namespace kavelin {

namespace {

// A service of the runtime: it ends with it.
struct ResetAtEnd {
    // Must be spelled out, since declaring the copy constructor suppresses the implicit default
    // one. Copying is deleted because a destroyed copy would reset the state in the middle of a
    // run.
    ResetAtEnd() = default;
    ResetAtEnd(const ResetAtEnd&) = delete;
    ResetAtEnd& operator=(const ResetAtEnd&) = delete;
    ~ResetAtEnd() { FrameworkState::reset(); }
};

// Equals nothing, not even itself, so an unset size has to be tested with std::isnan.
constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

} // namespace

void FrameworkState::reset() {
    GeneralSetup::container.reset();
    GeneralSetup::objectsContainer.reset();
    GeneralSetup::width = UNSET;
    GeneralSetup::height = UNSET;
    GeneralSetup::onTapIconSound.reset();
    GeneralSetup::channel.reset();
    GeneralSetup::autoIndexChild = nullptr;
    GeneralSetup::kavelinContainer.reset();
    GeneralSetup::outIdeLoaded.reset();
    GeneralSetup::appResolution.reset();
    GeneralSetup::deviceResolution.reset();
    GeneralSetup::os.clear();
    GeneralSetup::soundTransform = rt::SoundTransform(1);
    GeneralSetup::allCacheAsBitmap = false;
    GeneralSetup::multiTouch = false;
    GeneralSetup::ratioScale = 1;
    GeneralSetup::nativePath.clear();
    GeneralSetup::nativePathForced = false;
    GeneralSetup::useModuleServer(GeneralSetup::MODULE_SERVER);

    SimpleSetup::container.reset();
    SimpleSetup::width = UNSET;
    SimpleSetup::height = UNSET;
    SimpleSetup::appResolution.reset();
    SimpleSetup::deviceResolution.reset();
    SimpleSetup::os.clear();
    SimpleSetup::ratioScale = 1;

    iPlugin::stage_.reset();
    iPlugin::written_.reset();

    iMouseEvent::displayList.clear();

    NetworkConnectivity::interfaces.clear();

    Interval::dc = 0;
}

void FrameworkState::belongToRuntime() { rt::Runtime::current().services().get<ResetAtEnd>(); }

} // namespace kavelin
