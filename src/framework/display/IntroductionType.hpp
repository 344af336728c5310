#pragma once

#include <string_view>

namespace kavelin {

// The two kinds of an introduction's entries.
class IntroductionType {
public:
    IntroductionType() = delete;

    static constexpr std::string_view IMAGE = "introImage";
    static constexpr std::string_view VIDEO = "introVideo";
};

} // namespace kavelin
