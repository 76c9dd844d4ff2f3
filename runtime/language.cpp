#include "runtime/language.h"

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cmath>
#include <limits>

namespace velmora::runtime {

namespace {

// The program's translations are embedded under this folder, one file to a language, named after
// it: de.qm, pt_BR.qm.
constexpr QLatin1StringView translations_folder(":/i18n");

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The translation's name is its file's name: ":/i18n/pt_BR.qm" is pt_BR.
std::string name_of(const QTranslator& translator) {
    const QString path = translator.filePath();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).chopped(3).toStdString();
}

// The language's own numbers as written where the user lives, if the user's locale is of that
// language (Swiss German keeps its own marks); otherwise as the language's main country writes them.
QLocale number_locale(const QString& name) {
    const QLocale language(name);
    const QLocale system = QLocale::system();
    QLocale chosen = system.language() == language.language() ? system : language;
    chosen.setNumberOptions(QLocale::OmitGroupSeparator);
    return chosen;
}

}  // namespace

struct Language::Numbers {
    QLocale locale;
};

Language::Language(std::string name, std::unique_ptr<QTranslator> translator)
    : name_(std::move(name)), translator_(std::move(translator)) {
    if (!translator_) return;
    const QString qname = QString::fromStdString(name_);
    right_to_left_ = QLocale(qname).textDirection() == Qt::RightToLeft;
    numbers_ = std::make_unique<Numbers>(Numbers{number_locale(qname)});
}

Language::Language(Language&&) noexcept = default;
Language& Language::operator=(Language&&) noexcept = default;
Language::~Language() = default;

const Language& Language::user() {
    static const Language language = [] {
        auto translator = std::make_unique<QTranslator>();
        // Qt walks the user's languages in order, each also without its country, and stops at the
        // first it finds a file for.
        if (!translator->load(QLocale::system(), QString(), QString(), translations_folder))
            return Language({}, nullptr);
        std::string name = name_of(*translator);
        return Language(std::move(name), std::move(translator));
    }();
    return language;
}

const Language& Language::english() {
    static const Language language({}, nullptr);
    return language;
}

std::optional<Language> Language::named(std::string_view name) {
    if (name.empty()) return Language({}, nullptr);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qstring(name), translations_folder)) return std::nullopt;
    return Language(std::string(name), std::move(translator));
}

std::string Language::translated(std::string_view context, std::string_view english) const {
    if (!translator_) return std::string(english);
    const std::string key(english);
    const QString found = translator_->translate(std::string(context).c_str(), key.c_str());
    return found.isEmpty() ? key : found.toStdString();
}

std::string Language::counted(std::string_view context, std::string_view english, const Number& number) const {
    const double value = number.value();
    const double whole = std::trunc(value);
    QString form = qstring(english);
    QString written = qstring(to_text(number).str());
    if (translator_) {
        const int count = std::abs(whole) < std::numeric_limits<int>::max() ? static_cast<int>(whole) : 0;
        const std::string key(english);
        const std::string where(context);
        QString found;
        if (value != whole) found = translator_->translate(where.c_str(), key.c_str(), "fraction", count);
        if (found.isEmpty()) found = translator_->translate(where.c_str(), key.c_str(), nullptr, count);
        if (!found.isEmpty()) form = found;
        written = numbers_->locale.toString(value, 'f', QLocale::FloatingPointShortest);
    }
    form.replace(QLatin1String("%Ln"), written);
    form.replace(QLatin1String("%n"), written);
    return form.toStdString();
}

std::string Language::whole_number(int number) const {
    if (!translator_) return std::to_string(number);
    return numbers_->locale.toString(number).toStdString();
}

}  // namespace velmora::runtime
