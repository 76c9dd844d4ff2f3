// Writes the richest image of the program's icon file as a PNG, the format desktop icon themes
// read. Run by the build: icon_png <icon file> <png file>.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: icon_png <icon file> <png file>\n";
        return 2;
    }
    QCoreApplication application(argc, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QImage richest;
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        // The images stand in order of colour depth, so the last is the shaded one.
        richest = image;
    } while (reader.jumpToNextImage());
    if (richest.isNull() || !richest.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "icon_png: cannot turn " << argv[1] << " into " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
