#pragma once
// The language the user's system is set to, from the locale settings of the environment.

#include <optional>
#include <string>

namespace engine {

class SystemLanguage {
  public:
    // The ISO 639-1 code in lower case ("ko", "ja", "en", ...), from LC_ALL, LC_MESSAGES or LANG
    // (the first one set); "en" when none is set or the locale is "C" or "POSIX".
    static std::string Code();
    // The locale that decides it, as written ("zh_TW.UTF-8"); empty when none is set.
    static std::string Locale();
    // Makes Code() answer `code` (tests, tools); std::nullopt goes back to the environment.
    static void SetOverride(std::optional<std::string> code);
};

}  // namespace engine
