#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

#include "runtime/interface/figure.h"

namespace velmora::runtime {

// An explanation's panel at its own size: the font of its texts and the figure's captions, and how
// wide the figure's reach is drawn.
struct ExplanationLook {
    QFont font;
    double figure_reach_pixels;
};

// Where an explanation's parts stand on its panel at a shrink, and the panel's size: the line that
// tells how to close it beside the close button, the figure, then the other texts, one paragraph each.
struct ExplanationLayout {
    double shrink = 1;
    QFont font;
    double figure_scale = 1;  // pixels to a unit of the figure
    QSize size;
    QRect close;
    QRect closing_line;
    QRect figure;
    std::vector<QRect> texts;
};

// The panel laid out with everything shrunk by `shrink` (1 is its own size) to stand within `room`:
// the figure above the texts, or beside them where that suits the room better. Each text is as wide
// as the room lets it be up to a comfortable line, and never narrower than its widest run that no
// line may break. None where the room cannot hold it at that shrink.
std::optional<ExplanationLayout> lay_out(const ExplanationLook& look, const Figure& figure, const QString& closing_line,
                                         const QStringList& texts, double shrink, QSize room);

// The smallest shrink at which the texts are still read: their letters no less than a few of the
// screen's own pixels high.
double least_shrink(const ExplanationLook& look, double device_pixel_ratio);

}  // namespace velmora::runtime
