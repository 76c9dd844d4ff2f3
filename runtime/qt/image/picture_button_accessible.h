#pragma once

#include <QAccessibleWidget>

namespace velmora::runtime {

class PictureView;

// An image control as a screen reader sees it: a push button named by its word, whose press
// action is a left press and release on the picture, delivered exactly as the mouse delivers one.
// A hidden image control, such as a picture store, offers nothing to press.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureView* view);

    QStringList actionNames() const override;
    void doAction(const QString& action_name) override;
    QStringList keyBindingsForAction(const QString& action_name) const override;

private:
    PictureView& view() const;
};

}  // namespace velmora::runtime
