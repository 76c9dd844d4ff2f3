#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace velmora::runtime {

// The colours of a dial, held to the web's accessibility guidelines against its face: the ink of
// the marks, the hands and the written angle at least 4.5 to 1, the shaded sector at least 3 to 1.
struct DialColours {
    QColor face;
    QColor ink;
    QColor sector;

    // From a palette's tooltip colours, as the desktop's theme gives them (light, dark or high
    // contrast), with the highlight for the sector; a pair that falls short is made to hold.
    static DialColours from(const QPalette& palette);
};

double contrast_ratio(const QColor& one, const QColor& other);

// A clock face drawn as vectors at the screen's density: a round face with its twelve hour marks,
// the two hands and the smaller angle between them shaded, its value written beside the sector.
// A clock turns the same way in every language, so the dial is never mirrored.
class DialView : public QWidget {
public:
    explicit DialView(QWidget* parent);

    // Degrees clockwise from twelve; the angle as written.
    void set_hands(double hour_hand, double minute_hand, const QString& angle);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint_face(QPainter& painter, const DialColours& colours, double radius) const;
    void paint_sector(QPainter& painter, const DialColours& colours, double radius) const;
    void paint_hands(QPainter& painter, const DialColours& colours, double radius) const;
    void paint_angle(QPainter& painter, const DialColours& colours, double radius) const;

    double hour_hand_ = 0;
    double minute_hand_ = 0;
    QString angle_;
};

}  // namespace velmora::runtime
