#pragma once

#include "runtime/ByteArray.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/File.hpp"
#include "runtime/FileStream.hpp"
#include "runtime/Scope.hpp"

#include <string>
#include <string_view>

namespace kavelin {

// Small named texts kept between runs, each in a file of Base64 text under the application
// folder's "temp/". Raises KavelinEvent::TEMP_DATA_WRITE_COMPLETE after a write and
// KavelinEvent::TEMP_DATA_READ_COMPLETE with the text read, or NO_DATA, after a read.
//
// A write replaces the file in one step, so a crash leaves the old text or the new one. A write
// that fails leaves the old file as it was and raises nothing: there is no event to tell it by,
// and the completion would report a text as kept that is not.
class TempData : public rt::EventDispatcher {
public:
    static constexpr std::string_view NO_DATA = "noData";

    TempData();

    // Prepares `utfData` for the next write, in place of what was prepared before.
    void data(std::string_view utfData);
    // Stores the prepared content under `nameFile`, synchronously.
    void writeData(const std::string& nameFile);
    // Reads `nameFile` on a later loop turn; a missing file answers NO_DATA at once.
    void readData(const std::string& nameFile);

private:
    rt::File fileNamed(const std::string& nameFile) const;
    void readComplete();
    void reportRead(std::string text);

    rt::File _file;
    rt::ByteArray bytes;
    rt::FileStream streamRead;
    rt::Scope scope_;
};

} // namespace kavelin
