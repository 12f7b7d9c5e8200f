// savetool: prints a save table as JSON, or decodes and encodes it again (see Dump.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/savetool/Dump.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return savetool::Run(args, std::cout, std::cerr);
}
