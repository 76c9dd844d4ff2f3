#pragma once
// The languages the program speaks besides English, as the build names them once (its list of
// translation files) and hands them to every test program.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test_support {

inline std::vector<std::string> translated_languages() {
    std::vector<std::string> names;
    std::string_view rest = VELMORA_TRANSLATED_LANGUAGES;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        names.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return names;
}

}  // namespace velmora::test_support
