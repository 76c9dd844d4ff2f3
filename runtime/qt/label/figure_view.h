#pragma once

#include <QColor>
#include <QWidget>

#include "runtime/interface/figure.h"

class QPainter;

namespace velmora::runtime {

// The colours a figure is drawn in, held to the web's accessibility guidelines against its face:
// lines and captions at least 4.5 to 1, the shade at least 3 to 1.
struct FigureColours {
    QColor face;
    QColor line;
    QColor shade;

    // From a palette's tooltip colours, as the desktop's theme gives them (light, dark or high
    // contrast), with the highlight for the shade; a pair that falls short is made to hold.
    static FigureColours from(const QPalette& palette);
    const QColor& of(Ink ink) const;
};

double contrast_ratio(const QColor& one, const QColor& other);

// A figure given as data, drawn as vectors at the screen's density in the desktop's colours. Its
// captions are set at the widget's font, and the figure is scaled to leave them room. A figure
// stands the same way in every language, so it is never mirrored.
class FigureView : public QWidget {
public:
    FigureView(QWidget* parent, int side);

    void set_figure(Figure figure);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Figure figure_;
};

}  // namespace velmora::runtime
