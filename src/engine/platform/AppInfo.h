#pragma once
// What the platform tells about the application.

#include <string>

namespace engine {

class AppInfo {
public:
    // The application's version string ("0.1.0").
    static std::string Version();
};

}  // namespace engine
