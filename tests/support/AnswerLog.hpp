#pragma once

#include "extension/GameServices.hpp"

#include <memory>
#include <vector>

namespace testsupport {

// Keeps every answer a services object dispatches, in order. It may outlive the object.
class AnswerLog {
public:
    explicit AnswerLog(ext::GameServices& services);

    const std::vector<ext::GameServicesEvent>& gameServices() const { return record_->gameServices; }
    const std::vector<ext::AdsEvent>& ads() const { return record_->ads; }
    std::size_t size() const { return gameServices().size() + ads().size(); }

private:
    struct Record {
        std::vector<ext::GameServicesEvent> gameServices;
        std::vector<ext::AdsEvent> ads;
    };
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

} // namespace testsupport
