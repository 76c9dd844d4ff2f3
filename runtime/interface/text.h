#pragma once

#include <string>
#include <string_view>

namespace velmora::runtime {

// A text handed between the runtime and the handlers, in UTF-8.
class Text {
public:
    Text() = default;
    explicit Text(std::string_view characters) : characters_(characters) {}

    const std::string& str() const noexcept { return characters_; }

private:
    std::string characters_;
};

}  // namespace velmora::runtime
