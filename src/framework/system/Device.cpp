/*
 * Classifies the device by asking the runtime's touch capability anew on each call.
 */
#include "framework/system/Device.hpp"

#include "runtime/Runtime.hpp"

namespace kavelin {

std::string_view Device::diviceType() {
    return rt::Runtime::current().capabilities().supportsTouchEvents() ? MOBILE : DESKTOP;
}

} // namespace kavelin
