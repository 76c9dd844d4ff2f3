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

// Room left between the figure's captions and the widget's edge, in pixels.
constexpr double margin = 6;

double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The colour moved toward `toward` until it stands `wanted` to 1 against the face.
QColor held_against(const QColor& face, QColor colour, const QColor& toward, double wanted) {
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
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians), -std::cos(radians)};
}

// How a figure's units stand on the widget: scaled about its centre.
struct Frame {
    double scale;

    QPointF at(Point point) const { return {point.x * scale, point.y * scale}; }
    double length(double units) const { return units * scale; }
};

// A caption's box, set beyond its point in its direction so that its nearest corner clears it.
QRectF caption_box(const QFontMetricsF& metrics, const Frame& frame, const Caption& caption) {
    const QSizeF size(metrics.horizontalAdvance(qstring(caption.text.str())), metrics.height());
    const QPointF centre =
        frame.at(caption.at) + toward(caption.direction) * (4 + std::hypot(size.width(), size.height()) / 2);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

// The room a caption takes beyond the figure's reach, whichever way it stands.
double caption_room(const QFontMetricsF& metrics, const Figure& figure) {
    double room = 0;
    for (const Shape& shape : figure.shapes)
        if (const auto* caption = std::get_if<Caption>(&shape)) {
            const double widest = std::max(metrics.horizontalAdvance(qstring(caption->text.str())),
                                           metrics.horizontalAdvance(qstring(caption->widest.str())));
            room = std::max(room, 4 + std::hypot(widest, metrics.height()));
        }
    return room;
}

void draw(QPainter& painter, const Frame& frame, const FigureColours& colours, const Shape& shape) {
    const auto pen = [&](Ink ink, double width) {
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
                flat.setCapStyle(Qt::FlatCap);
                painter.setPen(flat);
                const QPointF centre = frame.at(part.centre);
                for (int mark = 0; mark < part.count; ++mark) {
                    const QPointF way = toward(360.0 * mark / part.count);
                    painter.drawLine(centre + way * frame.length(part.inner), centre + way * frame.length(part.outer));
                }
            } else if constexpr (std::is_same_v<Part, Line>) {
                painter.setPen(pen(part.ink, part.width));
                painter.drawLine(frame.at(part.from), frame.at(part.to));
            } else if constexpr (std::is_same_v<Part, Sector>) {
                if (part.span <= 0) return;
                const double r = frame.length(part.radius);
                const QPointF centre = frame.at(part.centre);
                QPainterPath sector;
                sector.moveTo(centre);
                // Qt counts angles counter-clockwise from three o'clock.
                sector.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90 - part.from, -part.span);
                sector.closeSubpath();
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours.of(part.ink));
                painter.drawPath(sector);
            } else if constexpr (std::is_same_v<Part, Caption>) {
                painter.setPen(colours.of(part.ink));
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
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

FigureColours FigureColours::from(const QPalette& palette) {
    const QColor face = palette.color(QPalette::ToolTipBase);
    const QColor starker = luminance(face) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor line = held_against(face, palette.color(QPalette::ToolTipText), starker, 4.5);
    return {face, line, held_against(face, palette.color(QPalette::Highlight), line, 3.0)};
}

const QColor& FigureColours::of(Ink ink) const {
    switch (ink) {
        case Ink::face: return face;
        case Ink::line: return line;
        case Ink::shade: return shade;
    }
    return line;
}

FigureView::FigureView(QWidget* parent, int side) : QWidget(parent) { setFixedSize(side, side); }

void FigureView::set_figure(Figure figure) {
    figure_ = std::move(figure);
    // A screen reader reads the picture as what it shows.
    setAccessibleName(qstring(figure_.description.str()));
    update();
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const FigureColours colours = FigureColours::from(palette());
    painter.fillRect(rect(), colours.face);
    painter.translate(width() / 2.0, height() / 2.0);
    const double room =
        std::min(width(), height()) / 2.0 - margin - caption_room(QFontMetricsF(painter.font()), figure_);
    const Frame frame{std::max(room, 1.0) / figure_.reach};
    for (const Shape& shape : figure_.shapes) draw(painter, frame, colours, shape);
}

}  // namespace velmora::runtime
