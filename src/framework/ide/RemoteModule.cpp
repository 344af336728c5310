#include "framework/ide/RemoteModule.hpp"

#include "framework/events/LoadersEvent.hpp"
#include "framework/loaders/ContentLoader.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/URLRequest.hpp"

namespace kavelin {

RemoteModule::RemoteModule(rt::EventDispatcher& owner, Slot slot, std::vector<rt::ModulePart> parts)
    : owner_(owner), slot_(slot), parts_(std::move(parts)) {}

void RemoteModule::obtain(const std::string& address, Ready ready, Failed failed) {
    load_.cancelAll();
    ready_ = std::move(ready);
    failed_ = std::move(failed);
    address_ = address;
    holder_ = OutIDE::loaded();
    const std::shared_ptr<ContentLoader> held = (*holder_).*slot_;
    loader_ = held ? held : std::make_shared<ContentLoader>();
    loader_->addEventListener(LoadersEvent::CHARGE_COMPLETE, [this](rt::Event&) { arrived(); }, load_);
    if (held) {
        LoadersEvent complete(LoadersEvent::CHARGE_COMPLETE);
        loader_->dispatchEvent(complete);
        return;
    }
    loader_->addEventListener(
        LoadersEvent::CHARGE,
        [this](rt::Event&) {
            LoadersEvent charge(LoadersEvent::CHARGE);
            owner_.dispatchEvent(charge);
        },
        load_);
    loader_->on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [this](rt::IOErrorEvent& error) { fail(error.text); },
                                  load_);
    loader_->requireParts(parts_);
    loader_->load(rt::URLRequest(address));
}

void RemoteModule::arrived() {
    load_.cancelAll();
    const std::shared_ptr<rt::DisplayObject> root = loader_->sourceModule;
    if (!root) return fail(address_ + " holds no display module.");
    if (std::optional<std::string> fault = rt::ModuleParts::check(*root, parts_)) return fail(address_ + ": " + *fault);
    (*holder_).*slot_ = loader_;
    ready_(root);
}

void RemoteModule::fail(const std::string& cause) {
    load_.cancelAll();
    loader_.reset();
    failed_(cause);
}

} // namespace kavelin
