#pragma once

namespace velmora::artgen {

// A picture button is drawn raised while released and sunken while pressed.
enum class ButtonState { released, pressed };

}  // namespace velmora::artgen
