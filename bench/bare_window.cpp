// The yardstick for velmora's start-up: a bare Qt window with the same plain widgets as Main (same
// client size, the four labels with their texts, fonts and places, the two lists with their items
// and selection, the same title and frame, centred and of fixed size) and no pictures at all. It
// ends as velmora does: when its window is closed or the process is told to end.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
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

QFont font(const char* face, int pixel_size) {
    QFont result{QString::fromLatin1(face)};
    result.setPixelSize(pixel_size);
    result.setWeight(QFont::Bold);
    return result;
}

void add_label(QWidget* window, const char* text, QRect place, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(QString::fromLatin1(text), window);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place);
}

QComboBox* add_list(QWidget* window, int first, int last, int selected, QRect place) {
    auto* list = new QComboBox(window);
    for (int item = first; item <= last; ++item) list->addItem(QString::number(item));
    list->setCurrentIndex(selected);
    list->setGeometry(place);
    return list;
}

int run() {
    static char name[] = "bare_window";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QApplication application(count, arguments);

    BareWindow window;
    window.setFixedSize(489, 343);
    window.setWindowTitle(QStringLiteral("Velmora - by the Velmora team - velmora.example"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(1, 0, 66));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    const QFont sans = font("Liberation Sans", 16);
    add_label(&window, "Hours", {176, 80, 57, 25}, sans, Qt::AlignLeft);
    add_label(&window, "Minutes", {176, 112, 73, 25}, sans, Qt::AlignLeft);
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
