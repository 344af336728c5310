#pragma once

#include "runtime/MovieClip.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kavelin {

class LibraryClass;

// The library's loading animation: the frames of its class, a frame sequence, played in turn
// once play() is called, as the loading display expects of an animation it is given.
class LoadingUI : public rt::MovieClip {
public:
    static constexpr std::string_view CLASS_NAME = "Kavelin.embed.exui.LoadingUI";

    explicit LoadingUI(const LibraryClass& definition);
    // Why an instance of the class cannot be the animation; none when it can.
    static std::optional<std::string> fault(const rt::DisplayObject& instance);
};

} // namespace kavelin
