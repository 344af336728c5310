#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rt {

// Name-value pairs sent with a request: the query of a GET, the form body of a POST.
class URLVariables {
public:
    // Sets `name` to `value`, in place when it is there already, else after the others.
    void set(const std::string& name, std::string value);
    // "name=value&..." in their order, names and values percent-encoded.
    std::string toString() const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

} // namespace rt
