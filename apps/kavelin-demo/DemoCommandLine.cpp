#include "DemoCommandLine.hpp"

#include "FlagList.hpp"

#include "framework/system/OS.hpp"
#include "runtime/Error.hpp"

#include <algorithm>
#include <charconv>
#include <map>

namespace demo {

namespace {

int frameCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a tail: "12x" parses as 12 but stops at the x. An empty text
    // or a number too large for int sets error, and "-1" fails the last test.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw rt::Error("--frames needs a whole number not below 0, not \"" + text + "\"");
    return value;
}

std::string osTag(const std::string& name) {
    static const std::map<std::string, std::string_view> tags = {
        {"windows", kavelin::OS::WINDOWS}, {"android", kavelin::OS::ANDROID}, {"ios", kavelin::OS::IOS}};
    const auto found = tags.find(name);
    if (found == tags.end()) throw rt::Error("--os needs windows, android or ios, not \"" + name + "\"");
    return std::string(found->second);
}

// "https://host" or "https://host:port", without a path: where every address of the demo's
// server is made from. Modules are fetched over HTTPS only.
std::string origin(std::string text) {
    constexpr std::string_view SCHEME = "https://";
    while (text.size() > SCHEME.size() && text.back() == '/') text.pop_back();
    const std::string_view host = std::string_view(text).substr(std::min(text.size(), SCHEME.size()));
    if (!text.starts_with(SCHEME) || host.empty() || host.find_first_of("/?#@ \\t") != std::string_view::npos)
        throw rt::Error("--server needs an https:// origin such as https://127.0.0.1:8443, not \"" + text + "\"");
    return text;
}

// "desktop", or a touch phone "WIDTHxHEIGHT".
std::optional<rt::DeviceProfile> device(const std::string& text) {
    // Desktop is stored as no profile, so it passes the check at the end of parse() even without
    // --headless.
    if (text == "desktop") return std::nullopt;
    rt::DeviceProfile profile = rt::DeviceProfile::parse(text);
    profile.touchscreen = true;
    return profile;
}

} // namespace

DemoCommandLine DemoCommandLine::parse(const std::vector<std::string>& args) {
    DemoCommandLine cl;
    cl.runtime.drawFrames = false;
    app::FlagList flags(args);
    while (flags.next()) {
        const std::string& flag = flags.flag();
        if (flags.directory(cl.runtime.directories)) {
        } else if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--headless") {
            cl.runtime.headless = true;
        } else if (flag == "--frames") {
            cl.frames = frameCount(flags.value());
        } else if (flag == "--script") {
            cl.script = flags.value();
        } else if (flag == "--screenshot") {
            cl.screenshot = flags.value();
        } else if (flag == "--os") {
            cl.demo.os = osTag(flags.value());
        } else if (flag == "--device") {
            cl.runtime.device = device(flags.value());
        } else if (flag == "--internal-ui") {
            cl.demo.internalUI = true;
        } else if (flag == "--server") {
            cl.server = origin(flags.value());
        } else if (flag == "--no-intro") {
            cl.demo.introduction = false;
        } else {
            flags.unknown();
        }
    }
    if (cl.runtime.device && !cl.runtime.headless) throw rt::Error("--device is for headless runs (add --headless)");
    return cl;
}

std::string DemoCommandLine::usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --help              show this help\n"
           "  --headless          run without a window, on a manual clock, drawing offscreen\n"
           "  --frames N          frames to run headless (default 300, 10 s)\n"
           "  --script FILE       timed input: lines of \"MS tap X Y\", \"MS key NAME\" or \"MS type TEXT\"\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --os NAME           the system the application starts as: windows (default), android or ios\n"
           "  --device SPEC       headless: desktop (default) or a touch phone WIDTHxHEIGHT, e.g. 480x800,\n"
           "                      whose screen the stage fills\n"
           "  --internal-ui       use the UI library's internal form instead of loading its module\n"
           "  --server ORIGIN     the server of the modules, update packages and web site, e.g.\n"
           "                      https://127.0.0.1:8443 (default: the project's own, started here)\n"
           "  --no-intro          start at once, without the introduction\n"
           + app::FlagList::DIRECTORY_USAGE +
           "A headless run ends with a line of key=value pairs saying what happened.\n"
           "Exit status: 0 done, 1 failed (the reason on standard error), 2 ran without its server\n"
           "(it could not be reached or started), 3 no display (try --headless).\n";
}

} // namespace demo
