// Whatever a temporary data file holds (a crash, another program or a failing disk may leave
// anything there), its read completes once, on a later loop turn, with a text or "noData";
// and the text read, stored again, reads back exactly.
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/TempData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/Runtime.hpp"

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* NAME = "fuzzed.dat";

// A new folder in memory where the system has one: what is fuzzed is the read, and every write
// of the store waits for the disk.
std::string newHome() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    std::string home = (parent / "fuzz-temp-data-XXXXXX").string();
    if (!mkdtemp(home.data())) __builtin_trap();
    return home;
}

std::unique_ptr<rt::Runtime> headlessRuntime(const std::string& home) {
    rt::RuntimeOptions options;
    options.headless = true;
    options.drawFrames = false;
    options.directories.application = QUILL_FUZZ_APP_DIR;
    options.directories.user = home + "/home";
    options.directories.storage = home + "/storage";
    options.directories.cache = home + "/cache";
    return std::make_unique<rt::Runtime>(options);
}

struct Store {
    Store() : home(newHome()), runtime(headlessRuntime(home)) {
        kavelin::GeneralSetup::os = std::string(kavelin::OS::ANDROID);
        file = kavelin::GeneralSetup::applicationFolder() / "temp" / NAME;
        std::filesystem::create_directories(file.parent_path());
        store.on<kavelin::KavelinEvent>(kavelin::KavelinEvent::TEMP_DATA_READ_COMPLETE,
                                        [this](kavelin::KavelinEvent& event) { reads.push_back(event.tempData()); });
    }

    // The one text a read of the file gives, checked to come on the turn after the call.
    std::string read() {
        reads.clear();
        store.readData(NAME);
        if (!reads.empty()) __builtin_trap();
        runtime->turn();
        if (reads.size() != 1) __builtin_trap();
        return reads.front();
    }

    ~Store() {
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }

    std::string home;
    std::unique_ptr<rt::Runtime> runtime;
    kavelin::TempData store;
    std::filesystem::path file;
    std::vector<std::string> reads;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Store subject;
    {
        std::ofstream out(subject.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string text = subject.read();
    subject.store.data(text);
    subject.store.writeData(NAME);
    if (subject.read() != text) __builtin_trap();
    return 0;
}
