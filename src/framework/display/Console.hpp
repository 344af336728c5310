#pragma once

#include "framework/utils/Interval.hpp"
#include "runtime/Clock.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObjectContainer;
class Sprite;
} // namespace rt

namespace kavelin {

class Text;

// The lines printed through the application container, newest on top, in white over a dark
// band at the top of the screen. A minute without printing fades them out; the next print
// brings them back. Every line also goes to the log with the console's age. The pointer passes
// through both.
class Console {
public:
    // Time without printing after which the console fades out, in ms.
    static constexpr double delay = 60000;

    // Shows on `container` (the application container) once enabled; shows nothing yet.
    explicit Console(std::weak_ptr<rt::DisplayObjectContainer> container);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Puts `source` on top of the lines printed before, whether or not the console is shown.
    void print(std::string_view source);
    // Adds the band and the text on top of the container; a second call does nothing.
    void enable();
    // Takes them off; does nothing while they are not on.
    void desable();

    bool isAdded() const { return asAdded; }
    const std::shared_ptr<Text>& text() const { return _text; }
    const std::shared_ptr<rt::Sprite>& band() const { return background; }

private:
    void hideConsole();

    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::shared_ptr<Text> _text;
    // The lines being put together; kept, so its room serves the next print.
    std::string _tempText;
    bool asAdded = false;
    std::shared_ptr<rt::Sprite> background;
    // On the runtime's steady clock: the age never runs backwards, midnight or not.
    rt::Micros initialRunningTime;
    rt::Micros runningTime;
    // Last: its timer goes before the rest.
    Interval interval;
};

} // namespace kavelin
