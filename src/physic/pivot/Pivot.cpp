/*
 * Builds the text for a manual registration point by forwarding both coordinates to
 * RegistrationText.
 */
#include "physic/pivot/Pivot.hpp"

#include "runtime/RegistrationText.hpp"

namespace physic {

std::string Pivot::MANUAL_POINT(double x, double y) { return rt::RegistrationText::manualPoint(x, y); }

} // namespace physic
