// horde-tablegen: writes the generated data tables from the balance values.
//
//   horde-tablegen [DIR]          write <table>.csv into DIR (default: the source assets/Tables)
//   horde-tablegen --check [DIR]  compare instead; exit 1 when a file differs from what
//                                 the balance values give (run by the tests)

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "Generate.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string dir = std::string(HORDE_SOURCE_ASSETS_DIR) + "/Tables";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: horde-tablegen [--check] [DIR]\n";
            return 0;
        } else {
            dir = std::string(arg);
        }
    }
    int failures = 0;
    for (const tablegen::GeneratedTable& table : tablegen::GenerateTables()) {
        const std::string path = dir + "/" + table.name + ".csv";
        if (check) {
            if (ReadFile(path) != table.text) {
                std::cerr << path << ": differs from the balance values; run horde-tablegen and commit\n";
                ++failures;
            }
        } else if (!WriteFile(path, table.text)) {
            std::cerr << path << ": can't write\n";
            ++failures;
        } else {
            std::cout << "wrote " << path << "\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
