#pragma once
// Saved documents: records stored as compact JSON objects under a key of the preference store,
// one member per field in declared order under the field's name; ints as numbers, bools as
// true/false, enumerations by name, dates in DateTime's saved form, lists as arrays of objects.
// Reading takes members in any order, ignores members it does not know and leaves a missing one
// at the record's default. A value that cannot be read as its field is logged and the field keeps
// its default; the document's original text is then kept under a backup key.
//
// A record lists its members once, for writing and for reading, each stored under its own name:
//   HORDE_SAVED_MEMBERS(gold, list)
// which stands for
//   template <class Self, class V>
//   static void Members(Self& self, V& v) { v("gold", self.gold); v("list", self.list); }
// A record (a document, or an entry of one of its lists) may check what was read into it with
//   void Validate(saved::DocumentReader& reader);
// which runs right after its members are read; Clamp and Repair there name the member with its
// place in the document ("list[2].level").

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/EnumNames.h"

#define HORDE_SAVED_MEMBER(member) v(#member, self.member);
#define HORDE_SAVED_MEMBERS(...)                                                   \
    template <class Self, class V>                                                 \
    static void Members(Self& self, V& v) {                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HORDE_SAVED_MEMBER, __VA_ARGS__)) \
    }

namespace game::saved {

using Json = nlohmann::ordered_json;

template <class R>
Json ToJson(const R& record);

class DocumentWriter {
  public:
    explicit DocumentWriter(Json& object) : object_(object) {}
    void operator()(const char* name, int value) { object_[name] = value; }
    void operator()(const char* name, bool value) { object_[name] = value; }
    void operator()(const char* name, const DateTime& value) { object_[name] = value.ToDocumentString(); }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E value) {
        // A value outside the enumeration has no name; its number at least reads back as unknown.
        std::string_view text = EnumName(value);
        if (text.empty()) {
            object_[name] = static_cast<std::int64_t>(value);
        } else {
            object_[name] = text;
        }
    }
    template <class T>
    void operator()(const char* name, const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& item : list) {
            array.push_back(ToJson(item));
        }
        object_[name] = std::move(array);
    }

  private:
    Json& object_;
};

template <class R>
Json ToJson(const R& record) {
    Json object = Json::object();
    DocumentWriter writer(object);
    R::Members(record, writer);
    return object;
}

// Writes a record's compact JSON text straight into a string, the same text as
// ToJson(record).dump(), with no JSON values built and, once the string has grown to the
// document's size, no allocation (the score is saved several times a play).
class DocumentTextWriter {
  public:
    explicit DocumentTextWriter(std::string& out) : out_(out) {}

    template <class R>
    void Object(const R& record) {
        out_ += '{';
        first_ = true;
        R::Members(record, *this);
        out_ += '}';
        first_ = false;
    }

    void operator()(const char* name, int value) {
        Name(name);
        Number(value);
    }
    void operator()(const char* name, bool value) {
        Name(name);
        out_ += value ? "true" : "false";
    }
    void operator()(const char* name, const DateTime& value) {
        Name(name);
        String(value.ToDocumentString());
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E value) {
        Name(name);
        std::string_view text = EnumName(value);
        if (text.empty()) {
            Number(static_cast<std::int64_t>(value));
        } else {
            String(text);
        }
    }
    template <class T>
    void operator()(const char* name, const std::vector<T>& list) {
        Name(name);
        out_ += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                out_ += ',';
            }
            Object(list[i]);
        }
        out_ += ']';
        first_ = false;
    }

  private:
    void Name(const char* name);
    void Number(std::int64_t value);
    void String(std::string_view text);

    std::string& out_;
    bool first_ = true;
};

// Reads the members of one stored document; `owner` (the manager's class name) and `key` name
// the document in log lines.
class DocumentReader {
  public:
    DocumentReader(std::string_view owner, std::string_view key) : owner_(owner), key_(key) {}

    template <class R>
    void Read(const Json& object, R& record) {
        ReadObject(object, record, "");
    }

    void operator()(const char* name, int& value);
    void operator()(const char* name, bool& value);
    void operator()(const char* name, DateTime& value);
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& value) {
        const Json* member = Member(name);
        if (!member) {
            return;
        }
        std::optional<E> read;
        if (member->is_string()) {
            read = ParseEnum<E>(member->get_ref<const std::string&>());
        } else if (member->is_number_integer()) {
            read = member->is_number_unsigned()
                       ? EnumFromInt<E>(static_cast<std::int64_t>(
                             std::min<std::uint64_t>(member->get<std::uint64_t>(), INT64_MAX)))
                       : EnumFromInt<E>(member->get<std::int64_t>());
        }
        if (read) {
            value = *read;
        } else {
            Unusable(name, *member, EnumName(value));
        }
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& list) {
        const Json* member = Member(name);
        if (!member) {
            return;
        }
        if (!member->is_array()) {
            Unusable(name, *member, "an empty list");
            list.clear();
            return;
        }
        list.clear();
        for (std::size_t i = 0; i < member->size(); ++i) {
            const Json& element = (*member)[i];
            std::string where = Where(name) + "[" + std::to_string(i) + "]";
            if (!element.is_object()) {
                Report(where, element, "nothing (the entry is left out)");
                continue;
            }
            T item{};
            ReadObject(element, item, where + ".");
            list.push_back(std::move(item));
        }
    }

    // Holds `value` within [low, high]: a value outside is logged and replaced by the nearest bound.
    void Clamp(const char* name, int& value, int low, int high);
    // Replaces a value the game can't use (`found`) by `used`, with a log line.
    void Repair(const char* member, std::string_view found, std::string_view used) {
        Fix(Where(member), found, used);
    }
    // Leaves out the entries of the list member `name` that `problem` finds fault with (it names
    // what the game can't use, "character 999", or answers empty), each with its log line.
    template <class T, class Problem>
    void LeaveOut(const char* name, std::vector<T>& list, Problem problem) {
        std::vector<T> kept;
        kept.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string fault = problem(list[i]);
            if (fault.empty()) {
                kept.push_back(std::move(list[i]));
            } else {
                Fix(Where(name) + "[" + std::to_string(i) + "]", fault, "nothing (the entry is left out)");
            }
        }
        list = std::move(kept);
    }
    bool repaired() const { return repaired_; }

  private:
    template <class R>
    void ReadObject(const Json& object, R& record, std::string prefix) {
        const Json* outerObject = object_;
        std::string outerPrefix = std::move(prefix_);
        object_ = &object;
        prefix_ = std::move(prefix);
        R::Members(record, *this);
        if constexpr (requires { record.Validate(*this); }) {
            record.Validate(*this);
        }
        object_ = outerObject;
        prefix_ = std::move(outerPrefix);
    }
    const Json* Member(const char* name) const;
    std::string Where(const char* name) const { return prefix_ + name; }
    void Unusable(const char* name, const Json& found, std::string_view used) {
        Report(Where(name), found, used);
    }
    void Report(std::string_view where, const Json& found, std::string_view used);
    void Fix(std::string_view where, std::string_view found, std::string_view used);

    std::string owner_;
    std::string key_;
    const Json* object_ = nullptr;
    std::string prefix_;
    bool repaired_ = false;
};

// The document stored under `key` as a JSON object, and its text in `text`. None when the key is
// missing, or when its text is not a JSON object: that text is then kept under a backup key
// ("<key>.unreadable") and logged, so that the defaults written next never destroy it.
std::optional<Json> ParseStored(std::string_view owner, std::string_view key, std::string& text);

// Stores `text` under "<key>.unreadable" (or ".unreadable.2", ... when taken by other text) and
// returns that key; an identical backup already there is reused.
std::string KeepBackup(std::string_view key, const std::string& text);

// Writes `record` compactly under `key` (no flush: the store saves at the end of the frame),
// through a text buffer kept between calls (see DocumentTextWriter).
void WriteDocumentText(std::string_view key, std::string& buffer);
template <class R>
void WriteRecord(std::string_view key, const R& record) {
    static std::string buffer;
    buffer.clear();
    DocumentTextWriter(buffer).Object(record);
    if (buffer.capacity() < buffer.size() * 3 / 2) {
        buffer.reserve(buffer.size() * 3 / 2);  // room for the document to grow (new scores)
    }
    WriteDocumentText(key, buffer);
}

enum class DocumentState {
    Missing,   // no usable document: the manager starts from its defaults
    Read,      // read as stored
    Repaired,  // read, with values the game can't use replaced; the manager should save it again
};

// Reads the document under `key` into `record` (over its defaults). A repaired document's
// original text is kept under its backup key.
template <class R>
DocumentState LoadDocument(std::string_view owner, std::string_view key, R& record) {
    std::string text;
    std::optional<Json> json = ParseStored(owner, key, text);
    if (!json) {
        return DocumentState::Missing;
    }
    DocumentReader reader(owner, key);
    reader.Read(*json, record);
    if (!reader.repaired()) {
        return DocumentState::Read;
    }
    KeepBackup(key, text);
    return DocumentState::Repaired;
}

}  // namespace game::saved
