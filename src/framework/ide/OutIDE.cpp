/*
 * Registers the holder of loaded modules in GeneralSetup, which does not keep it alive: callers
 * must hold the returned pointer.
 */
#include "framework/ide/OutIDE.hpp"

#include "framework/system/GeneralSetup.hpp"

namespace kavelin {

std::shared_ptr<OutIDE> OutIDE::create() {
    std::shared_ptr<OutIDE> holder(new OutIDE);
    GeneralSetup::outIdeLoaded = holder;
    return holder;
}

std::shared_ptr<OutIDE> OutIDE::loaded() {
    if (std::shared_ptr<OutIDE> holder = GeneralSetup::outIdeLoaded.lock()) return holder;
    return create();
}

} // namespace kavelin
