#pragma once

#include "runtime/Event.hpp"

#include <string_view>

namespace kavelin {

// The loaders' progress and completion. It carries nothing: listeners read the sender's own
// counters. It passes on to containers only when made with `bubbles`.
class LoadersEvent : public rt::Event {
public:
    // A single loader's progress report, and its content's arrival.
    static constexpr std::string_view CHARGE = "charge";
    static constexpr std::string_view CHARGE_COMPLETE = "chargeComplete";
    // The loader list: every frame while it watches its items, and once all have loaded.
    static constexpr std::string_view LOADING_ITENS = "loadingItens";
    static constexpr std::string_view ALL_ITENS_LOADED = "allItensLoaded";

    explicit LoadersEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles), cancelable_(cancelable) {}

    bool cancelable() const { return cancelable_; }

private:
    bool cancelable_;
};

} // namespace kavelin
