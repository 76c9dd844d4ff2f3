#pragma once

#include <string>
#include <vector>

namespace velmora::desktop_session {

// This process's environment without the variables that would lead a program elsewhere than the
// session it is started in (another display or runtime directory, another platform, scale or style),
// and with the given NAME=value settings added or put in place of the ones of the same name.
std::vector<std::string> clean_environment(const std::vector<std::string>& settings = {});

}  // namespace velmora::desktop_session
