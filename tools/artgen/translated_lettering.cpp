#include "tools/artgen/translated_lettering.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/shaping.h"

namespace velmora::artgen {
namespace {

// The English words are narrowed or stretched to fill their place, so a Latin or Cyrillic word may
// be narrowed too, but not so far that it stops looking like their lettering; beyond this it is
// made smaller instead. Other scripts keep their proportions and are only made smaller: narrowed
// Chinese characters or Arabic letters look misshapen, not condensed.
constexpr double narrowest_latin_share = 0.8;
// Capitals lower than this many pixels of the design could no longer be read.
constexpr int smallest_cap_height = 7;

struct Drawn {
    AlphaMap coverage;
    std::optional<PixelRect> ink;
};

class WordDrawing {
public:
    WordDrawing(const TranslatedWord& word, Typeface& typeface, int width, int height)
        : word_(word), typeface_(typeface), shaped_(shape_word(typeface, word.text)), width_(width), height_(height) {}

    // The word standing on the layout's baseline at its heights, `share` times as wide as its
    // natural proportions, its pen starting at the layout's left column.
    Drawn draw(const WordLayout& layout, double share) const {
        Typeface::RunGeometry geometry{static_cast<double>(layout.left), layout.baseline_row, 0.0, 0.0, std::nullopt};
        if (word_.latin_lettering) {
            geometry.vertical = latin_vertical_scale(typeface_, layout);
            geometry.vertical_rate = geometry.vertical->capital_rate();
        } else {
            geometry.vertical_rate = layout.cap_height / word_.capital_height;
        }
        geometry.horizontal_rate = geometry.vertical_rate * share;
        AlphaMap coverage = typeface_.render_glyphs(shaped_.glyphs, geometry, width_, height_);
        const std::optional<PixelRect> ink = coverage.ink_bounds();
        return {std::move(coverage), ink};
    }

    double natural_share() const { return word_.latin_lettering ? word_.english_stretch : 1.0; }
    double narrowest_share() const { return word_.latin_lettering ? narrowest_latin_share * natural_share() : 1.0; }

private:
    const TranslatedWord& word_;
    Typeface& typeface_;
    ShapedWord shaped_;
    int width_;
    int height_;
};

int ink_width(const Drawn& drawn) { return drawn.ink ? drawn.ink->width() : 0; }

// The English capitals' place made smaller to `cap_height`, about the middle of their band.
WordLayout smaller(const WordLayout& english, int cap_height) {
    const double middle = english.baseline_row - (english.cap_height - 1) / 2.0;
    const int x_height = static_cast<int>(std::lround(english.x_height * cap_height / double(english.cap_height)));
    return {english.left, english.right, static_cast<int>(std::lround(middle + (cap_height - 1) / 2.0)), cap_height,
            x_height};
}

bool within_rows(const PixelRect& ink, const PixelRect& face) {
    return ink.top >= face.top && ink.bottom <= face.bottom;
}

// The columns a word may span: first the English word's, then the whole free face.
struct Columns {
    int left;
    int right;
    int span() const { return right - left + 1; }
};

// The faces a word may be drawn in, in the order they are tried at each height.
std::vector<Typeface*> faces_of(const TranslatedWord& word) {
    std::vector<Typeface*> faces{&word.typeface};
    if (word.latin_lettering && word.narrow_typeface) faces.push_back(word.narrow_typeface);
    return faces;
}

// Where the word stands on the design's grid, and in which of its faces.
struct Placement {
    WordLayout layout;
    Typeface* typeface;
};

// The word's place on the design's grid: its ink columns, baseline and heights, and its face. At
// each height, from the English capitals' down, the word stands in the English word's columns if
// it fits them at its natural width, else in the free face's, narrowed if need be, in its regular
// face or else its narrow one; only where none of these holds is it made smaller, so that a long
// word is as large as the face lets it be.
Placement place_on_design_grid(const TranslatedWord& word, const WordRoom& room, int width, int height) {
    const Columns english{room.english.left, room.english.right};
    const Columns face{room.face.left, room.face.right};
    std::vector<WordDrawing> drawings;
    for (Typeface* typeface : faces_of(word)) drawings.emplace_back(word, *typeface, width, height);
    for (int cap = room.english.cap_height; cap >= smallest_cap_height; --cap) {
        WordLayout layout = smaller(room.english, cap);
        for (std::size_t which = 0; which < drawings.size(); ++which) {
            const WordDrawing& drawing = drawings[which];
            const Drawn natural = drawing.draw(layout, drawing.natural_share());
            if (!natural.ink) throw std::runtime_error("the word left no ink");
            if (!within_rows(*natural.ink, room.face)) continue;
            const int ink = ink_width(natural);
            const bool fits_english = ink <= english.span();
            if (!fits_english && ink > face.span() &&
                ink_width(drawing.draw(layout, drawing.narrowest_share())) > face.span())
                continue;
            const Columns within = fits_english ? english : face;
            const int wanted = std::min(ink, within.span());
            layout.left = within.left + (within.span() - wanted) / 2;
            layout.right = layout.left + wanted - 1;
            return {layout, faces_of(word)[which]};
        }
    }
    throw std::runtime_error("the word does not fit its button even at its smallest");
}

// Ink width grows with the share across, so a bisection finds the widest share whose ink still
// fits the wanted columns; on a finer grid that is the design's width, scaled.
double fit_across(const WordDrawing& drawing, const WordLayout& layout) {
    const int wanted = layout.right - layout.left + 1;
    double low = 0.5 * drawing.narrowest_share();
    double high = 1.5 * drawing.natural_share();
    for (int step = 0; step < 50; ++step) {
        const double share = (low + high) / 2.0;
        (ink_width(drawing.draw(layout, share)) > wanted ? high : low) = share;
    }
    if (ink_width(drawing.draw(layout, low)) != wanted)
        throw std::runtime_error("no width makes the word span its columns exactly");
    return low;
}

}  // namespace

int translated_cap_height(const TranslatedWord& word, const WordRoom& room, int width, int height) {
    return place_on_design_grid(word, room, width, height).layout.cap_height;
}

AlphaMap render_translated_word(const TranslatedWord& word, const WordRoom& room, int density, int width, int height) {
    try {
        const Placement design = place_on_design_grid(word, room, width / density, height / density);
        const WordDrawing drawing(word, *design.typeface, width, height);
        const WordLayout layout = design.layout.scaled(density);
        const Drawn drawn = drawing.draw(layout, fit_across(drawing, layout));
        if (!drawn.ink) throw std::runtime_error("the word left no ink");
        // The pen starts at the wanted column, but the first glyph's side bearing moves the ink;
        // move the finished word by whole pixels.
        return drawn.coverage.shifted(layout.left - drawn.ink->left, 0);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("\"" + std::string(word.text) + "\": " + error.what());
    }
}

}  // namespace velmora::artgen
