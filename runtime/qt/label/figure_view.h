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

    // From a palette's window colours, as the desktop's theme gives them (light, dark or high
    // contrast), with the highlight for the shade; a pair that falls short is made to hold.
    static FigureColours from(const QPalette& palette);
    const QColor& of(Ink ink) const;
};

double contrast_ratio(const QColor& one, const QColor& other);

// A figure given as data, drawn as vectors at the screen's density in the desktop's colours, at the
// scale it is given, its captions in the widget's font. It takes the size of what it draws: its
// reach round the origin and its captions, wherever they stand. A figure stands the same way in
// every language, so it is never mirrored.
class FigureView : public QWidget {
public:
    explicit FigureView(QWidget* parent);

    void set_figure(Figure figure);
    const Figure& figure() const noexcept { return figure_; }
    // Pixels to a unit of the figure.
    void set_scale(double scale);
    // Where the figure's origin stands on the widget.
    QPointF origin() const;

    // Where a figure's drawing lies round its origin, drawn at a scale with its captions in a font.
    static QRectF extent(const Figure& figure, double scale, const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Figure figure_;
    double scale_ = 1;
};

}  // namespace velmora::runtime
