#include "runtime/qt/start/environment.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

constexpr qsizetype longest_name = 80;

std::string cut(std::string_view text) {
    const QString name = qstring(text);
    if (name.size() <= longest_name) return std::string(text);
    return (name.left(longest_name) + QChar(0x2026)).toStdString();
}

}  // namespace

std::string variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Put together in place: g++ 12 at -O3 warns falsely of copies out of bounds when a literal and a
// string are joined with +.
std::string quoted(std::string_view text) {
    std::string quoted_text = "\"";
    quoted_text.append(cut(text)).append("\"");
    return quoted_text;
}

}  // namespace velmora::runtime
