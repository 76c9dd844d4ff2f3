#pragma once

#include <memory>
#include <span>

#include "runtime/live_count.h"

class QImage;

namespace velmora::runtime {

// An image held by reference. Handing a picture from one control to another shares the object;
// nothing draws into a picture once it is made.
class Picture : public LiveCount<Picture> {
public:
    explicit Picture(QImage image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const QImage& image() const noexcept { return *image_; }

private:
    std::unique_ptr<const QImage> image_;
};

template <class T>
using Ref = std::shared_ptr<T>;

}  // namespace velmora::runtime
