// The XML value utilities. An input is an XML document, or, when it does not parse, lines of
// "name=value" made into the attributes of one element. Every read, under every name the element
// suggests, must give a value or throw std::invalid_argument (nothing else), and every value read
// must come back the same after it is written to a fresh element; anything else aborts.

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/stgXMLUtils.h"

namespace {

using X = game::stgXMLUtils;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The element values are written to and read back from; emptied before each use (one document
// for the run: a document per value would cost more than everything else).
pugi::xml_node FreshElement() {
    static pugi::xml_document scratch;
    static pugi::xml_node element = scratch.append_child("copy");
    element.remove_attributes();
    return element;
}

// Reads a value with `read`; when that works, writes it to a fresh element with `write` and
// requires the same value back.
template <class T, class Read, class Write>
void RoundTrip(pugi::xml_node node, Read read, Write write) {
    T value{};
    try {
        read(node, value);
    } catch (const std::invalid_argument&) {
        return;
    }
    pugi::xml_node copy = FreshElement();
    write(copy, value);
    T again{};
    read(copy, again);
    Require(again == value);
}

// What an attribute name suggests reading: a group under the name before a known suffix
// ("Tint_ColorR" suggests the colour "Tint"), or a single value under the name itself.
enum class Kind { Color, Rect, Vector2, RectOffset, Single };

void CheckName(pugi::xml_node node, const std::string& name, Kind kind) {
    switch (kind) {
        case Kind::Color:
            RoundTrip<X::Color>(
                node, [&](pugi::xml_node n, X::Color& c) { X::ReadColor(n, name, c); },
                [&](pugi::xml_node n, const X::Color& c) { X::WriteColor(n, name, c); });
            return;
        case Kind::Rect:
            RoundTrip<X::Rect>(
                node, [&](pugi::xml_node n, X::Rect& r) { X::ReadRect(n, name, r); },
                [&](pugi::xml_node n, const X::Rect& r) { X::WriteRect(n, name, r); });
            return;
        case Kind::Vector2:
            RoundTrip<engine::Vector2>(
                node, [&](pugi::xml_node n, engine::Vector2& v) { X::ReadVector2(n, name, v); },
                [&](pugi::xml_node n, const engine::Vector2& v) { X::WriteVector2(n, name, v); });
            return;
        case Kind::RectOffset:
            RoundTrip<X::RectOffset>(
                node, [&](pugi::xml_node n, X::RectOffset& o) { X::ReadRectOffset(n, name, o); },
                [&](pugi::xml_node n, const X::RectOffset& o) { X::WriteRectOffset(n, name, o); });
            return;
        case Kind::Single:
            break;
    }
    RoundTrip<bool>(
        node, [&](pugi::xml_node n, bool& b) { X::ReadBool(n, name, b); },
        [&](pugi::xml_node n, const bool& b) { X::WriteBool(n, name, b); });
    RoundTrip<float>(
        node, [&](pugi::xml_node n, float& f) { X::ReadFloat(n, name, f); },
        [&](pugi::xml_node n, const float& f) { X::WriteFloat(n, name, f); });
    RoundTrip<int>(
        node, [&](pugi::xml_node n, int& i) { X::ReadInt(n, name, i); },
        [&](pugi::xml_node n, const int& i) { X::WriteInt(n, name, i); });
    RoundTrip<std::string>(
        node, [&](pugi::xml_node n, std::string& t) { X::ReadString(n, name, t); },
        [&](pugi::xml_node n, const std::string& t) { X::WriteString(n, name, t); });
    try {
        (void)X::ReadInt(node, name);
        (void)X::ReadString(node, name);
        X::Rect padded;
        X::ReadRectToXMLNodePadding0(node, name, padded);
    } catch (const std::invalid_argument&) {
    }
}

void CheckElement(pugi::xml_node node) {
    RoundTrip<X::Rect>(node, X::ReadRectToXMLNode, X::WriteRectToXMLNode);
    RoundTrip<X::Color>(node, X::ReadColorToXMLNode, X::WriteColorToXMLNode);
    static const std::pair<std::string_view, Kind> kSuffixes[] = {{"_ColorR", Kind::Color},
                                                                  {"_RectX", Kind::Rect},
                                                                  {"_x", Kind::Vector2},
                                                                  {"_y", Kind::Vector2},
                                                                  {"_RectOffset_left", Kind::RectOffset}};
    int attributes = 0;
    for (pugi::xml_attribute a : node.attributes()) {
        if (++attributes > 64) {
            break;
        }
        const std::string_view name = a.name();
        CheckName(node, std::string(name), Kind::Single);
        for (auto [suffix, kind] : kSuffixes) {
            if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
                CheckName(node, std::string(name.substr(0, name.size() - suffix.size())), kind);
            }
        }
    }
    CheckName(node, "absent", Kind::Single);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) {
        doc.reset();
        pugi::xml_node node = doc.append_child("node");
        std::string_view text(reinterpret_cast<const char*>(data), size);
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            const std::size_t eq = line.find('=');
            const std::string name(line.substr(0, eq));
            const std::string value(eq == std::string_view::npos ? "" : line.substr(eq + 1));
            if (!name.empty() && name.find('\0') == std::string::npos) {
                node.append_attribute(name.c_str()).set_value(value.c_str());
            }
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        }
    }
    // The first 32 elements, depth first.
    int elements = 0;
    std::vector<pugi::xml_node> stack{doc.document_element()};
    while (!stack.empty() && stack.back() && elements++ < 32) {
        pugi::xml_node node = stack.back();
        stack.pop_back();
        CheckElement(node);
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element) {
                stack.push_back(child);
            }
        }
    }
    CheckElement(pugi::xml_node());  // an absent element
    return 0;
}
