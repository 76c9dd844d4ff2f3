/*
 * Decodes a UTF-8 view by its length, so it needs no terminator.
 */
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace velmora::runtime
