/*
 * Draws a figure given as shapes measured in units round an origin, scaled to pixels, in colours
 * taken from a palette and pushed toward black, white or the line colour until they reach the
 * contrast asked of them against the face. FigureColours::from derives the face, line and shade
 * that both the explanation window and the view paint with. extent measures the reach square
 * together with every caption box, so a layout can size the widget, and origin uses the same
 * measure to centre the drawing. set_figure and set_scale only schedule a repaint; paintEvent
 * fills the face, moves to the origin and draws the shapes in order, so later shapes cover earlier
 * ones.
 */
#include "runtime/qt/label/figure_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// Relative luminance as sRGB defines it: each channel is made linear, then weighted. The weights
// sum to 1, so white gives 1 and black gives 0.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The colour moved toward `toward` until it stands `wanted` to 1 against the face.
QColor held_against(const QColor& face, QColor colour, const QColor& toward, double wanted) {
    // Each pass moves a growing share of the gap that remains: 1/20 on the first pass, 2/20 of the
    // new gap on the second, and so on. The twentieth pass moves all of it, so a colour that never
    // holds ends exactly at `toward`.
    for (int step = 1; step <= 20 && contrast_ratio(face, colour) < wanted; ++step) {
        const double share = step / 20.0;
        colour = QColor::fromRgbF(static_cast<float>(colour.redF() + (toward.redF() - colour.redF()) * share),
                                  static_cast<float>(colour.greenF() + (toward.greenF() - colour.greenF()) * share),
                                  static_cast<float>(colour.blueF() + (toward.blueF() - colour.blueF()) * share));
    }
    return colour;
}

// The unit step in a direction given clockwise from straight up, with y growing downward.
QPointF toward(double degrees) {
    // Example: 0 degrees gives (0, -1), straight up on screen, and 90 gives (1, 0), to the right.
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians), -std::cos(radians)};
}

// How a figure's units stand on the widget: scaled about the origin.
struct Frame {
    double scale;

    // There is no offset here; paintEvent moves the painter to the origin instead.
    QPointF at(Point point) const { return {point.x * scale, point.y * scale}; }
    double length(double units) const { return units * scale; }
};

// A caption's box, set beyond its point in its direction so that its nearest corner clears it by
// a quarter of a line.
QRectF caption_box(const QFontMetricsF& metrics, const Frame& frame, const Caption& caption) {
    const QSizeF size(metrics.horizontalAdvance(qstring(caption.text.str())), metrics.height());
    // Half the diagonal clears any corner whatever the direction. Example: a 40 by 30 box gives a
    // diagonal of 50, so its centre stands 7.5 + 25 = 32.5 pixels out.
    const QPointF centre =
        frame.at(caption.at) +
        toward(caption.direction) * (metrics.height() / 4 + std::hypot(size.width(), size.height()) / 2);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

// A path along a round, clockwise from `from` through `span` degrees.
QPainterPath arc_path(QPointF centre, double radius, double from, double span) {
    const QRectF round(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt counts angles counter-clockwise from three o'clock.
    path.arcMoveTo(round, 90 - from);
    // The negative sweep runs clockwise. Example: from 0 with span 90 starts at Qt's 90, twelve
    // o'clock, and ends at Qt's 0, three o'clock.
    path.arcTo(round, 90 - from, -span);
    return path;
}

void draw(QPainter& painter, const Frame& frame, const FigureColours& colours, const Shape& shape) {
    const auto pen = [&](Ink ink, double width) {
        // Widths are given in figure units, so strokes grow and shrink with the scale.
        return QPen(colours.of(ink), frame.length(width), Qt::SolidLine, Qt::RoundCap);
    };
    std::visit(
        [&](const auto& part) {
            using Part = std::decay_t<decltype(part)>;
            if constexpr (std::is_same_v<Part, Circle>) {
                painter.setPen(pen(part.ink, part.width));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(frame.at(part.centre), frame.length(part.radius), frame.length(part.radius));
            } else if constexpr (std::is_same_v<Part, Disc>) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours.of(part.ink));
                painter.drawEllipse(frame.at(part.centre), frame.length(part.radius), frame.length(part.radius));
            } else if constexpr (std::is_same_v<Part, Ticks>) {
                QPen flat = pen(part.ink, part.width);
                // Flat caps make each mark end exactly at its inner and outer radius.
                flat.setCapStyle(Qt::FlatCap);
                painter.setPen(flat);
                const QPointF centre = frame.at(part.centre);
                for (int mark = 0; mark < part.count; ++mark) {
                    // Marks are spread evenly, the first straight up: 12 marks stand every 30
                    // degrees. A count of zero draws none.
                    const QPointF way = toward(360.0 * mark / part.count);
                    painter.drawLine(centre + way * frame.length(part.inner), centre + way * frame.length(part.outer));
                }
            } else if constexpr (std::is_same_v<Part, Line>) {
                painter.setPen(pen(part.ink, part.width));
                painter.drawLine(frame.at(part.from), frame.at(part.to));
            } else if constexpr (std::is_same_v<Part, Arc>) {
                painter.setPen(pen(part.ink, part.width));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(arc_path(frame.at(part.centre), frame.length(part.radius), part.from, part.span));
            } else if constexpr (std::is_same_v<Part, Sector>) {
                // A span of zero or less draws nothing; the return leaves only this shape's
                // lambda.
                if (part.span <= 0) return;
                const QPointF centre = frame.at(part.centre);
                QPainterPath sector = arc_path(centre, frame.length(part.radius), part.from, part.span);
                // Joining the arc's end to the centre turns the arc into a slice, which is filled
                // with no outline.
                sector.lineTo(centre);
                sector.closeSubpath();
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours.of(part.ink));
                painter.drawPath(sector);
            } else if constexpr (std::is_same_v<Part, Caption>) {
                painter.setPen(colours.of(part.ink));
                // The painter starts out with the widget's font, the same font extent measures
                // with, so the text fits the box it was given.
                painter.drawText(caption_box(QFontMetricsF(painter.font()), frame, part), Qt::AlignCenter,
                                 qstring(part.text.str()));
            }
        },
        shape);
}

}  // namespace

double contrast_ratio(const QColor& one, const QColor& other) {
    const double a = luminance(one);
    const double b = luminance(other);
    // The ratio runs from 1 for equal colours to 21 for black against white, and the order of the
    // arguments does not matter.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

FigureColours FigureColours::from(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Window);
    // Faces above 0.18 luminance are pulled toward black, the others toward white.
    const QColor starker = luminance(face) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor line = held_against(face, palette.color(QPalette::WindowText), starker, 4.5);
    // The shade is pulled toward the line colour rather than black or white, so it keeps the
    // highlight's tint for as long as the contrast allows.
    return {face, line, held_against(face, palette.color(QPalette::Highlight), line, 3.0)};
}

const QColor& FigureColours::of(Ink ink) const {
    switch (ink) {
        case Ink::face: return face;
        case Ink::line: return line;
        case Ink::shade: return shade;
    }
    // Reached only for a value outside the enumerators, which gets the line colour.
    return line;
}

FigureView::FigureView(QWidget* parent) : QWidget(parent) {}

void FigureView::set_figure(Figure figure) {
    figure_ = std::move(figure);
    // A screen reader reads the picture as what it shows.
    setAccessibleName(qstring(figure_.description.str()));
    update();
}

void FigureView::set_scale(double scale) {
    scale_ = scale;
    update();
}

QRectF FigureView::extent(const Figure& figure, double scale, const QFont& font) {
    const Frame frame{scale};
    const double reach = frame.length(figure.reach);
    // The square spans the reach in every direction round the origin.
    QRectF drawn(-reach, -reach, 2 * reach, 2 * reach);
    const QFontMetricsF metrics(font);
    // Only caption boxes are added; every other shape counts only through the reach square.
    for (const Shape& shape : figure.shapes)
        if (const auto* caption = std::get_if<Caption>(&shape)) drawn |= caption_box(metrics, frame, *caption);
    // A pixel more each way for the smoothing of the edges.
    return drawn.adjusted(-1, -1, 1, 1);
}

// Centred, should the widget be given more room than the drawing takes.
QPointF FigureView::origin() const { return QPointF(width(), height()) / 2 - extent(figure_, scale_, font()).center(); }

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const FigureColours colours = FigureColours::from(palette());
    // The face fills the whole widget, also where the drawing does not reach.
    painter.fillRect(rect(), colours.face);
    // Moving the painter here puts the centre of the extent at the widget's centre.
    painter.translate(origin());
    for (const Shape& shape : figure_.shapes) draw(painter, Frame{scale_}, colours, shape);
}

}  // namespace velmora::runtime
