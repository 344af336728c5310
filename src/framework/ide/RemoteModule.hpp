#pragma once

#include "framework/ide/OutIDE.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/Scope.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class EventDispatcher;
} // namespace rt

namespace kavelin {

class ContentLoader;

// A service's remote module, fetched once per process: the loader kept in its slot of the
// OutIDE holder (made when the application has none) when there is one, otherwise fetched
// with the parts the service needs required, and kept in the slot once it is ready. While it
// is fetched, the owner raises LoadersEvent::CHARGE. A module is used only when it holds every
// part: a loader from the holder is checked again, as it may have been loaded for another use.
class RemoteModule {
public:
    using Slot = std::shared_ptr<ContentLoader> OutIDE::*;
    using Ready = std::function<void(const std::shared_ptr<rt::DisplayObject>& root)>;
    using Failed = std::function<void(const std::string& cause)>;

    RemoteModule(rt::EventDispatcher& owner, Slot slot, std::vector<rt::ModulePart> parts);

    // Obtains the module from the holder, at once, or from `address`: `ready` gets its root,
    // `failed` the cause when it cannot be loaded or lacks a part (the next call fetches again).
    void obtain(const std::string& address, Ready ready, Failed failed);
    // The module's loader once obtained; null before and after a failure.
    const std::shared_ptr<ContentLoader>& loader() const { return loader_; }

private:
    void arrived();
    void fail(const std::string& cause);

    rt::EventDispatcher& owner_;
    Slot slot_;
    std::vector<rt::ModulePart> parts_;
    std::shared_ptr<OutIDE> holder_;
    std::shared_ptr<ContentLoader> loader_;
    std::string address_;
    Ready ready_;
    Failed failed_;
    rt::Scope load_;
};

} // namespace kavelin
