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
    pugi::xml_document fresh;
    pugi::xml_node copy = fresh.append_child("copy");
    write(copy, value);
    T again{};
    read(copy, again);
    Require(again == value);
}

void CheckName(pugi::xml_node node, const std::string& name) {
    RoundTrip<X::Color>(
        node, [&](pugi::xml_node n, X::Color& c) { X::ReadColor(n, name, c); },
        [&](pugi::xml_node n, const X::Color& c) { X::WriteColor(n, name, c); });
    RoundTrip<X::Rect>(
        node, [&](pugi::xml_node n, X::Rect& r) { X::ReadRect(n, name, r); },
        [&](pugi::xml_node n, const X::Rect& r) { X::WriteRect(n, name, r); });
    RoundTrip<engine::Vector2>(
        node, [&](pugi::xml_node n, engine::Vector2& v) { X::ReadVector2(n, name, v); },
        [&](pugi::xml_node n, const engine::Vector2& v) { X::WriteVector2(n, name, v); });
    RoundTrip<X::RectOffset>(
        node, [&](pugi::xml_node n, X::RectOffset& o) { X::ReadRectOffset(n, name, o); },
        [&](pugi::xml_node n, const X::RectOffset& o) { X::WriteRectOffset(n, name, o); });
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
        node, [&](pugi::xml_node n, std::string& s) { X::ReadString(n, name, s); },
        [&](pugi::xml_node n, const std::string& s) { X::WriteString(n, name, s); });
    try {
        (void)X::ReadInt(node, name);
        (void)X::ReadString(node, name);
        X::Rect padded;
        X::ReadRectToXMLNodePadding0(node, name, padded);
    } catch (const std::invalid_argument&) {
    }
}

// The names an element suggests: each attribute's own name, and what comes before a known
// suffix ("Tint_ColorR" suggests "Tint").
std::vector<std::string> NamesOf(pugi::xml_node node) {
    static const std::string_view kSuffixes[] = {
        "_ColorR", "_ColorA", "_RectX", "_RectHeight", "_x", "_y", "_RectOffset_left", "_RectOffset_bottom"};
    std::vector<std::string> names{""};
    for (pugi::xml_attribute a : node.attributes()) {
        const std::string_view name = a.name();
        names.emplace_back(name);
        for (std::string_view suffix : kSuffixes) {
            if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
                names.emplace_back(name.substr(0, name.size() - suffix.size()));
            }
        }
        if (names.size() > 64) {
            break;
        }
    }
    return names;
}

void CheckElement(pugi::xml_node node) {
    RoundTrip<X::Rect>(node, X::ReadRectToXMLNode, X::WriteRectToXMLNode);
    RoundTrip<X::Color>(node, X::ReadColorToXMLNode, X::WriteColorToXMLNode);
    for (const std::string& name : NamesOf(node)) {
        CheckName(node, name);
    }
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
