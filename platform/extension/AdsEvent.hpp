#pragma once

#include "runtime/Event.hpp"

#include <string_view>

namespace ext {

enum class AdsResponse {
    BANNER_LOADED,
    BANNER_FAILED_TO_LOAD,
    BANNER_OPENED,
    BANNER_LEFT_APPLICATION,
    BANNER_CLOSED,
    FULL_SCREEN_LOADED,
    FULL_SCREEN_FAILED_TO_LOAD,
    FULL_SCREEN_OPENED,
    FULL_SCREEN_LEFT_APPLICATION,
    FULL_SCREEN_CLOSED,
};

// Why an advertisement did not load.
enum class AdError { NONE, INTERNAL_ERROR, INVALID_REQUEST, NETWORK_ERROR, NO_FILL };

// An answer about the advertisements: the banner's, or a full-screen advertisement's.
class AdsEvent : public rt::Event {
public:
    static constexpr std::string_view ON_RESPONSE = "adsEvent_onResponse";

    explicit AdsEvent(AdsResponse code, AdError error = AdError::NONE)
        : rt::Event(ON_RESPONSE),
          responseCode(code),
          errorCode(error) {}

    AdsResponse responseCode;
    AdError errorCode;
};

} // namespace ext
