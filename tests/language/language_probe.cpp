// Says which language the program would speak to a user of this environment: the translation's
// name, or "English"; given a number of degrees, the answer for it as that user reads it.
#include <cstdio>
#include <cstdlib>

#include "runtime/interface/language.h"
#include "runtime/interface/tagged_number.h"

int main(int argc, char** argv) {
    const velmora::runtime::Language& language = velmora::runtime::Language::user();
    if (argc > 1) {
        const velmora::runtime::Number degrees(std::strtod(argv[1], nullptr));
        std::puts(language.counted("Main", "%n Degrees", degrees).c_str());
        return 0;
    }
    const std::string& name = language.name();
    std::puts(name.empty() ? "English" : name.c_str());
    return 0;
}
