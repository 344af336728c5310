// Update packages as a server gives them: any decoded text parses without reading past it,
// every value is a piece of the text, and values that hold no key nor marker read back exactly.
#include "framework/file/UpdatePackage.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool within(std::string_view text, const std::string& value) { return text.find(value) != std::string_view::npos; }

std::string joined(const kavelin::UpdatePackage& p) {
    std::string files;
    for (std::size_t i = 0; i < p.files.size(); ++i) files += (i ? "," : "") + p.files[i];
    return "version=" + p.version + "&appName=" + p.appName + "&imageApp=" + p.imageApp + "&files=" + files +
        "&description=" + p.description + "&password=" + p.password;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kavelin::UpdatePackage;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const UpdatePackage package = UpdatePackage::parse(text);
    for (const std::string* value : {&package.version, &package.appName, &package.imageApp, &package.description,
                                     &package.password})
        if (!within(text, *value)) __builtin_trap();
    for (const std::string& file : package.files)
        if (file.find(',') != std::string::npos || !within(text, file)) __builtin_trap();
    if (UpdatePackage::versionOf(text) != package.version) __builtin_trap();

    // Values without "=" and "&" cannot be mistaken for keys or markers: their package reads back
    // to them exactly.
    std::string values = package.version + package.appName + package.imageApp + package.description + package.password;
    for (const std::string& file : package.files) values += file;
    if (values.find_first_of("=&") == std::string::npos) {
        const UpdatePackage reread = UpdatePackage::parse(joined(package));
        if (reread.version != package.version || reread.appName != package.appName ||
            reread.imageApp != package.imageApp || reread.files != package.files ||
            reread.description != package.description || reread.password != package.password)
            __builtin_trap();
    }
    return 0;
}
