#pragma once
// Stores and reads values as attributes of an XML element. Every operation does nothing
// (reads leave their output untouched) when the element is absent, except where noted.
// Reads that parse an attribute without a presence check throw std::invalid_argument when
// it is missing or malformed. Numbers are written in their default text form; booleans as
// "True" and "False".

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

class stgXMLUtils {
  public:
    struct Rect {
        float x = 0.f;
        float y = 0.f;
        float width = 0.f;
        float height = 0.f;
        float xMin() const { return x; }
        float xMax() const { return x + width; }
        float yMin() const { return y; }
        float yMax() const { return y + height; }
        static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
            return {xmin, ymin, xmax - xmin, ymax - ymin};
        }
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    struct Color {
        float r = 0.f;
        float g = 0.f;
        float b = 0.f;
        float a = 0.f;
        friend bool operator==(const Color&, const Color&) = default;
    };
    struct RectOffset {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        friend bool operator==(const RectOffset&, const RectOffset&) = default;
    };

    // "RectX", "RectY", "RectWidth", "RectHeight". The read starts from the zero rectangle.
    static void WriteRectToXMLNode(pugi::xml_node node, const Rect& rect);
    static void ReadRectToXMLNode(pugi::xml_node node, Rect& rect);
    // One attribute of four comma-separated numbers: xMin, xMax, yMin, yMax.
    static void ReadRectToXMLNodePadding0(pugi::xml_node node, std::string_view aName, Rect& rect);

    // "ColorR" .. "ColorA". Without an element the read gives opaque white.
    static void WriteColorToXMLNode(pugi::xml_node node, const Color& color);
    static void ReadColorToXMLNode(pugi::xml_node node, Color& color);

    // aName + "_ColorR" .. "_ColorA".
    static void WriteColor(pugi::xml_node node, std::string_view aName, const Color& color);
    static void ReadColor(pugi::xml_node node, std::string_view aName, Color& color);
    // aName + "_RectX" .. "_RectHeight".
    static void WriteRect(pugi::xml_node node, std::string_view aName, const Rect& rect);
    static void ReadRect(pugi::xml_node node, std::string_view aName, Rect& rect);
    // aName + "_x", "_y"; the read starts from (0, 0) and parses the attributes present.
    static void WriteVector2(pugi::xml_node node, std::string_view aName, const engine::Vector2& vector);
    static void ReadVector2(pugi::xml_node node, std::string_view aName, engine::Vector2& vector);
    // aName + "_RectOffset_left", "_top", "_right", "_bottom".
    static void WriteRectOffset(pugi::xml_node node, std::string_view aName, const RectOffset& offset);
    static void ReadRectOffset(pugi::xml_node node, std::string_view aName, RectOffset& offset);

    // Single values under aName: the read starts from false / 0 and parses when present.
    static void WriteBool(pugi::xml_node node, std::string_view aName, bool value);
    static void ReadBool(pugi::xml_node node, std::string_view aName, bool& value);
    static void WriteFloat(pugi::xml_node node, std::string_view aName, float value);
    static void ReadFloat(pugi::xml_node node, std::string_view aName, float& value);
    static void WriteInt(pugi::xml_node node, std::string_view aName, int value);
    static void ReadInt(pugi::xml_node node, std::string_view aName, int& value);
    static int ReadInt(pugi::xml_node node, std::string_view aName);
    static void WriteString(pugi::xml_node node, std::string_view aName, std::string_view value);
    static void ReadString(pugi::xml_node node, std::string_view aName, std::string& value);
    static std::string ReadString(pugi::xml_node node, std::string_view aName);

    // Engine assets are not stored in XML: these do nothing.
    template <class T>
    static void WriteGUISkin(pugi::xml_node, std::string_view, const T&) {}
    template <class T>
    static void ReadGUISkin(pugi::xml_node, std::string_view, T&) {}
    template <class T>
    static void WriteTexture2D(pugi::xml_node, std::string_view, const T&) {}
    template <class T>
    static void ReadTexture2D(pugi::xml_node, std::string_view, T&) {}
    template <class T>
    static void WriteAudioClip(pugi::xml_node, std::string_view, const T&) {}
    template <class T>
    static void ReadAudioClip(pugi::xml_node, std::string_view, T&) {}
    template <class T>
    static void WriteMaterial(pugi::xml_node, std::string_view, const T&) {}
    template <class T>
    static void ReadMaterial(pugi::xml_node, std::string_view, T&) {}
};

}  // namespace game
