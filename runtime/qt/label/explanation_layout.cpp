#include "runtime/qt/label/explanation_layout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "runtime/qt/label/figure_view.h"

namespace velmora::runtime {

namespace {

// At its own size, in pixels.
constexpr double margin = 10;
constexpr double spacing = 8;
// A comfortable line, in lines' heights of the text.
constexpr double comfortable_width = 17;
// The least height of a text's letters on the screen, in the screen's own pixels.
constexpr double least_device_pixels = 8;

// The widest run of a text that no line may break, such as a sum kept whole.
int unbroken_width(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(0);
    layout.endLayout();
    return static_cast<int>(std::ceil(layout.minimumWidth()));
}

// The height of a text wrapped at a width, as a label wraps it.
int wrapped_height(const QString& text, const QFont& font, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

}  // namespace

// Everything of a layout that does not depend on how its parts are set out.
struct ExplanationParts {
    QFont font;
    int margin;
    int spacing;
    int close_side;
    double figure_scale;
    QSize figure;
    int narrowest;    // the texts' widest unbroken run, the closing line beside the close button
    int comfortable;  // as wide as a text is wanted
};

namespace {

using Parts = ExplanationParts;

Parts measured(const ExplanationLook& look, const Figure& figure, const QString& closing_line, const QStringList& texts,
               double shrink) {
    Parts parts;
    parts.font = look.font;
    parts.font.setPointSizeF(look.font.pointSizeF() * shrink);
    parts.margin = std::max(2, static_cast<int>(std::lround(margin * shrink)));
    parts.spacing = std::max(2, static_cast<int>(std::lround(spacing * shrink)));
    const int line = QFontMetrics(parts.font).height();
    parts.close_side = static_cast<int>(std::lround(line * 1.4));
    parts.figure_scale = look.figure_reach_pixels * shrink / figure.reach;
    parts.figure = FigureView::extent(figure, parts.figure_scale, parts.font).size().toSize();
    parts.narrowest = unbroken_width(closing_line, parts.font) + parts.spacing + parts.close_side;
    for (const QString& text : texts) parts.narrowest = std::max(parts.narrowest, unbroken_width(text, parts.font));
    parts.comfortable = static_cast<int>(comfortable_width * line);
    return parts;
}

// The closing line with the close button at the end of its row, across a column from its top;
// gives the row's bottom.
int set_closing_row(ExplanationLayout& layout, const Parts& parts, const QString& closing_line, QRect column) {
    const int line_width = column.width() - parts.spacing - parts.close_side;
    const int line_height = wrapped_height(closing_line, parts.font, line_width);
    const int row = std::max(parts.close_side, line_height);
    layout.closing_line = QRect(column.left(), column.top() + (row - line_height) / 2, line_width, line_height);
    layout.close = QRect(column.right() + 1 - parts.close_side, column.top(), parts.close_side, parts.close_side);
    return column.top() + row;
}

// The texts one under the other across a column from its top; gives the last one's bottom.
int set_texts(ExplanationLayout& layout, const Parts& parts, const QStringList& texts, QRect column) {
    int top = column.top();
    for (const QString& text : texts) {
        const int height = wrapped_height(text, parts.font, column.width());
        layout.texts.emplace_back(column.left(), top, column.width(), height);
        top += height + parts.spacing / 2;
    }
    return top - parts.spacing / 2;
}

// The figure above the texts, centred.
std::optional<ExplanationLayout> figure_above(const Parts& parts, const QString& closing_line, const QStringList& texts,
                                              QSize room) {
    const int least = std::max(parts.narrowest, parts.figure.width());
    const int width = std::min(room.width() - 2 * parts.margin, std::max(parts.comfortable, least));
    if (width < least) return std::nullopt;
    ExplanationLayout layout;
    const int row_bottom = set_closing_row(layout, parts, closing_line, QRect(parts.margin, parts.margin, width, 0));
    layout.figure =
        QRect(QPoint(parts.margin + (width - parts.figure.width()) / 2, row_bottom + parts.spacing), parts.figure);
    const int bottom =
        set_texts(layout, parts, texts, QRect(parts.margin, layout.figure.bottom() + 1 + parts.spacing, width, 0));
    layout.size = QSize(width + 2 * parts.margin, bottom + parts.margin);
    if (layout.size.height() > room.height()) return std::nullopt;
    return layout;
}

// The figure at the start, the texts beside it.
std::optional<ExplanationLayout> figure_beside(const Parts& parts, const QString& closing_line,
                                               const QStringList& texts, QSize room) {
    const int width =
        std::min(room.width() - 2 * parts.margin - parts.figure.width() - parts.spacing, parts.comfortable);
    if (width < parts.narrowest) return std::nullopt;
    ExplanationLayout layout;
    const int left = parts.margin + parts.figure.width() + parts.spacing;
    const int row_bottom = set_closing_row(layout, parts, closing_line, QRect(left, parts.margin, width, 0));
    const int bottom = set_texts(layout, parts, texts, QRect(left, row_bottom + parts.spacing, width, 0));
    const int height = std::max(bottom - parts.margin, parts.figure.height());
    layout.figure = QRect(QPoint(parts.margin, parts.margin + (height - parts.figure.height()) / 2), parts.figure);
    layout.size = QSize(left + width + parts.margin, height + 2 * parts.margin);
    if (layout.size.height() > room.height()) return std::nullopt;
    return layout;
}

}  // namespace

ExplanationLayouts::ExplanationLayouts(const ExplanationLook& look, const Figure& figure, QString closing_line,
                                       QStringList texts)
    : look_(look), figure_(figure), closing_line_(std::move(closing_line)), texts_(std::move(texts)) {}

ExplanationLayouts::~ExplanationLayouts() = default;

const ExplanationParts& ExplanationLayouts::parts_at(double shrink) {
    for (const auto& [measured_at, parts] : parts_)
        if (measured_at == shrink) return *parts;
    parts_.emplace_back(shrink,
                        std::make_unique<ExplanationParts>(measured(look_, figure_, closing_line_, texts_, shrink)));
    return *parts_.back().second;
}

std::optional<ExplanationLayout> ExplanationLayouts::at(double shrink, QSize room) {
    const Parts& parts = parts_at(shrink);
    // A room wider than high takes the figure beside the texts first.
    std::optional<ExplanationLayout> layout = room.width() > room.height()
                                                  ? figure_beside(parts, closing_line_, texts_, room)
                                                  : figure_above(parts, closing_line_, texts_, room);
    if (!layout)
        layout = room.width() > room.height() ? figure_above(parts, closing_line_, texts_, room)
                                              : figure_beside(parts, closing_line_, texts_, room);
    if (!layout) return std::nullopt;
    layout->shrink = shrink;
    layout->font = parts.font;
    layout->figure_scale = parts.figure_scale;
    return layout;
}

std::vector<double> ExplanationLayouts::shrinks(double device_pixel_ratio) const {
    constexpr double step = 0.25;
    const double points = look_.font.pointSizeF();
    const double least = std::min(1.0, least_device_pixels / (QFontInfo(look_.font).pixelSize() * device_pixel_ratio));
    std::vector<double> shrinks{1};
    for (int steps = 1; (points - steps * step) / points >= least; ++steps)
        shrinks.push_back((points - steps * step) / points);
    return shrinks;
}

}  // namespace velmora::runtime
