// The yardstick for velmora's start-up: a bare Qt window with the same plain widgets as Main (same
// client size, the four labels with their texts, fonts and places, the two lists with their items
// and selection, the same title and frame, centred and of fixed size) and no pictures at all. It
// ends as velmora does: when its window is closed or the process is told to end.
//
// Started in a language velmora speaks, it shows velmora's texts in that language as a plain Qt
// program would, with no translation to load: the words from the glossary, the numbers written as
// the locale writes them, and the window mirrored where the language is written from right to left.
// So the yardstick draws the same script as velmora does, and the difference is velmora's own.

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

// Like the form window: centred on show, and once more when the window manager's frame is known.
class BareWindow : public QWidget {
public:
    BareWindow()
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {}

    void show_centred() {
        centre();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!frame_seen_ && frameGeometry() != geometry()) {
            frame_seen_ = true;
            QTimer::singleShot(0, this, [this] { centre(); });
        }
    }

private:
    void centre() {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }

    bool frame_seen_ = false;
};

// The words of the window in each language velmora speaks: the two list labels, and the credit of
// the title.
struct Words {
    const char* hours;
    const char* minutes;
    const char* credit;
};

const QHash<QString, Words>& words_by_language() {
    static const QHash<QString, Words> words = {
        {"en", {"Hours", "Minutes", "by the Velmora team"}},
        {"de", {"Stunden", "Minuten", "vom Velmora-Team"}},
        {"fr", {"Heures", "Minutes", "par l'équipe Velmora"}},
        {"es", {"Horas", "Minutos", "del equipo de Velmora"}},
        {"it", {"Ore", "Minuti", "dal team di Velmora"}},
        {"pt_BR", {"Horas", "Minutos", "da equipe do Velmora"}},
        {"nl", {"Uren", "Minuten", "door het Velmora-team"}},
        {"pl", {"Godziny", "Minuty", "od zespołu Velmora"}},
        {"ru", {"Часы", "Минуты", "от команды Velmora"}},
        {"uk", {"Години", "Хвилини", "від команди Velmora"}},
        {"tr", {"Saat", "Dakika", "Velmora ekibinden"}},
        {"ar", {"الساعات", "الدقائق", "من فريق Velmora"}},
        {"he", {"שעות", "דקות", "מאת צוות Velmora"}},
        {"zh_CN", {"小时", "分钟", "Velmora 团队出品"}},
        {"ja", {"時", "分", "Velmora チーム制作"}},
        {"ko", {"시", "분", "Velmora 팀 제작"}},
    };
    return words;
}

// The locale's own words where there are some for its language and country, else for its
// language, else English.
Words words_for(const QLocale& locale) {
    const auto& words = words_by_language();
    const QString name = locale.name();
    if (const auto found = words.find(name); found != words.end()) return *found;
    if (const auto found = words.find(name.section(QLatin1Char('_'), 0, 0)); found != words.end()) return *found;
    return words.value(QStringLiteral("en"));
}

QFont font(const char* face, int pixel_size) {
    QFont result{QString::fromLatin1(face)};
    result.setPixelSize(pixel_size);
    result.setWeight(QFont::Bold);
    return result;
}

// A place on the form as it stands left to right, mirrored where the window is.
QRect place_in(const QWidget* window, QRect place) {
    if (window->layoutDirection() == Qt::RightToLeft) place.moveLeft(window->width() - place.x() - place.width());
    return place;
}

void add_label(QWidget* window, const char* text, QRect place, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place_in(window, place));
}

QComboBox* add_list(QWidget* window, int first, int last, int selected, QRect place) {
    auto* list = new QComboBox(window);
    const QLocale locale;
    for (int item = first; item <= last; ++item) list->addItem(locale.toString(item));
    list->setCurrentIndex(selected);
    list->setGeometry(place_in(window, place));
    return list;
}

int run() {
    static char name[] = "bare_window";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QApplication application(count, arguments);
    const QLocale locale;
    const Words words = words_for(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());

    BareWindow window;
    window.setFixedSize(489, 343);
    // Written from right to left, the title begins with the mark that makes it read from the right,
    // as velmora's does.
    const QString mark = locale.textDirection() == Qt::RightToLeft ? QStringLiteral("\u200F") : QString();
    window.setWindowTitle(mark + QStringLiteral("Velmora - %1 - velmora.example").arg(QString::fromUtf8(words.credit)));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(1, 0, 66));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    const QFont sans = font("Liberation Sans", 16);
    add_label(&window, words.hours, {176, 80, 57, 25}, sans, Qt::AlignLeft);
    add_label(&window, words.minutes, {176, 112, 73, 25}, sans, Qt::AlignLeft);
    add_label(&window, "", {56, 224, 377, 33}, sans, Qt::AlignHCenter);
    add_label(&window, "Velmora", {8, 16, 441, 41}, font("Liberation Mono", 27), Qt::AlignHCenter);
    auto* hours = add_list(&window, 1, 12, 9, {256, 80, 65, 21});
    auto* minutes = add_list(&window, 0, 59, 10, {256, 112, 65, 21});
    QWidget::setTabOrder(hours, minutes);
    hours->setFocus();

    window.show_centred();
    return QApplication::exec();
}

}  // namespace

int main() { std::exit(run()); }
