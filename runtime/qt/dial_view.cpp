#include "runtime/qt/dial_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>
#include <numbers>

namespace velmora::runtime {

namespace {

// The dial's parts as fractions of its radius. The hands and the sector stop short of the hour
// marks, so that each can be told apart where it ends.
constexpr double hour_hand_length = 0.48;
constexpr double minute_hand_length = 0.72;
constexpr double sector_radius = 0.84;
constexpr double mark_inner = 0.88;
constexpr int dial_size = 240;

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

// A point at `length` from the centre in the direction of a clock's angle: clockwise from twelve,
// with y growing downward.
QPointF at(double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180;
    return {length * std::sin(radians), -length * std::cos(radians)};
}

}  // namespace

double contrast_ratio(const QColor& one, const QColor& other) {
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

DialColours DialColours::from(const QPalette& palette) {
    const QColor face = palette.color(QPalette::ToolTipBase);
    const QColor starker = luminance(face) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor ink = held_against(face, palette.color(QPalette::ToolTipText), starker, 4.5);
    return {face, ink, held_against(face, palette.color(QPalette::Highlight), ink, 3.0)};
}

DialView::DialView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dial"));
    setFixedSize(dial_size, dial_size);
}

QSize DialView::sizeHint() const { return {dial_size, dial_size}; }

void DialView::set_hands(double hour_hand, double minute_hand, const QString& angle) {
    hour_hand_ = hour_hand;
    minute_hand_ = minute_hand;
    angle_ = angle;
    // A screen reader reads the picture as the angle it shows.
    setAccessibleName(angle);
    update();
}

void DialView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DialColours colours = DialColours::from(palette());
    painter.fillRect(rect(), colours.face);
    painter.translate(width() / 2.0, height() / 2.0);
    // Around the face stays room for the angle written beside it, whichever way it stands.
    const QFontMetricsF metrics(painter.font());
    const double widest =
        std::max(metrics.horizontalAdvance(angle_), metrics.horizontalAdvance(QStringLiteral("000.0°")));
    const double written = std::hypot(widest, metrics.height());
    const double radius = std::min(width(), height()) / 2.0 - 6 - written;
    paint_sector(painter, colours, radius);
    paint_face(painter, colours, radius);
    paint_hands(painter, colours, radius);
    paint_angle(painter, colours, radius);
}

void DialView::paint_face(QPainter& painter, const DialColours& colours, double radius) const {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.ink, 2));
    painter.drawEllipse(QPointF(), radius, radius);
    painter.setPen(QPen(colours.ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    for (int hour = 0; hour < 12; ++hour)
        painter.drawLine(at(hour * 30, radius * mark_inner), at(hour * 30, radius - 1));
}

// The smaller angle, from the one hand the short way round to the other.
void DialView::paint_sector(QPainter& painter, const DialColours& colours, double radius) const {
    const double clockwise = std::fmod(minute_hand_ - hour_hand_ + 360, 360);
    const double from = clockwise <= 180 ? hour_hand_ : minute_hand_;
    const double span = clockwise <= 180 ? clockwise : 360 - clockwise;
    if (span <= 0) return;
    const double r = radius * sector_radius;
    QPainterPath sector;
    sector.moveTo(0, 0);
    // Qt counts angles counter-clockwise from three o'clock.
    sector.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90 - from, -span);
    sector.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.sector);
    painter.drawPath(sector);
}

// Each hand has a thin edge of the face's colour, so that it stands out over the shaded sector.
void DialView::paint_hands(QPainter& painter, const DialColours& colours, double radius) const {
    const auto hand = [&](double degrees, double length, double width) {
        painter.setPen(QPen(colours.face, width + 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(), at(degrees, radius * length));
        painter.setPen(QPen(colours.ink, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(), at(degrees, radius * length));
    };
    // The hour hand lies over the minute hand, so that the shorter one stays whole where they cross.
    hand(minute_hand_, minute_hand_length, 3);
    hand(hour_hand_, hour_hand_length, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.ink);
    painter.drawEllipse(QPointF(), 4, 4);
}

// The angle is written outside the rim, across from the middle of the sector.
void DialView::paint_angle(QPainter& painter, const DialColours& colours, double radius) const {
    const double clockwise = std::fmod(minute_hand_ - hour_hand_ + 360, 360);
    const double middle = clockwise <= 180 ? hour_hand_ + clockwise / 2 : minute_hand_ + (360 - clockwise) / 2;
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(angle_), metrics.height());
    // Far enough out that the text's nearest corner clears the rim whichever way it stands.
    const double out = radius + 4 + std::hypot(size.width(), size.height()) / 2;
    const QPointF centre = at(middle, out);
    painter.setPen(colours.ink);
    painter.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, angle_);
}

}  // namespace velmora::runtime
