#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/AngleDegrees.h"
#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Time/MorvaLocal.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Support/Roots/RegistryEnvironment.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

// Every shared value type as a member of one reflected object, so that a settings or skin file can hold it.
namespace ValueXmlTest
{
class CValueTypes : public Root::CBaseObject
{
    DECLARE_CLASS(ValueXmlTest::CValueTypes)

public:
    Library::LONGPOSITION m_position;
    Library::DOUBLEPOSITION m_doublePosition;
    Library::Heading m_heading;
    Library::AngleDegrees m_angle;
    Library::CSize m_size;
    Library::Point2 m_point2;
    Library::Point2i m_point2i;
    Library::Point3 m_point3;
    Library::Point4 m_point4;
    Library::Matrix4 m_matrix;
    Library::Timestamp::Runtime_t m_runtime;
    Library::Timestamp::MorvaUtc_t m_utc;
    Library::Timestamp::MorvaLocal_t m_local;
    Library::CIso m_country;
    Library::CIso m_region;
};
}  // namespace ValueXmlTest

BEGIN_REGISTER_CLASS(ValueXmlTest::CValueTypes, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_position, "position", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_doublePosition, "double_position", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_heading, "heading", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_angle, "angle", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_size, "size", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_point2, "point2", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_point2i, "point2i", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_point3, "point3", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_point4, "point4", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_matrix, "matrix", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_runtime, "runtime", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_utc, "utc", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_local, "local", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_country, "country", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_region, "region", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

namespace
{
using Library::CSerializeXml;
using Root::CString;
using Library::Timestamp::MorvaLocal_t;
using Library::Timestamp::MorvaUtc_t;
using Library::Timestamp::Runtime_t;
using ValueXmlTest::CValueTypes;

const CSerializeXml::ElementPath kSection{CString("Values")};

// An ordinary value of every type.
CValueTypes MakeValues()
{
    CValueTypes values;
    values.m_position = {-17912345, 4512345};
    values.m_doublePosition = {1234567.5, -7654321.25};
    values.m_heading = 271.5f;
    values.m_angle = -45.25f;
    values.m_size = {640, -480};
    values.m_point2 = {1.5f, -2.5f};
    values.m_point2i = Library::Point2i::Invalid;
    values.m_point3 = {0.25f, -0.125f, 1000.0f};
    values.m_point4 = {0.0f, 0.5f, 1.0f, 0.75f};
    for (int i = 0; i < 16; ++i)
        values.m_matrix.m_m[i] = static_cast<float>(i) * 0.5f - 3.0f;
    values.m_runtime = Runtime_t::FromNumber(-5);  // past the wrap of the tick
    values.m_utc = MorvaUtc_t::FromNumber(86400);
    values.m_local = MorvaLocal_t::FromNumber(978307200);
    values.m_country = Library::CIso("USA");
    values.m_region = Library::CIso("deu05");
    return values;
}

class ValueTypesXmlTest : public testing::Test
{
protected:
    // Saves land in the writable root; reads find the file there too.
    static CString Path() { return CString("values.xml"); }

    // The member's element in the saved file.
    const tinyxml2::XMLElement* SavedMember(const char* key)
    {
        EXPECT_EQ(m_document.LoadFile(m_roots.Writable("values.xml").c_str()), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* object = m_document.FirstChildElement("Root")->FirstChildElement("Values");
        return object->FirstChildElement("object")->FirstChildElement(key);
    }

    bool LoadMembers(const std::string& members, CValueTypes& values) const
    {
        m_roots.Folder().WriteFile("data/values.xml", "<Root><Values><object>" + members + "</object></Values></Root>");
        return CSerializeXml::SimpleLoad(Path(), kSection, values);
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    tinyxml2::XMLDocument m_document;
};

TEST_F(ValueTypesXmlTest, EveryValueTypeSurvivesARoundTrip)
{
    CValueTypes saved = MakeValues();
    ASSERT_TRUE(CSerializeXml::SimpleSave(Path(), kSection, saved));

    CValueTypes loaded;
    ASSERT_TRUE(CSerializeXml::SimpleLoad(Path(), kSection, loaded));
    EXPECT_EQ(loaded.m_position, saved.m_position);
    EXPECT_EQ(loaded.m_doublePosition.lX, saved.m_doublePosition.lX);
    EXPECT_EQ(loaded.m_doublePosition.lY, saved.m_doublePosition.lY);
    EXPECT_EQ(loaded.m_heading, saved.m_heading);
    EXPECT_EQ(loaded.m_angle, saved.m_angle);
    EXPECT_EQ(loaded.m_size, saved.m_size);
    EXPECT_EQ(loaded.m_point2, saved.m_point2);
    EXPECT_EQ(loaded.m_point2i, saved.m_point2i);
    EXPECT_EQ(loaded.m_point3, saved.m_point3);
    EXPECT_EQ(loaded.m_point4, saved.m_point4);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(loaded.m_matrix.m_m[i], saved.m_matrix.m_m[i]) << i;
    EXPECT_EQ(loaded.m_runtime, saved.m_runtime);
    EXPECT_EQ(loaded.m_utc, saved.m_utc);
    EXPECT_EQ(loaded.m_local, saved.m_local);
    EXPECT_EQ(loaded.m_country, saved.m_country);
    EXPECT_EQ(loaded.m_region, saved.m_region);
}

TEST_F(ValueTypesXmlTest, FloatingPointValuesReadBackExactly)
{
    // Members (the position's doubles, the point's floats) and container elements (the matrix's floats).
    const float floats[] = {FLT_MAX, -FLT_MAX, 1e-40f, 0.1f, -0.0f, 3.4e38f, 16777217.0f, 1e-7f};
    CValueTypes saved;
    saved.m_doublePosition = Library::DOUBLEPOSITION::Invalid;
    saved.m_point2 = {1e30f, -FLT_MAX};
    for (int i = 0; i < 16; ++i)
        saved.m_matrix.m_m[i] = floats[i % std::size(floats)] * (i < 8 ? 1.0f : -1.0f);
    ASSERT_TRUE(CSerializeXml::SimpleSave(Path(), kSection, saved));
    EXPECT_STREQ(SavedMember("double_position")->FirstChildElement("x")->Attribute("value"),
                 "-1.7976931348623157e+308");

    CValueTypes loaded;
    ASSERT_TRUE(CSerializeXml::SimpleLoad(Path(), kSection, loaded));
    EXPECT_TRUE(loaded.m_doublePosition == Library::DOUBLEPOSITION::Invalid);
    EXPECT_EQ(loaded.m_doublePosition.lY, -DBL_MAX);
    EXPECT_EQ(loaded.m_point2, saved.m_point2);
    EXPECT_EQ(std::memcmp(loaded.m_matrix.m_m, saved.m_matrix.m_m, sizeof(saved.m_matrix.m_m)), 0);

    // Files written with six decimals still read.
    ASSERT_TRUE(
        LoadMembers(R"(<double_position><x value="2.500000"/><y value="-0.125000"/></double_position>)", loaded));
    EXPECT_EQ(loaded.m_doublePosition.lX, 2.5);
    EXPECT_EQ(loaded.m_doublePosition.lY, -0.125);
}

TEST_F(ValueTypesXmlTest, RecordsAreStoredUnderTheirMemberKeys)
{
    CValueTypes saved = MakeValues();
    ASSERT_TRUE(CSerializeXml::SimpleSave(Path(), kSection, saved));

    struct
    {
        const char* member;
        const char* child;  // null: the value is on the member's own element
        const char* value;
    } const cases[] = {
        {"position", "x", "-17912345"},
        {"position", "y", "4512345"},
        {"double_position", "y", "-7654321.25"},
        {"heading", "heading", "271.5"},
        {"angle", "angle", "-45.25"},
        {"size", "x", "640"},
        {"point2i", "x", "-2147483648"},
        {"point4", "w", "0.75"},
        {"runtime", nullptr, "-5"},
        {"utc", nullptr, "86400"},
        {"country", nullptr, "usa"},
        {"region", nullptr, "deu05"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(std::string(entry.member) + "/" + (entry.child ? entry.child : ""));
        const tinyxml2::XMLElement* element = SavedMember(entry.member);
        ASSERT_NE(element, nullptr);
        if (entry.child)
            element = element->FirstChildElement(entry.child);
        ASSERT_NE(element, nullptr);
        EXPECT_STREQ(element->Attribute("value"), entry.value);
    }

    // The matrix's floats: a "values" array of 16 "data" blocks, in index order.
    const tinyxml2::XMLElement* values = SavedMember("matrix")->FirstChildElement("values");
    ASSERT_NE(values, nullptr);
    EXPECT_STREQ(values->Attribute("size"), "16");
    int count = 0;
    for (const tinyxml2::XMLElement* data = values->FirstChildElement("data"); data;
         data = data->NextSiblingElement("data"))
        ++count;
    EXPECT_EQ(count, 16);
    EXPECT_STREQ(values->FirstChildElement("data")->Attribute("value"), "-3");
}

std::string MatrixData(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<data value=\"" + std::to_string(i) + "\"/>";
    return text;
}

TEST_F(ValueTypesXmlTest, BrokenValuesFailTheLoad)
{
    struct
    {
        const char* name;
        std::string members;
        bool loads;
        std::function<bool(const CValueTypes&)> check;  // after a load that succeeds
    } const cases[] = {
        {"matrix of 16", "<matrix><values size=\"16\">" + MatrixData(16) + "</values></matrix>", true,
         [](const CValueTypes& v) { return v.m_matrix.m_m[15] == 15.0f; }},
        {"matrix of 3 keeps the rest", "<matrix><values>" + MatrixData(3) + "</values></matrix>", true,
         [](const CValueTypes& v) { return v.m_matrix.m_m[2] == 2.0f && v.m_matrix.m_m[15] == 1.0f; }},
        {"matrix size 12", "<matrix><values size=\"12\">" + MatrixData(12) + "</values></matrix>", false, nullptr},
        {"matrix of 17 without size", "<matrix><values>" + MatrixData(17) + "</values></matrix>", false, nullptr},
        {"position without y", "<position><x value=\"1\"/></position>", false, nullptr},
        {"stamp that is no number", "<runtime value=\"soon\"/>", false, nullptr},
        {"stamp without value", "<utc/>", false, nullptr},
        {"empty code is the invalid one", "<country value=\"\"/>", true,
         [](const CValueTypes& v) { return v.m_country == Library::CIso::GetInvalid(); }},
        {"code of six characters", "<country value=\"deu051\"/>", false, nullptr},
        {"code of four characters", "<country value=\"deu0\"/>", false, nullptr},
        {"code with a sign", "<country value=\"u-a\"/>", false, nullptr},
        {"code of three letters beyond ASCII", "<country value=\"\xC3\xA4\xC3\xB6\xC3\xBC\"/>", false, nullptr},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        CValueTypes values;
        values.m_matrix = Library::Matrix4::m_Identity;
        values.m_country = Library::CIso("can");
        ASSERT_EQ(LoadMembers(entry.members, values), entry.loads);
        if (entry.check)
        {
            EXPECT_TRUE(entry.check(values));
        }
    }
}
}  // namespace
