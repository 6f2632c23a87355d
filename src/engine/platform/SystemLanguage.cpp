/*
 * Cuts the environment's locale down to a language code, unless an override held for the whole
 * process answers first.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> code;
    return code;
}

// "ja_JP.UTF-8" -> "ja"; "C", "POSIX" -> "en".
std::string LanguageOf(std::string_view locale) {
    std::string_view lang = locale.substr(0, locale.find_first_of("_.@"));
    // "C.UTF-8" has become "C" by now, so it gives "en" as well.
    if (lang.empty() || lang == "C" || lang == "POSIX") {
        return "en";
    }
    std::string code;
    for (char c : lang) {
        // tolower() is undefined for negative values other than EOF, and a plain char can be
        // negative.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

std::string SystemLanguage::Code() {
    if (Override()) {
        return *Override();
    }
    return LanguageOf(Locale());
}

std::string SystemLanguage::Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to an empty string counts as unset, and the next one is tried.
        if (const char* value = std::getenv(name); value && *value) {
            return value;
        }
    }
    return {};
}

void SystemLanguage::SetOverride(std::optional<std::string> code) {
    Override() = std::move(code);
}

}  // namespace engine
