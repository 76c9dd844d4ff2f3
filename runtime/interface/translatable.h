#pragma once

// The marks that Qt's lupdate reads to gather the texts a user sees into the translation files,
// for code that includes no Qt header (the form's description, the handlers). Each stands for its
// English text, so they work in constant tables; the definitions are Qt's own, so that a file may
// include both. A comment begun with //: just above a mark is the translators' note.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP3
#define QT_TRANSLATE_N_NOOP3(scope, x, comment) {x, comment}
#endif

namespace velmora::runtime {

// A text marked with its disambiguation, as QT_TRANSLATE_N_NOOP3 gives it.
struct DisambiguatedText {
    const char* source;
    const char* disambiguation;
};

}  // namespace velmora::runtime
