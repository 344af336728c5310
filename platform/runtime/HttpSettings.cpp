/*
 * Resolves the extra CA file, reading the environment on each call while the setting is empty.
 */
#include "runtime/HttpSettings.hpp"

#include <cstdlib>

namespace rt {

std::string HttpSettings::caFile() const {
    if (!trustedCaFile.empty()) return trustedCaFile;
    const char* fromEnvironment = std::getenv("RT_CA_FILE");
    return fromEnvironment ? fromEnvironment : "";
}

} // namespace rt
