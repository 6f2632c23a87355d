/*
 * Stores rectangles, colours, offsets, vectors and single values as attributes of a pugixml
 * element and reads them back. Composite types are driven by tables that pair an attribute suffix
 * with a member, and the same table serves writing and reading, so the two agree on names. Public
 * methods handle an absent element, build the name prefix and pass the work to the helpers above
 * them. The Required helpers throw when an attribute is missing or malformed, so readers that
 * tolerate a missing attribute ask Has first.
 */
#include "game/data/tables/stgXMLUtils.h"

#include <stdexcept>
#include <vector>

#include "game/data/tables/TextNumbers.h"

namespace game {
namespace {

std::string Name(std::string_view prefix, std::string_view suffix) {
    std::string name(prefix);
    name += suffix;
    return name;
}

// The node is a light handle, so passing it by value still changes the document. An existing
// attribute is overwritten, which keeps repeated writes from adding duplicates; a new one goes
// after the others.
void Set(pugi::xml_node node, const std::string& name, const std::string& text) {
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    if (!attribute) {
        attribute = node.append_attribute(name.c_str());
    }
    attribute.set_value(text.c_str());
}

void SetFloat(pugi::xml_node node, const std::string& name, float value) {
    // FormatFloat writes the shortest text that reads back as the same float, so storing and
    // loading loses nothing.
    Set(node, name, FormatFloat(value));
}
void SetInt(pugi::xml_node node, const std::string& name, int value) {
    Set(node, name, std::to_string(value));
}

// Because this never returns, the callers can dereference their optional right after the check.
[[noreturn]] void FormatError(const std::string& name, std::string_view text) {
    throw std::invalid_argument("stgXMLUtils: attribute '" + name + "' holds '" + std::string(text) +
                                "', not a value of its kind");
}

// Parses an attribute that must be present.
float RequiredFloat(pugi::xml_node node, const std::string& name) {
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    // A missing attribute is treated as empty text, so the error message shows '' for it.
    std::string_view text = attribute ? attribute.value() : "";
    std::optional<float> value = ParseFloat(text);
    if (!attribute || !value) {
        FormatError(name, text);
    }
    return *value;
}

int RequiredInt(pugi::xml_node node, const std::string& name) {
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    std::string_view text = attribute ? attribute.value() : "";
    std::optional<int> value = ParseInt(text);
    if (!attribute || !value) {
        FormatError(name, text);
    }
    return *value;
}

bool RequiredBool(pugi::xml_node node, const std::string& name) {
    // pugixml gives an empty string for a missing attribute; ParseBool refuses that, so absence
    // throws without a test of its own.
    std::string_view text = node.attribute(name.c_str()).value();
    std::optional<bool> value = ParseBool(text);
    if (!value) {
        FormatError(name, text);
    }
    return *value;
}

bool Has(pugi::xml_node node, const std::string& name) {
    return static_cast<bool>(node.attribute(name.c_str()));
}

// One attribute per member: its name is the prefix followed by the suffix.
template <class T, class M>
struct Attribute {
    const char* suffix;
    // A pointer to member lets one loop reach a different field of the object for each table row.
    M T::*member;
};

// The suffixes are the stored format: after a change here, files written earlier no longer match
// and their reads throw.
constexpr Attribute<stgXMLUtils::Rect, float> kRectAttributes[] = {
    {"RectX", &stgXMLUtils::Rect::x},
    {"RectY", &stgXMLUtils::Rect::y},
    {"RectWidth", &stgXMLUtils::Rect::width},
    {"RectHeight", &stgXMLUtils::Rect::height},
};
constexpr Attribute<stgXMLUtils::Color, float> kColorAttributes[] = {
    {"ColorR", &stgXMLUtils::Color::r},
    {"ColorG", &stgXMLUtils::Color::g},
    {"ColorB", &stgXMLUtils::Color::b},
    {"ColorA", &stgXMLUtils::Color::a},
};
// These suffixes hold an underscore of their own, so the prefix "Pad_" gives
// "Pad_RectOffset_left".
constexpr Attribute<stgXMLUtils::RectOffset, int> kOffsetAttributes[] = {
    {"RectOffset_left", &stgXMLUtils::RectOffset::left},
    {"RectOffset_top", &stgXMLUtils::RectOffset::top},
    {"RectOffset_right", &stgXMLUtils::RectOffset::right},
    {"RectOffset_bottom", &stgXMLUtils::RectOffset::bottom},
};

// The float and int overloads let the templates below pick the conversion from the member's type
// at compile time.
void SetValue(pugi::xml_node node, const std::string& name, float value) {
    SetFloat(node, name, value);
}
void SetValue(pugi::xml_node node, const std::string& name, int value) {
    SetInt(node, name, value);
}
void ReadValue(pugi::xml_node node, const std::string& name, float& value) {
    value = RequiredFloat(node, name);
}
void ReadValue(pugi::xml_node node, const std::string& name, int& value) {
    value = RequiredInt(node, name);
}

// The table's length N is deduced from the array, so a row added to a table is written and read
// without touching the loops.
template <class T, class M, std::size_t N>
void WriteAttributes(pugi::xml_node node, std::string_view prefix, const T& value,
                     const Attribute<T, M> (&attributes)[N]) {
    for (const auto& attribute : attributes) {
        SetValue(node, Name(prefix, attribute.suffix), value.*attribute.member);
    }
}

// Members are assigned one at a time. If the third attribute is malformed, the first two are
// already changed when the exception leaves.
template <class T, class M, std::size_t N>
void ReadAttributes(pugi::xml_node node, std::string_view prefix, T& value,
                    const Attribute<T, M> (&attributes)[N]) {
    for (const auto& attribute : attributes) {
        ReadValue(node, Name(prefix, attribute.suffix), value.*attribute.member);
    }
}

// The parts are views into `text` and must be used while it is still alive. Empty text gives one
// empty part, and "1,,2" gives three.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

void stgXMLUtils::WriteRectToXMLNode(pugi::xml_node node, const Rect& rect) {
    if (node) {
        WriteAttributes(node, "", rect, kRectAttributes);
    }
}

void stgXMLUtils::ReadRectToXMLNode(pugi::xml_node node, Rect& rect) {
    // The reset comes before the node test, so an absent element gives a zero rectangle and not
    // the caller's old value.
    rect = Rect{};
    if (node) {
        ReadAttributes(node, "", rect, kRectAttributes);
    }
}

void stgXMLUtils::ReadRectToXMLNodePadding0(pugi::xml_node node, std::string_view aName, Rect& rect) {
    rect = Rect{};
    if (!node) {
        return;
    }
    const std::string name(aName);
    // A missing attribute reads as empty text and gives a single part, so it ends in the early
    // return below with the rectangle at zero.
    std::vector<std::string_view> parts = SplitCommas(node.attribute(name.c_str()).value());
    // Fewer than four parts is accepted silently, while parts after the fourth are ignored. Once
    // there are four, each of them must be a number or the read throws.
    if (parts.size() <= 3) {
        return;
    }
    float values[4];
    for (int i = 0; i < 4; ++i) {
        std::optional<float> value = ParseFloat(parts[static_cast<std::size_t>(i)]);
        if (!value) {
            FormatError(name, parts[static_cast<std::size_t>(i)]);
        }
        values[i] = *value;
    }
    // The text lists both x limits before the y limits, but MinMaxRect wants the minimum corner
    // first, hence the order 0, 2, 1, 3. "10,40,5,25" becomes x 10, y 5, width 30, height 20.
    rect = Rect::MinMaxRect(values[0], values[2], values[1], values[3]);
}

void stgXMLUtils::WriteColorToXMLNode(pugi::xml_node node, const Color& color) {
    if (node) {
        WriteAttributes(node, "", color, kColorAttributes);
    }
}

void stgXMLUtils::ReadColorToXMLNode(pugi::xml_node node, Color& color) {
    if (!node) {
        color = Color{1.f, 1.f, 1.f, 1.f};
        return;
    }
    // White stands in only for an absent element; an element that lacks one of the four attributes
    // throws.
    ReadAttributes(node, "", color, kColorAttributes);
}

void stgXMLUtils::WriteColor(pugi::xml_node node, std::string_view aName, const Color& color) {
    if (node) {
        WriteAttributes(node, Name(aName, "_"), color, kColorAttributes);
    }
}

void stgXMLUtils::ReadColor(pugi::xml_node node, std::string_view aName, Color& color) {
    if (node) {
        // The underscore is joined to the name first and the table's suffix after it, so aName
        // "Tint" reads "Tint_ColorR". All four attributes must be present.
        ReadAttributes(node, Name(aName, "_"), color, kColorAttributes);
    }
}

void stgXMLUtils::WriteRect(pugi::xml_node node, std::string_view aName, const Rect& rect) {
    if (node) {
        WriteAttributes(node, Name(aName, "_"), rect, kRectAttributes);
    }
}

void stgXMLUtils::ReadRect(pugi::xml_node node, std::string_view aName, Rect& rect) {
    if (node) {
        // There is no reset here, unlike ReadRectToXMLNode: an absent element leaves the caller's
        // rectangle as it was.
        ReadAttributes(node, Name(aName, "_"), rect, kRectAttributes);
    }
}

void stgXMLUtils::WriteVector2(pugi::xml_node node, std::string_view aName, const engine::Vector2& vector) {
    if (node) {
        SetFloat(node, Name(aName, "_x"), vector.x);
        SetFloat(node, Name(aName, "_y"), vector.y);
    }
}

void stgXMLUtils::ReadVector2(pugi::xml_node node, std::string_view aName, engine::Vector2& vector) {
    if (!node) {
        return;
    }
    // The two coordinates are independent: an element with only "_x" set to 3 gives (3, 0). The
    // old value is lost even if a parse then throws.
    vector = engine::Vector2(0.f, 0.f);
    const std::string x = Name(aName, "_x");
    const std::string y = Name(aName, "_y");
    if (Has(node, x)) {
        vector.x = RequiredFloat(node, x);
    }
    if (Has(node, y)) {
        vector.y = RequiredFloat(node, y);
    }
}

void stgXMLUtils::WriteRectOffset(pugi::xml_node node, std::string_view aName, const RectOffset& offset) {
    if (node) {
        WriteAttributes(node, Name(aName, "_"), offset, kOffsetAttributes);
    }
}

void stgXMLUtils::ReadRectOffset(pugi::xml_node node, std::string_view aName, RectOffset& offset) {
    if (node) {
        // The offsets are integers, so text such as "1.5" throws here.
        ReadAttributes(node, Name(aName, "_"), offset, kOffsetAttributes);
    }
}

void stgXMLUtils::WriteBool(pugi::xml_node node, std::string_view aName, bool value) {
    if (node) {
        // ParseBool ignores letter case, so these capitalised words read back.
        Set(node, std::string(aName), value ? "True" : "False");
    }
}

void stgXMLUtils::ReadBool(pugi::xml_node node, std::string_view aName, bool& value) {
    if (!node) {
        return;
    }
    const std::string name(aName);
    // A missing attribute overwrites the caller's value with false, so a default set beforehand
    // survives only when the whole element is absent. Malformed text throws before the assignment
    // and leaves the value alone.
    value = Has(node, name) ? RequiredBool(node, name) : false;
}

void stgXMLUtils::WriteFloat(pugi::xml_node node, std::string_view aName, float value) {
    if (node) {
        SetFloat(node, std::string(aName), value);
    }
}

void stgXMLUtils::ReadFloat(pugi::xml_node node, std::string_view aName, float& value) {
    if (!node) {
        return;
    }
    const std::string name(aName);
    // As in ReadBool, a missing attribute stores zero, while a present but empty one throws.
    value = Has(node, name) ? RequiredFloat(node, name) : 0.f;
}

void stgXMLUtils::WriteInt(pugi::xml_node node, std::string_view aName, int value) {
    if (node) {
        SetInt(node, std::string(aName), value);
    }
}

void stgXMLUtils::ReadInt(pugi::xml_node node, std::string_view aName, int& value) {
    if (!node) {
        return;
    }
    const std::string name(aName);
    value = Has(node, name) ? RequiredInt(node, name) : 0;
}

int stgXMLUtils::ReadInt(pugi::xml_node node, std::string_view aName) {
    // The other overload doesn't touch its output for an absent element, so this start value is
    // the answer in that case.
    int value = 0;
    ReadInt(node, aName, value);
    return value;
}

void stgXMLUtils::WriteString(pugi::xml_node node, std::string_view aName, std::string_view value) {
    if (node) {
        // pugixml is given C strings here, so the views, which need not end in a null character,
        // are copied into strings first.
        Set(node, std::string(aName), std::string(value));
    }
}

void stgXMLUtils::ReadString(pugi::xml_node node, std::string_view aName, std::string& value) {
    // The assignment is unconditional, so an absent element empties the caller's string, where the
    // bool, float and int reads would keep theirs.
    value = ReadString(node, aName);
}

std::string stgXMLUtils::ReadString(pugi::xml_node node, std::string_view aName) {
    if (!node) {
        return {};
    }
    // A missing attribute and an empty one both give "", and neither throws. The result is a copy,
    // so it doesn't depend on the document.
    return node.attribute(std::string(aName).c_str()).value();
}

}  // namespace game
