#pragma once

#include <QImage>
#include <QWidget>

namespace velmora::runtime {

// The top-level window of a form: a fixed client area covered by the form's picture, drawn at its
// own size from the top-left corner.
class FormWindow : public QWidget {
public:
    FormWindow(QImage background, QSize client_size, Qt::WindowFlags flags);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace velmora::runtime
