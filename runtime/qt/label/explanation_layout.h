#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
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

struct ExplanationParts;

// An explanation's panel laid out at any shrink (1 is its own size), what each shrink's fonts and
// figure measure taken once, since a placement tries the same shrinks on several sides.
class ExplanationLayouts {
public:
    ExplanationLayouts(const ExplanationLook& look, const Figure& figure, QString closing_line, QStringList texts);
    ~ExplanationLayouts();
    ExplanationLayouts(const ExplanationLayouts&) = delete;
    ExplanationLayouts& operator=(const ExplanationLayouts&) = delete;

    // The panel with everything shrunk to stand within `room`: the figure above the texts, or beside
    // them where that suits the room better. Each text is as wide as the room lets it be up to a
    // comfortable line, and never narrower than its widest run that no line may break. None where
    // the room cannot hold it at that shrink.
    std::optional<ExplanationLayout> at(double shrink, QSize room);

    // The shrinks worth trying, largest first: its own size, then the texts a quarter of a point
    // smaller each time, down to the least at which they are still read on a screen of that
    // density, their letters no less than a few of its own pixels high.
    std::vector<double> shrinks(double device_pixel_ratio) const;

private:
    const ExplanationParts& parts_at(double shrink);

    const ExplanationLook& look_;
    const Figure& figure_;
    QString closing_line_;
    QStringList texts_;
    std::vector<std::pair<double, std::unique_ptr<ExplanationParts>>> parts_;
};

}  // namespace velmora::runtime
