#include "runtime/interface/language.h"

#include <fontconfig/fontconfig.h>

#include <QLocale>
#include <QMessageLogger>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "runtime/interface/placeholders.h"
#include "runtime/qt/words/language_parts.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// The program's translations are embedded under this folder, one file to a language, named after
// it: de.qm, pt_BR.qm.
constexpr QLatin1StringView translations_folder(":/i18n");

// The translation's name is its file's name: ":/i18n/pt_BR.qm" is pt_BR.
std::string name_of(const QTranslator& translator) {
    const QString path = translator.filePath();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).chopped(3).toStdString();
}

// The first of these variables that is set, as the C library takes its locale from them.
QString first_set(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return {};
}

// The locale of the C library's categories without its character set or variant: "de_CH.UTF-8"
// is de_CH.
QString locale_name(const QString& value) {
    return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// Under the C and POSIX locales (C.UTF-8 among them) messages are the program's own, and LANGUAGE
// is not read, as the C library's gettext does not read it there.
bool messages_untranslated() {
    const QString messages = locale_name(first_set({"LC_ALL", "LC_MESSAGES", "LANG"}));
    return messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX");
}

// The language's own numbers as written where the user lives, if the user's locale for numbers is
// of that language (Swiss German writes 172.5, Moroccan Arabic its Latin digits); otherwise as the
// language's main country writes them.
QLocale number_locale(const QString& name) {
    const QLocale language(name);
    const QLocale users(locale_name(first_set({"LC_ALL", "LC_NUMERIC", "LANG"})));
    QLocale chosen = users.language() == language.language() ? users : language;
    chosen.setNumberOptions(QLocale::OmitGroupSeparator);
    return chosen;
}

// The languages whose script Liberation Sans, the window's face, lacks: what fontconfig calls the
// language, and the Debian package with faces for it.
struct Script {
    std::string_view language;
    const char* fontconfig_language;
    const char* in_english;
    const char* package;
};
constexpr Script scripts_beyond_latin[]{
    {"ar", "ar", "Arabic", "fonts-noto-core"},       {"he", "he", "Hebrew", "fonts-noto-core"},
    {"zh_CN", "zh-cn", "Chinese", "fonts-noto-cjk"}, {"ja", "ja", "Japanese", "fonts-noto-cjk"},
    {"ko", "ko", "Korean", "fonts-noto-cjk"},
};

// Whether any face installed covers the language, as fontconfig sees it.
bool has_faces_for(const char* fontconfig_language) {
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(fontconfig_language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcObjectSet* asked = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, asked);
    const bool any = found && found->nfont > 0;
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(asked);
    FcPatternDestroy(pattern);
    return any;
}

// A language whose script no installed face can draw would show empty boxes, so the window speaks
// English instead, and says once what would bring the faces. It is said in English, the language
// the window then speaks, as a warning of its own category, which the start writes as the
// program's line.
bool can_be_drawn(const std::string& language) {
    const auto script = std::ranges::find(scripts_beyond_latin, language, &Script::language);
    if (script == std::ranges::end(scripts_beyond_latin) || has_faces_for(script->fontconfig_language)) return true;
    QMessageLogger(nullptr, 0, nullptr, "velmora.faces")
        .warning("no face installed can draw %s, so the window speaks English; the Debian package %s brings one.",
                 script->in_english, script->package);
    return false;
}

// A text that reaches the user in English in a language that has a translation file has lost its
// translation: said as a warning of its own category, so that it is not missed in silence and the
// tests can fail on it.
void report_untranslated(const std::string& language, std::string_view context, std::string_view english) {
    QMessageLogger(nullptr, 0, nullptr, "velmora.untranslated")
        .warning("no %s translation of \"%s\" (%s)", language.c_str(), std::string(english).c_str(),
                 std::string(context).c_str());
}

std::unique_ptr<Language::Parts> parts_for(const QString& name) {
    auto parts = std::make_unique<Language::Parts>();
    parts->numbers = number_locale(name);
    return parts;
}

// Every text is looked up here. A number with a fraction is looked up first as a fraction; a
// text the translation lacks stays as written, and is reported.
QString lookup(const Language& language, std::string_view context, std::string_view english,
               std::optional<int> count = std::nullopt, bool fraction = false) {
    const Language::Parts* parts = language.parts();
    if (!parts) return qstring(english);
    const std::string where(context);
    const std::string key(english);
    const int n = count.value_or(-1);
    QString found;
    if (fraction) found = parts->translator.translate(where.c_str(), key.c_str(), "fraction", n);
    if (found.isEmpty()) found = parts->translator.translate(where.c_str(), key.c_str(), nullptr, n);
    if (!found.isEmpty()) return found;
    report_untranslated(language.name(), context, english);
    return qstring(english);
}

}  // namespace

Language::Language(std::string name, std::unique_ptr<Parts> parts) : name_(std::move(name)), parts_(std::move(parts)) {
    if (parts_) right_to_left_ = QLocale(qstring(name_)).textDirection() == Qt::RightToLeft;
}

Language::Language(Language&&) noexcept = default;
Language& Language::operator=(Language&&) noexcept = default;
Language::~Language() = default;

const Language& Language::user() {
    static const Language language = [] {
        if (messages_untranslated()) return Language({}, nullptr);
        // The user's languages in order, first choice first, each also with and without its
        // country; English, the texts as written, counts as one the program has.
        for (const QString& asked : QLocale::system().uiLanguages()) {
            const QLocale locale(asked);
            if (locale.language() == QLocale::English) break;
            auto parts = std::make_unique<Parts>();
            if (!parts->translator.load(locale, QString(), QString(), translations_folder)) continue;
            std::string name = name_of(parts->translator);
            if (!can_be_drawn(name)) break;
            parts->numbers = number_locale(qstring(name));
            return Language(std::move(name), std::move(parts));
        }
        return Language({}, nullptr);
    }();
    return language;
}

const Language& Language::english() {
    static const Language language({}, nullptr);
    return language;
}

std::optional<Language> Language::named(std::string_view name) {
    if (name.empty()) return Language({}, nullptr);
    auto parts = parts_for(qstring(name));
    if (!parts->translator.load(qstring(name), translations_folder)) return std::nullopt;
    return Language(std::string(name), std::move(parts));
}

std::string Language::translated(std::string_view context, std::string_view english,
                                 std::span<const std::string> values) const {
    return filled(lookup(*this, context, english).toStdString(), values);
}

std::string Language::translated(std::string_view context, std::string_view english, int count,
                                 std::span<const std::string> values) const {
    QString form = lookup(*this, context, english, count);
    return filled(form.replace(QLatin1String("%n"), qstring(whole_number(count))).toStdString(), values);
}

std::string Language::said(const Reason& reason) const {
    if (reason.count) return translated("Runtime", reason.english, *reason.count, reason.values);
    return translated("Runtime", reason.english, reason.values);
}

std::string Language::counted(std::string_view context, std::string_view english, const Number& number) const {
    const double value = number.value();
    const double whole = std::trunc(value);
    const int count = std::abs(whole) < std::numeric_limits<int>::max() ? static_cast<int>(whole) : 0;
    QString form = lookup(*this, context, english, count, value != whole);
    const QString written = qstring(this->number(number));
    form.replace(QLatin1String("%Ln"), written);
    form.replace(QLatin1String("%n"), written);
    return form.toStdString();
}

std::string Language::whole_number(int number) const {
    if (!parts_) return std::to_string(number);
    return parts_->numbers.toString(number).toStdString();
}

std::string Language::number(const Number& number) const {
    if (!parts_) return to_text(number).str();
    return parts_->numbers.toString(number.value(), 'f', QLocale::FloatingPointShortest).toStdString();
}

std::string Language::time_of_day(int hour, int minute) const {
    if (!parts_) return std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
    // The locale's short time without its part of the day, since a clock face has none: the hour
    // then counts as on a 24-hour clock, where the face's 1 to 12 stand as they are.
    QString format = parts_->numbers.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*[aA][pP]?\\s*")));
    format.replace(QLatin1Char('h'), QLatin1Char('H'));
    return parts_->numbers.toString(QTime(hour, minute), format.trimmed()).toStdString();
}

}  // namespace velmora::runtime
