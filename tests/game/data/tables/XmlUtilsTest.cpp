/*
 * Checks the helpers that store values as XML attributes and read them back. Values are first
 * written and read again on one element. Then come the incomplete inputs, where the result depends
 * on what is missing: the element itself, or only an attribute of it. The last test takes a
 * rectangle from a single comma-separated attribute.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

#include "game/data/tables/stgXMLUtils.h"

using game::stgXMLUtils;
using Rect = stgXMLUtils::Rect;
using Color = stgXMLUtils::Color;

namespace {

class XmlUtilsTest : public ::testing::Test {
  protected:
    pugi::xml_document doc;
    // Created inside doc by its initializer, so doc must stay declared before it.
    pugi::xml_node node = doc.append_child("Panel");
    // A default-constructed pugixml node is a null handle; it stands for an element that was not
    // found.
    pugi::xml_node absent;
};

TEST_F(XmlUtilsTest, ValuesRoundTripUnderTheirAttributeNames) {
    stgXMLUtils::WriteRectToXMLNode(node, {1.5f, 2.f, 30.f, 40.25f});
    stgXMLUtils::WriteColor(node, "tint", {0.1f, 0.2f, 0.3f, 1.f});
    stgXMLUtils::WriteVector2(node, "pivot", {0.5f, -1.f});
    stgXMLUtils::WriteRectOffset(node, "pad", {1, 2, 3, 4});
    stgXMLUtils::WriteBool(node, "on", true);
    stgXMLUtils::WriteInt(node, "count", -7);
    stgXMLUtils::WriteString(node, "title", "보스");
    // 1e20 and 0.1 check that the number text is exact enough to give back the same float at the
    // end of this test.
    stgXMLUtils::WriteRect(node, "area", {0.f, 0.f, 1e20f, 0.1f});

    EXPECT_STREQ(node.attribute("RectHeight").value(), "40.25");
    EXPECT_STREQ(node.attribute("tint_ColorR").value(), "0.1");
    EXPECT_STREQ(node.attribute("on").value(), "True");
    EXPECT_STREQ(node.attribute("pad_RectOffset_bottom").value(), "4");

    // Starts from other values, so a read that changed nothing would be noticed.
    Rect rect{9, 9, 9, 9};
    stgXMLUtils::ReadRectToXMLNode(node, rect);
    EXPECT_EQ(rect, (Rect{1.5f, 2.f, 30.f, 40.25f}));
    Color color;
    stgXMLUtils::ReadColor(node, "tint", color);
    EXPECT_EQ(color, (Color{0.1f, 0.2f, 0.3f, 1.f}));
    engine::Vector2 pivot;
    stgXMLUtils::ReadVector2(node, "pivot", pivot);
    EXPECT_EQ(pivot, engine::Vector2(0.5f, -1.f));
    stgXMLUtils::RectOffset offset;
    stgXMLUtils::ReadRectOffset(node, "pad", offset);
    EXPECT_EQ(offset, (stgXMLUtils::RectOffset{1, 2, 3, 4}));
    bool on = false;
    stgXMLUtils::ReadBool(node, "on", on);
    EXPECT_TRUE(on);
    EXPECT_EQ(stgXMLUtils::ReadInt(node, "count"), -7);
    EXPECT_EQ(stgXMLUtils::ReadString(node, "title"), "보스");
    Rect area;
    stgXMLUtils::ReadRect(node, "area", area);
    EXPECT_EQ(area, (Rect{0.f, 0.f, 1e20f, 0.1f}));
}

TEST_F(XmlUtilsTest, ReadsWithoutElementOrAttribute) {
    Rect rect{1, 2, 3, 4};
    stgXMLUtils::ReadRectToXMLNode(absent, rect);
    EXPECT_EQ(rect, Rect{}) << "starts as the zero rectangle";
    Color color;
    stgXMLUtils::ReadColorToXMLNode(absent, color);
    EXPECT_EQ(color, (Color{1, 1, 1, 1})) << "opaque white without an element";
    Color kept{0.5f, 0.5f, 0.5f, 0.5f};
    stgXMLUtils::ReadColor(absent, "tint", kept);
    EXPECT_EQ(kept, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    // None of these start values is what a reset gives, so a kept output and a reset one can be
    // told apart in both rounds below.
    bool flag = true;
    float number = 3.f;
    int whole = 3;
    std::string text = "kept";
    stgXMLUtils::ReadBool(absent, "x", flag);
    stgXMLUtils::ReadFloat(absent, "x", number);
    stgXMLUtils::ReadInt(absent, "x", whole);
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 3.f);
    EXPECT_EQ(whole, 3) << "no element leaves the outputs untouched";
    stgXMLUtils::ReadString(absent, "x", text);
    EXPECT_EQ(text, "") << "the string forms give the empty text";

    // The same variables, still at true, 3 and 3, now meet an element that exists but lacks the
    // attribute.
    stgXMLUtils::ReadBool(node, "x", flag);
    stgXMLUtils::ReadFloat(node, "x", number);
    stgXMLUtils::ReadInt(node, "x", whole);
    EXPECT_FALSE(flag);
    EXPECT_EQ(number, 0.f);
    EXPECT_EQ(whole, 0) << "an element without the attribute resets the outputs";
    EXPECT_EQ(stgXMLUtils::ReadInt(absent, "x"), 0);

    engine::Vector2 v{5.f, 5.f};
    // Only the y part is present, so x ends at 0 and not at its earlier 5.
    node.append_attribute("half_y") = "2";
    stgXMLUtils::ReadVector2(node, "half", v);
    EXPECT_EQ(v, engine::Vector2(0.f, 2.f)) << "from (0, 0), then the attributes present";
}

TEST_F(XmlUtilsTest, MissingOrMalformedAttributesAreFormatErrors) {
    Rect rect;
    // The unnamed rectangle and color forms need their attributes once the element exists; only a
    // missing element gives their defaults.
    EXPECT_THROW(stgXMLUtils::ReadRectToXMLNode(node, rect), std::invalid_argument);
    Color color;
    EXPECT_THROW(stgXMLUtils::ReadColorToXMLNode(node, color), std::invalid_argument);
    node.append_attribute("n") = "twelve";
    int n = 0;
    EXPECT_THROW(stgXMLUtils::ReadInt(node, "n", n), std::invalid_argument);
    node.append_attribute("b") = "yes";
    bool b = false;
    EXPECT_THROW(stgXMLUtils::ReadBool(node, "b", b), std::invalid_argument);
}

TEST_F(XmlUtilsTest, PaddingRectFromFourNumbers) {
    // The minimum and maximum pairs become position and size: x 10, y 5, width 30 - 10 = 20,
    // height 25 - 5 = 20.
    node.append_attribute("frame") = "10,30,5,25";
    node.append_attribute("short") = "1,2,3";
    Rect rect{1, 1, 1, 1};
    stgXMLUtils::ReadRectToXMLNodePadding0(node, "frame", rect);
    EXPECT_EQ(rect, (Rect{10.f, 5.f, 20.f, 20.f})) << "xMin, xMax, yMin, yMax";
    EXPECT_EQ(rect.xMax(), 30.f);
    EXPECT_EQ(rect.yMax(), 25.f);
    // rect still holds the result above, so the zero rectangle shows that it is reset even when
    // the text is rejected.
    stgXMLUtils::ReadRectToXMLNodePadding0(node, "short", rect);
    EXPECT_EQ(rect, Rect{}) << "three parts leave the zero rectangle";
}

}  // namespace
