#pragma once

#include <functional>
#include <memory>

#include "runtime/live_count.h"
#include "runtime/ref.h"

class QImage;

namespace velmora::runtime {

// An image held by reference. Handing a picture from one control to another shares the object;
// nothing draws into a picture once it is made.
class Picture : public LiveCount<Picture> {
public:
    explicit Picture(QImage image);
    // A picture decoded only when it is first drawn, so that pictures the first frame does not show
    // cost nothing at start.
    explicit Picture(std::function<QImage()> decode);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const QImage& image() const;

private:
    mutable std::function<QImage()> decode_;
    mutable std::unique_ptr<const QImage> image_;
};

}  // namespace velmora::runtime
