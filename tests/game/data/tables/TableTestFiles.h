#pragma once
// Writing test files (creating their folders) under a test's temporary folder.

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

inline std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace test
