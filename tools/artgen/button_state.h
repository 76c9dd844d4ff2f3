#pragma once

namespace artgen {

// A picture button is drawn raised while released and sunken while pressed.
enum class ButtonState { released, pressed };

}  // namespace artgen
