#include "runtime/qt/words/fonts.h"

#include <cmath>

#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// Faces that a Debian desktop lacks are drawn in the nearest face of the same kind there: a
// sans-serif for the sans-serif, the metric-compatible monospace face for the monospace one. Asking
// for them by name spares the font system a search for fallbacks at start.
QString nearest_face(std::string_view face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (face == "Courier New") return QStringLiteral("Liberation Mono");
    return qstring(face);
}

}  // namespace

QFont qfont(const Font& font) {
    QFont result(nearest_face(font.face));
    result.setPixelSize(static_cast<int>(std::lround(font.size_points * 96.0 / 72.0)));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeout);
    return result;
}

}  // namespace velmora::runtime
