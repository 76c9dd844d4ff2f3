#pragma once

namespace velmora::runtime {

// Counts the live instances of T, so that a soak can prove that the pictures handed to handlers,
// which are shared and could outlive their holders, are all released again. Everything runs on the
// one user-interface thread.
template <class T>
class LiveCount {
public:
    static long live() noexcept { return live_; }

private:
    friend T;
    LiveCount() noexcept { ++live_; }
    LiveCount(const LiveCount&) noexcept { ++live_; }
    LiveCount& operator=(const LiveCount&) noexcept = default;
    ~LiveCount() { --live_; }

    static inline long live_ = 0;
};

}  // namespace velmora::runtime
