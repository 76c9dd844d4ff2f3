#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::real_window {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Point centre() const { return {x + width / 2, y + height / 2}; }
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, Rgb colour);  // as #RRGGBB

// The largest difference over the three channels.
int colour_distance(Rgb a, Rgb b);

// Pixels as a person sees them: a rectangle of a screen, or of a picture file.
class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<Rgb> pixels);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    Rgb at(int x, int y) const {
        return pixels_.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x));
    }
    Image region(Rect rect) const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

// How many pixels differ from the other image's by more than the tolerance; the images are the same size.
int count_differing(const Image& a, const Image& b, int tolerance);

Image load_jpeg(const std::string& path);
Image load_png(const std::string& path);  // its colours, without its transparency
void save_ppm(const Image& image, const std::string& path);

}  // namespace velmora::real_window
