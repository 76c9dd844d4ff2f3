// Says which language the program would speak to a user of this environment: the translation's
// name, or "English".
#include <cstdio>

#include "runtime/language.h"

int main() {
    const std::string& name = velmora::runtime::Language::user().name();
    std::puts(name.empty() ? "English" : name.c_str());
    return 0;
}
