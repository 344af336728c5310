#pragma once

#include "runtime/AudioClip.hpp"

#include <memory>
#include <string>

namespace rt {

// What one load of a Sound has brought, shared with the channels that wait for it: nothing yet,
// the decoded clip, or silence for good (unreadable or undecodable, replaced, or the Sound gone).
struct SoundSource {
    std::string url;
    std::shared_ptr<const AudioClip> clip;
    bool silent = false;
};

} // namespace rt
