#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"

#include <functional>

namespace kavelin {

// What a single loader tells in the framework's terms: each of its runtime progress reports
// sets its percentage (LoadPercentage) and raises LoadersEvent::CHARGE; its completion runs
// `completed` (if any), marks it loaded and raises LoadersEvent::CHARGE_COMPLETE.
class LoaderReports {
public:
    LoaderReports() = delete;

    // `percentage` and `isLoaded` are the loader's own fields; `scope` is its own too.
    static void attach(rt::EventDispatcher& loader, double& percentage, bool& isLoaded, rt::Scope& scope,
                       std::function<void()> completed = {});
};

} // namespace kavelin
