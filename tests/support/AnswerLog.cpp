/*
 * Appends a copy of each response event to a record that the handlers co-own, so they can still
 * write once the log is gone.
 */
#include "support/AnswerLog.hpp"

namespace testsupport {

AnswerLog::AnswerLog(ext::GameServices& services) {
    services.on<ext::GameServicesEvent>(
        ext::GameServicesEvent::ON_RESPONSE,
        [record = record_](ext::GameServicesEvent& e) { record->gameServices.push_back(e); });
    services.on<ext::AdsEvent>(ext::AdsEvent::ON_RESPONSE,
                               [record = record_](ext::AdsEvent& e) { record->ads.push_back(e); });
}

} // namespace testsupport
