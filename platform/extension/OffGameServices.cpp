/*
 * Answers sign-in, score and banner load requests at once with a failure event, so a caller
 * waiting for a reply still gets one.
 */
#include "extension/OffGameServices.hpp"

namespace ext {

void OffGameServices::initialize(const SignInOptions& options) {
    if (options.signsInAtStart()) signIn();
}

void OffGameServices::signIn() { answer(GameServicesEvent(GameServicesResponse::SIGN_IN_FAILED)); }

void OffGameServices::requestPlayerScore(const std::string&, TimeSpan, Collection) {
    answer(GameServicesEvent(GameServicesResponse::SCORE_LOAD_FAILED));
}

void OffGameServices::loadBanner() { answer(AdsEvent(AdsResponse::BANNER_FAILED_TO_LOAD, AdError::NO_FILL)); }

} // namespace ext
