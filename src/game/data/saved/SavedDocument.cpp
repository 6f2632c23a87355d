/*
 * Turns stored JSON text into records and records back into text. ParseStored fetches and checks
 * the text, then DocumentReader visits a record's members one by one, keeping the default where a
 * value is missing or unusable and logging the unusable ones. Each such repair sets one flag,
 * which tells LoadDocument to back up the original text and report the document as repaired. In
 * the other direction DocumentTextWriter appends members to a buffer that WriteDocumentText hands
 * to the preference store.
 */
#include "game/data/saved/SavedDocument.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace game::saved {
namespace {

constexpr std::size_t kLongestLoggedValue = 80;
// The documents nest three deep; text nested far deeper is not one of them. The bound also keeps
// the parser's copies of nested values (which recurse) from running out of stack.
constexpr int kDeepestDocument = 32;

// Whether arrays and objects in `text` nest deeper than `limit` (brackets inside strings aside).
bool NestsDeeperThan(std::string_view text, int limit) {
    // Scans the raw text before anything is parsed, so the limit holds before nested values exist.
    // With a limit of 32, the 33rd bracket open at once gives true. Unbalanced brackets are left
    // for the parser to reject.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" inside a string does not end it.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// A JSON value for a log line: scalars as JSON text, cut short when long; arrays and objects by
// their size only, since a stored document may nest them deeper than a recursive dump can go.
std::string Shown(const Json& value) {
    if (value.is_array()) {
        return "an array of " + std::to_string(value.size());
    }
    if (value.is_object()) {
        return "an object of " + std::to_string(value.size()) + " members";
    }
    const bool cut = value.is_string() && value.get_ref<const std::string&>().size() > kLongestLoggedValue;
    // The cut counts bytes and may split a UTF-8 character; the replace handler keeps dump from
    // throwing on the broken half.
    std::string text = cut ? Json(value.get_ref<const std::string&>().substr(0, kLongestLoggedValue))
                                 .dump(-1, ' ', false, Json::error_handler_t::replace)
                           : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return cut ? text + "..." : text;
}

}  // namespace

const Json* DocumentReader::Member(const char* name) const {
    auto it = object_->find(name);
    return it == object_->end() ? nullptr : &*it;
}

void DocumentReader::Report(std::string_view where, const Json& found, std::string_view used) {
    Fix(where, Shown(found), used);
}

// Every repair ends here, whether from an unreadable value, Clamp, Repair or LeaveOut. The flag is
// not cleared again, so one repair anywhere marks the whole document.
void DocumentReader::Fix(std::string_view where, std::string_view found, std::string_view used) {
    repaired_ = true;
    engine::Log::Error("{0}::LoadData() - \"{1}\" {2}: {3} can't be used; using {4}", owner_, key_, where,
                       found, used);
}

void DocumentReader::Clamp(const char* name, int& value, int low, int high) {
    int used = std::clamp(value, low, high);
    if (used != value) {
        Repair(name, std::to_string(value), std::to_string(used));
        value = used;
    }
}

void DocumentReader::operator()(const char* name, int& value) {
    const Json* member = Member(name);
    // A missing member is no repair: the default stays, with no log line or backup.
    if (!member) {
        return;
    }
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    if (member->is_number_unsigned()) {
        // Read as unsigned 64-bit, since a value above the int64 range would not survive a signed
        // read. For example, 3000000000 becomes 2147483647 and is reported.
        std::uint64_t read = member->get<std::uint64_t>();
        value = static_cast<int>(std::min<std::uint64_t>(read, std::numeric_limits<int>::max()));
        if (read > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Unusable(name, *member, std::to_string(value));
        }
    } else if (member->is_number()) {
        // Integers outside int and numbers with a fraction take the nearest int toward zero.
        double read = member->get<double>();
        double used = std::clamp(std::trunc(read), kLow, kHigh);
        value = static_cast<int>(used);
        // Tells whether anything was lost: 3.0 is taken as 3 without a report, while 2.9 becomes 2
        // and is reported. Integers are compared as 64-bit values.
        bool exact = member->is_number_integer() ? member->get<std::int64_t>() == value : used == read;
        if (!exact) {
            Unusable(name, *member, std::to_string(value));
        }
    } else {
        Unusable(name, *member, std::to_string(value));
    }
}

void DocumentReader::operator()(const char* name, bool& value) {
    const Json* member = Member(name);
    if (!member) {
        return;
    }
    if (member->is_boolean()) {
        value = member->get<bool>();
    } else {
        Unusable(name, *member, value ? "true" : "false");
    }
}

void DocumentReader::operator()(const char* name, DateTime& value) {
    const Json* member = Member(name);
    if (!member) {
        return;
    }
    // Stays empty both for a value that is not a string and for a string Parse rejects, so both
    // keep the default and are reported.
    std::optional<DateTime> read;
    if (member->is_string()) {
        read = DateTime::Parse(member->get_ref<const std::string&>());
    }
    if (read) {
        value = *read;
    } else {
        Unusable(name, *member, value.ToDocumentString());
    }
}

std::optional<Json> ParseStored(std::string_view owner, std::string_view key, std::string& text) {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    text = store.GetString(key);
    if (!NestsDeeperThan(text, kDeepestDocument)) {
        // With exceptions turned off, bad text gives a discarded value instead of a throw. Valid
        // JSON that is not an object, such as a bare list, is refused as well.
        Json json = Json::parse(text, nullptr, false);
        if (!json.is_discarded() && json.is_object()) {
            return std::optional<Json>(std::move(json));
        }
    }
    // The backup has to come before the return: on a missing document the manager starts fresh and
    // may save its defaults over this same key.
    std::string backup = KeepBackup(key, text);
    engine::Log::Error(
        "{0}::LoadData() - \"{1}\" is not a readable document; its text is kept under \"{2}\" and the "
        "defaults are "
        "used",
        owner, key, backup);
    return std::nullopt;
}

std::string KeepBackup(std::string_view key, const std::string& text) {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const std::string base = std::string(key) + ".unreadable";
    std::string candidate = base;
    // Tries "<key>.unreadable", then ".unreadable.2", ".unreadable.3" and so on, stopping at a
    // free key or at one that already holds this text. Loading the same bad text repeatedly
    // therefore adds no further copies.
    for (int n = 2; store.HasKey(candidate); ++n) {
        if (store.GetString(candidate) == text) {
            return candidate;
        }
        candidate = base + "." + std::to_string(n);
    }
    store.SetString(candidate, text);
    return candidate;
}

void DocumentTextWriter::Name(const char* name) {
    if (!first_) {
        out_ += ',';
    }
    // Object sets this to true at each opening brace, so only the first member goes without a
    // comma. It is false again after a nested object closes, so the outer object's next member
    // gets its comma.
    first_ = false;
    String(name);
    out_ += ':';
}

void DocumentTextWriter::Number(std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign. to_chars writes no terminating
    // zero, so the text is appended by its end pointer.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, ec == std::errc{} ? end : digits);
}

// Escapes as the JSON library's compact dump does (UTF-8 kept as it is).
void DocumentTextWriter::String(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void WriteDocumentText(std::string_view key, std::string& buffer) {
    engine::PreferenceStore::Current().SetString(key, buffer);
}

}  // namespace game::saved
