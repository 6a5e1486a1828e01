#include "Support/Reflection/ReflectedTestTypes.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

namespace
{

using Root::CString;
using Root::TMember;
using TestReflection::CCar;
using TestReflection::CValues;
using TestReflection::CVehicle;
using TestReflection::EColor;

TMember const& MemberOf(Root::CClassInfo const& info, char const* name)
{
    TMember const* member = info.GetMember(name);
    EXPECT_NE(member, nullptr) << name;
    return *member;
}

CString Write(Root::CBaseObject const& object, char const* name)
{
    TMember const& member = MemberOf(*object.GetClassInfo(), name);
    return member.BaseTypeToString(&object, member.HasFlag(Root::MfHex));
}

void Read(Root::CBaseObject& object, char const* name, char const* text)
{
    MemberOf(*object.GetClassInfo(), name).StringToBaseType(CString(text), &object);
}

TEST(TMemberTest, WritesEachBaseTypeInItsTextForm)
{
    CValues values;
    values.m_bFlag = true;
    values.m_nInt8 = -1;
    values.m_nInt16 = -5;
    values.m_nInt32 = -70000;
    values.m_nInt64 = -5000000000;
    values.m_nUInt8 = 200;
    values.m_nUInt16 = 60000;
    values.m_nUInt32 = 255;
    values.m_nHex = 255;
    values.m_nUInt64 = 0x123456789ABCDEF0;
    values.m_fFloat = 0.5f;
    values.m_dDouble = -2.25;

    struct
    {
        char const* member;
        char const* text;
    } const cases[] = {
        {"m_bFlag", "true"},
        {"m_nInt8", "4294967295"},
        {"m_nInt16", "-5"},
        {"m_nInt32", "-70000"},
        {"m_nInt64", "-5000000000"},
        {"m_nUInt8", "200"},
        {"m_nUInt16", "60000"},
        {"m_nUInt32", "255"},
        {"m_nHex", "0xff"},
        {"m_nUInt64", "1311768467463790320"},
        {"m_fFloat", "0.5"},
        {"m_dDouble", "-2.25"},
        {"m_eColor", ""},  // not a base type
    };
    for (auto const& entry : cases)
    {
        SCOPED_TRACE(entry.member);
        EXPECT_EQ(Write(values, entry.member), entry.text);
    }

    values.m_nInt8 = static_cast<int8_t>(0xC8);
    EXPECT_EQ(Write(values, "m_nInt8"), "4294967240");
    EXPECT_EQ(MemberOf(CValues::m_ClassInfo, "m_nUInt64").ValueToString(&values.m_nUInt64, true), "0x123456789abcdef0");
    // The hex request leaves signed numbers alone.
    EXPECT_EQ(MemberOf(CValues::m_ClassInfo, "m_nInt16").ValueToString(&values.m_nInt16, true), "-5");
}

TEST(TMemberTest, ReadsEachBaseTypeFromText)
{
    struct
    {
        char const* member;
        char const* text;
        char const* written;  // read back through the writer
    } const cases[] = {
        {"m_bFlag", "TRUE", "true"},
        {"m_bFlag", "True", "true"},
        {"m_bFlag", "1", "false"},
        {"m_nInt8", "-2", "4294967294"},
        {"m_nInt16", "-300", "-300"},
        {"m_nInt32", "0x10", "16"},
        {"m_nInt64", "-9000000000", "-9000000000"},
        {"m_nUInt8", "255", "255"},
        {"m_nUInt32", "4294967295", "4294967295"},
        {"m_nHex", "0x1F", "0x1f"},
        {"m_nUInt64", "0xffffffffffffffff", "18446744073709551615"},
        {"m_fFloat", "1.25", "1.25"},
        {"m_fFloat", "1.250000", "1.25"},
        {"m_dDouble", "abc", "0"},
    };
    for (auto const& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << entry.member << " " << entry.text);
        CValues values;
        values.m_bFlag = true;
        Read(values, entry.member, entry.text);
        EXPECT_EQ(Write(values, entry.member), entry.written);
    }
}

TEST(TMemberTest, FloatingPointTextReadsBackExactly)
{
    // -DBL_MAX marks an invalid position; six decimals in 64 bytes cut it to about -1.8e62.
    double const doubles[] = {
        -DBL_MAX, DBL_MAX, 1e56, -1e300, 0.1, 1e-7, DBL_MIN, DBL_TRUE_MIN, -0.0, 123456789.123456789, 1.0 / 3.0};
    for (double const value : doubles)
    {
        SCOPED_TRACE(value);
        CValues values;
        values.m_dDouble = value;
        CString const text = Write(values, "m_dDouble");
        EXPECT_LE(text.GetBufferSize(), 24u) << text.GetBuffer();
        values.m_dDouble = 42;
        Read(values, "m_dDouble", text.GetBuffer());
        EXPECT_EQ(std::memcmp(&values.m_dDouble, &value, sizeof(value)), 0) << text.GetBuffer();
    }
    float const floats[] = {-FLT_MAX, FLT_MAX, 0.1f, 1e-7f, FLT_TRUE_MIN, 16777217.0f, 1.0f / 3.0f};
    for (float const value : floats)
    {
        SCOPED_TRACE(value);
        CValues values;
        values.m_fFloat = value;
        CString const text = Write(values, "m_fFloat");
        values.m_fFloat = 42;
        Read(values, "m_fFloat", text.GetBuffer());
        EXPECT_EQ(values.m_fFloat, value) << text.GetBuffer();
    }
}

TEST(TMemberTest, ColourTravelsAsItsBytesInReverseOrder)
{
    CCar car;
    unsigned char const bytes[] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(&car.m_nTrim, bytes, sizeof(bytes));
    EXPECT_EQ(Write(car, "m_nTrim"), "0x11223344");

    car.m_nTrim = 0;
    Read(car, "m_nTrim", "0x11223344");
    EXPECT_EQ(std::memcmp(&car.m_nTrim, bytes, sizeof(bytes)), 0);
}

TEST(TMemberTest, EnumerationMasksUseQualifiedConstantNames)
{
    struct
    {
        uint32_t value;
        char const* text;
    } const writes[] = {
        {5, "TestReflection::EColor::Red;TestReflection::EColor::Blue"}, {0, ""}, {8, "8"},  // bits no constant covers
    };
    for (auto const& entry : writes)
    {
        SCOPED_TRACE(entry.value);
        CCar car;
        car.m_nPaint = entry.value;
        EXPECT_EQ(Write(car, "m_nPaint"), entry.text);
    }

    struct
    {
        char const* text;
        uint32_t value;
    } const reads[] = {
        {"TestReflection::EColor::Red;TestReflection::EColor::Blue", 5},
        {"", 0},
        {"12", 12},
        // One unknown name: the whole text is read as a number, which a name is not.
        {"TestReflection::EColor::Red;TestReflection::EColor::Pink", 0},
    };
    for (auto const& entry : reads)
    {
        SCOPED_TRACE(entry.text);
        CCar car;
        car.m_nPaint = 99;
        Read(car, "m_nPaint", entry.text);
        EXPECT_EQ(car.m_nPaint, entry.value);
    }
}

TEST(TMemberTest, RecordsShapeOfEachMember)
{
    TMember const& grid = MemberOf(CValues::m_ClassInfo, "m_arrGrid");
    ASSERT_NE(grid.GetArrayDimensions(), nullptr);
    EXPECT_EQ(grid.GetArrayDimensions()[0], 2);
    EXPECT_EQ(grid.GetArrayDimensions()[1], 3);
    EXPECT_EQ(grid.GetArrayDimensions()[2], 0);
    EXPECT_EQ(grid.GetTotalArraySize(), 6u);
    EXPECT_EQ(grid.GetPointers(), nullptr);

    TMember const& names = MemberOf(CValues::m_ClassInfo, "m_ppNames");
    ASSERT_NE(names.GetPointers(), nullptr);
    EXPECT_EQ(names.GetPointers()[0], Root::PtPointer);
    EXPECT_EQ(names.GetPointers()[1], Root::PtConstPointer);
    EXPECT_EQ(names.GetPointers()[2], Root::PtNone);
    EXPECT_TRUE(names.IsConst());
    EXPECT_EQ(names.GetTotalArraySize(), 0u);

    EXPECT_TRUE(MemberOf(CValues::m_ClassInfo, "m_nFixed").IsConst());
    EXPECT_FALSE(MemberOf(CValues::m_ClassInfo, "m_nInt32").IsConst());
    CValues values;
    EXPECT_EQ(MemberOf(CValues::m_ClassInfo, "m_nInt32").GetRealAddress(&values), &values.m_nInt32);

    TMember const& fleet = MemberOf(CVehicle::m_ClassInfo, "ms_bFleet");
    EXPECT_TRUE(fleet.IsStatic());
    CVehicle vehicle;
    EXPECT_EQ(fleet.GetRealAddress(&vehicle), &CVehicle::ms_bFleet);
}

TEST(TMemberTest, EnumerationValuesByElementAndSize)
{
    CValues values;
    TMember const& color = MemberOf(CValues::m_ClassInfo, "m_eColor");
    EXPECT_TRUE(color.SetCurrentEnumValue(&values, 4, 0));
    EXPECT_EQ(values.m_eColor, EColor::Blue);
    EXPECT_EQ(color.GetMemberEnumValue(&values), 4);
    EXPECT_FALSE(color.SetCurrentEnumValue(&values, 2, 1));
    EXPECT_EQ(MemberOf(CValues::m_ClassInfo, "m_nInt32").GetMemberEnumValue(&values), 0);

    int16_t small = -3;
    EXPECT_EQ(TMember::GetEnumValue(&small, 2), -3);
    EXPECT_TRUE(TMember::SetEnumValue(&small, 0x12345, 2));
    EXPECT_EQ(small, 0x2345);
    EXPECT_EQ(TMember::GetEnumValue(&small, 3), 0);
    EXPECT_FALSE(TMember::SetEnumValue(&small, 1, 3));
}

TEST(TMemberTest, FlagTexts)
{
    EXPECT_EQ(Root::EMemberFlagsToString(0x3, '|'), "SER|HEX");
    EXPECT_EQ(Root::EMemberFlagsToString(0x9, ','), "SER,unknown");
    EXPECT_EQ(Root::EMemberFlagsToString(0, ','), "");
    EXPECT_EQ(Root::EMemberFlagToString(0x10000), "unknown");
}

}  // namespace
