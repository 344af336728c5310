#pragma once

#include "runtime/Event.hpp"

#include <string>

namespace rt {

// A web view's location: LOCATION_CHANGING when it sets out for a page, LOCATION_CHANGE once
// the page (or the page saying it could not be loaded) shows.
class LocationChangeEvent : public Event {
public:
    static constexpr std::string_view LOCATION_CHANGING = "locationChanging";
    static constexpr std::string_view LOCATION_CHANGE = "locationChange";
    LocationChangeEvent(std::string_view type, std::string where) : Event(type), location(std::move(where)) {}
    std::string location;
};

} // namespace rt
