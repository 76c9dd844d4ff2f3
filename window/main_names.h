#pragma once

#include <string_view>

// The names of the window Main and of its controls, declared once, beside its description: the
// description, the handlers and the tests all call them by these, exactly as they were given.
namespace velmora::window::names {

inline constexpr std::string_view Main = "Main";

inline constexpr std::string_view Label1 = "Label1";      // "Hours", beside the hour list
inline constexpr std::string_view Label2 = "Label2";      // "Minutes", beside the minute list
inline constexpr std::string_view Label3 = "Label3";      // the title drawn on the window
inline constexpr std::string_view Answer = "Answer";      // the angle, once calculated
inline constexpr std::string_view CHour = "CHour";        // the hour list
inline constexpr std::string_view CMinutes = "CMinutes";  // the minute list

inline constexpr std::string_view Command1 = "Command1";  // the calculate button
inline constexpr std::string_view Normal = "Normal";      // its released picture's store
inline constexpr std::string_view Image1 = "Image1";      // its pressed picture's store
inline constexpr std::string_view cmdExit = "cmdExit";    // the exit button
inline constexpr std::string_view Image2 = "Image2";      // its released picture's store
inline constexpr std::string_view Image3 = "Image3";      // its pressed picture's store

}  // namespace velmora::window::names
