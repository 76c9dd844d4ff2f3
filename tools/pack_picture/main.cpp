// pack_picture IN OUT: reads the picture IN, drawn for a dense screen, and writes it to OUT as a
// packed picture ready to draw.
// pack_picture --scaled DENSITY RATIO IN OUT: the same for IN, drawn for screens of DENSITY, as a
// screen of RATIO shows it: scaled down smoothly by the painter as the program draws it there.
// Fails, writing nothing, on a file it cannot read, so that a broken picture stops the build.
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "pack.h"

namespace {

// Read as the program read its pictures: by the reader for the format the name ends in.
QImage read_picture(const char* path) {
    const std::string_view name(path);
    const auto dot = name.rfind('.');
    const QByteArray format = dot == std::string_view::npos ? QByteArray() : QByteArray(path + dot + 1);
    QImageReader reader(QString::fromLocal8Bit(path), format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// 32-bit pixels premultiplied by their alpha, as the program draws them.
QImage drawable(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The picture drawn as the program's painter draws it on a screen of this ratio: from the
// top-left corner, scaled smoothly onto a clear canvas of its size at that ratio.
QImage scaled_for(QImage picture, double density, double ratio) {
    picture.setDevicePixelRatio(density);
    const QSize size(static_cast<int>(std::ceil(picture.width() * ratio / density)),
                     static_cast<int>(std::ceil(picture.height() * ratio / density)));
    QImage canvas(size, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture);
    painter.end();
    canvas.setDevicePixelRatio(1);
    return canvas;
}

// Written beside the target and renamed over it, so that an interrupted build leaves no half file.
bool write_words(const std::vector<std::uint32_t>& words, const std::filesystem::path& path) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(words.data()),
                  static_cast<std::streamsize>(words.size() * sizeof(std::uint32_t)));
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

std::optional<double> positive_number(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value > 0)) return std::nullopt;
    return value;
}

int usage() {
    std::cerr << "usage: pack_picture [--scaled DENSITY RATIO] IN OUT\n";
    return EXIT_FAILURE;
}

// The density the file was drawn for and the ratio of the screen it is scaled for.
struct Scaling {
    double density, ratio;
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<Scaling> scaling;
    int first = 1;
    if (argc == 6 && std::string_view(argv[1]) == "--scaled") {
        const auto density = positive_number(argv[2]);
        const auto ratio = positive_number(argv[3]);
        if (!density || !ratio) return usage();
        scaling = Scaling{*density, *ratio};
        first = 4;
    } else if (argc != 3) {
        return usage();
    }
    const char* in = argv[first];
    const char* out = argv[first + 1];
    QImage picture = read_picture(in);
    if (picture.isNull()) {
        std::cerr << "pack_picture: cannot read " << in << '\n';
        return EXIT_FAILURE;
    }
    picture = drawable(picture);
    if (scaling) picture = scaled_for(picture, scaling->density, scaling->ratio);
    if (!write_words(velmora::pack_picture::pack(picture), out)) {
        std::cerr << "pack_picture: cannot write " << out << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
