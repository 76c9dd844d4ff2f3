#pragma once

#include <QString>
#include <string_view>

namespace velmora::runtime {

// The one way from the runtime's UTF-8 texts to Qt's strings.
QString qstring(std::string_view text);

}  // namespace velmora::runtime
