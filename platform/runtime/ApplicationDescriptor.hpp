#pragma once

#include <filesystem>
#include <string>

namespace rt {

// The application's descriptor, "application.xml" in the application directory:
//   <application>
//     <id>…</id> <name>…</name> <versionNumber>1.0.0</versionNumber>
//     <frameRate>60</frameRate> <designWidth>307</designWidth> <designHeight>512</designHeight>
//   </application>
struct ApplicationDescriptor {
    static constexpr const char* FILE_NAME = "application.xml";

    std::string id;
    std::string name;
    std::string versionNumber;
    double frameRate = 60;
    int designWidth = 0;
    int designHeight = 0;

    // Throws rt::Error naming the file and what is wrong with it.
    static ApplicationDescriptor load(const std::filesystem::path& file);
    static ApplicationDescriptor parse(const std::string& xml, const std::string& fileName);
};

} // namespace rt
