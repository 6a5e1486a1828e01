/*
 * Checks the reflection registry behind CRTTI with the classes, enumerations and plain types of
 * TestReflection: lookups by qualified name, alias or base, creation by name, and the printed
 * dumps. The TEST cases before the death tests read a registry that Init has already completed;
 * one of them adds static entries under names of its own, which stay there for the rest of the
 * process. The death tests clear ms_bInitialized and call Init again in a child process, so the
 * changed registry and the forced exit don't reach the other tests.
 */
#include "Support/Reflection/ReflectedTestTypes.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/MemberRegistration.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Containers/CArray.h"
#include "Support/Log/ScopedDebugCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace
{

using Root::CBaseObject;
using Root::CClassInfo;
using Root::CEnumInfo;
using Root::CRTTI;
using Root::CString;
using TestReflection::CCar;
using TestReflection::CEarly;
using TestReflection::CEngine;
using TestReflection::CTruck;
using TestReflection::CValues;
using TestReflection::CVehicle;
using TestReflection::IDrivable;

CClassInfo const& BaseInfo()
{
    return CBaseObject::m_ClassInfo;
}

TEST(CRTTITest, FindsClassesByQualifiedName)
{
    EXPECT_EQ(CRTTI::GetClassInfo(CString("TestReflection::CCar")), &CCar::m_ClassInfo);
    EXPECT_EQ(CRTTI::GetClassInfo(CString("Root::CBaseObject")), &BaseInfo());
    // The namespace is part of the key, so the bare class name finds nothing.
    EXPECT_EQ(CRTTI::GetClassInfo(CString("CCar")), nullptr);
    EXPECT_EQ(CCar::m_ClassInfo.GetBase(), &CVehicle::m_ClassInfo);
    // The full type name puts the kind in front of the qualified name; the lookups above go
    // without that prefix.
    EXPECT_EQ(CCar::m_ClassInfo.GetFullTypeName(), "DtClass::TestReflection::CCar");
    EXPECT_EQ(BaseInfo().GetBase(), nullptr);
    EXPECT_TRUE(BaseInfo().GetMembers().empty());
}

TEST(CRTTITest, CreatesOnlyConcreteClassesOfTheRequiredBase)
{
    // The caller owns the object that Create returns, hence the unique_ptr.
    std::unique_ptr<CBaseObject> car(CRTTI::Create("TestReflection::CTruck", &CVehicle::m_ClassInfo));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetClassInfo(), &CTruck::m_ClassInfo);
    EXPECT_EQ(static_cast<CTruck*>(car.get())->m_nAxles, 3);

    EXPECT_NE(std::unique_ptr<CBaseObject>(CRTTI::Create(CString("TestReflection::CBike"), &BaseInfo())), nullptr);
    // The line above shows that CBike can be created, so here it is the required base that turns
    // it down: a CBike is no CVehicle.
    EXPECT_EQ(CRTTI::Create("TestReflection::CBike", &CVehicle::m_ClassInfo), nullptr);
    // An abstract class, the root class and an unknown name all give null rather than an
    // exception.
    EXPECT_EQ(CRTTI::Create("TestReflection::CAbstractPart", &BaseInfo()), nullptr);
    EXPECT_EQ(CRTTI::Create("Root::CBaseObject", &BaseInfo()), nullptr);
    EXPECT_EQ(CRTTI::Create("TestReflection::CMissing", &BaseInfo()), nullptr);
}

TEST(CRTTITest, ListsChildrenDirectOrAll)
{
    Root::CArray<CClassInfo const*, CClassInfo const*> direct;
    // With true the list stops at the first level: CTruck derives from CCar, so it is a grandchild
    // of CVehicle and missing here.
    CRTTI::GetChildren(direct, &CVehicle::m_ClassInfo, true);
    ASSERT_EQ(direct.GetSize(), 1);
    EXPECT_EQ(direct[0], &CCar::m_ClassInfo);

    Root::CArray<CClassInfo const*, CClassInfo const*> all;
    // With false the deeper levels come too, the parent before its child. CVehicle itself is not
    // in its own list.
    CRTTI::GetChildren(all, &CVehicle::m_ClassInfo, false);
    ASSERT_EQ(all.GetSize(), 2);
    EXPECT_EQ(all[0], &CCar::m_ClassInfo);
    EXPECT_EQ(all[1], &CTruck::m_ClassInfo);
}

TEST(CRTTITest, FindsMembersOfOneClassByNameOrKey)
{
    // The result pairs the class with its member, so a caller learns both from one path.
    auto const byName = CRTTI::GetClassMember(CString("TestReflection::CCar::m_eColor"), false);
    EXPECT_EQ(byName.first, &CCar::m_ClassInfo);
    ASSERT_NE(byName.second, nullptr);
    EXPECT_STREQ(byName.second->GetKey(), "color");
    // The alias takes the place of the member name in the path, and both ways must end at the same
    // entry, not at a copy.
    EXPECT_EQ(CRTTI::GetClassMemberByAlias(CString("TestReflection::CCar::color"), false).second, byName.second);
    EXPECT_EQ(CCar::m_ClassInfo.GetMemberByAlias(CString("m_bElectric")), CCar::m_ClassInfo.GetMember("m_bElectric"));

    // The last row is the path found above: it fails here just because m_eColor belongs to an
    // object and staticOnly is set.
    struct
    {
        char const* path;
        bool staticOnly;
    } const missing[] = {
        {"TestReflection::CCar::m_nWheels", false},  // a member of the base, not of the class
        {"TestReflection::CMissing::m_eColor", false},
        {"m_eColor", false},
        {"TestReflection::CCar::m_eColor", true},
    };
    for (auto const& entry : missing)
    {
        SCOPED_TRACE(entry.path);
        auto const result = CRTTI::GetClassMember(CString(entry.path), entry.staticOnly);
        // Both halves are null, even in the first row, where the class exists: a caller never gets
        // a class without a member.
        EXPECT_EQ(result.first, nullptr);
        EXPECT_EQ(result.second, nullptr);
    }
}

TEST(CRTTITest, StaticMembersAreFoundWhereRegistered)
{
    // A static is found only under a class that registered it, and CBaseObject has an empty member
    // list.
    EXPECT_EQ(CRTTI::GetStaticMember(CString("Root::CBaseObject::ms_bDebugging")), nullptr);
    Root::TMember const* debugging = CRTTI::GetStaticMember(CString("TestReflection::CVehicle::ms_bDebugging"));
    ASSERT_NE(debugging, nullptr);
    // A static has one address whatever the object, so a null object is enough. The cast gives the
    // null a definite pointer type.
    EXPECT_EQ(debugging->GetRealAddress(static_cast<void const*>(nullptr)), &CVehicle::ms_bDebugging);
    EXPECT_EQ(debugging->GetFlags(), 0u);
    EXPECT_NE(CRTTI::GetStaticMemberByAlias(CString("TestReflection::CVehicle::ms_bFleet")), nullptr);
    EXPECT_EQ(CRTTI::GetStaticMember(CString("TestReflection::CVehicle::m_nWheels")), nullptr);
}

TEST(CRTTITest, ResolvesEnumerationsRegisteredAfterTheirMembers)
{
    // CEarly's member was registered before its enumeration. Comparing addresses with the real
    // info shows that the member no longer refers to a placeholder.
    CEnumInfo const* late = &Root::CEnumRegistration<CEarly::ELate>::m_enumInfo;
    EXPECT_EQ(CEarly::m_ClassInfo.GetMember("m_eLate")->GetType(), late);
    EXPECT_EQ(CRTTI::GetEnumInfo("TestReflection::CEarly::ELate"), late);
    // Given a class, the short name is resolved within it: "ELate" in CEarly is
    // "TestReflection::CEarly::ELate".
    EXPECT_EQ(CRTTI::GetEnumInfo(&CEarly::m_ClassInfo, "ELate"), late);
    EXPECT_TRUE(CRTTI::GetUnresolvedEnumsMap().empty());

    // After Init an unknown name makes no placeholder.
    EXPECT_EQ(CRTTI::GetEnumInfo("TestReflection::ENever"), nullptr);
    EXPECT_EQ(CRTTI::GetPodType("TestReflection::TNever"), nullptr);
    EXPECT_EQ(CRTTI::GetCustomType("TestReflection::CNever"), nullptr);
    EXPECT_TRUE(CRTTI::GetUnresolvedEnumsMap().empty());
}

TEST(CRTTITest, FirstEnumerationButLastClassOfANameWins)
{
    // Static, because the registry keeps the addresses after the test has returned.
    static CEnumInfo first("TestReflection::ETwin", 4);
    static CEnumInfo second("TestReflection::ETwin", 4);
    CEnumInfo::Register(&first);
    CEnumInfo::Register(&second);
    EXPECT_EQ(CRTTI::GetEnumInfo("TestReflection::ETwin"), &first);
    EXPECT_EQ(CRTTI::GetEnumInfo(CString("TestReflection::ETwin")), &first);

    static CClassInfo older("TestReflection::CTwin", 8, &Root::CClassyType::m_vecDummyMembers, 0, &BaseInfo(), nullptr,
                            nullptr);
    static CClassInfo newer("TestReflection::CTwin", 8, &Root::CClassyType::m_vecDummyMembers, 0, &BaseInfo(), nullptr,
                            nullptr);
    // RegisterManually answers false when the name is taken. Register then puts the newer class
    // under that name, while the enumeration above kept its first entry.
    EXPECT_TRUE(CRTTI::RegisterManually(&older));
    EXPECT_FALSE(CRTTI::RegisterManually(&newer));
    CClassInfo::Register(&newer);
    EXPECT_EQ(CRTTI::GetClassInfo(CString("TestReflection::CTwin")), &newer);
}

TEST(CRTTITest, EnumerationConstantsByNameValueAndNeighbour)
{
    CEnumInfo const* color = CRTTI::GetEnumInfo("TestReflection::EColor");
    ASSERT_NE(color, nullptr);
    // The size is in bytes; the constants number three: Red 1, Green 2 and Blue 4.
    EXPECT_EQ(color->GetSize(), 4u);

    bool found = false;
    EXPECT_EQ(color->GetEnumConst("TestReflection::EColor::Green", &found), 2);
    EXPECT_TRUE(found);
    // Names are case-sensitive. A failed lookup returns 0, which could be a constant's value
    // elsewhere, so the flag is what tells a miss.
    EXPECT_EQ(color->GetEnumConst("TestReflection::EColor::green", &found), 0);
    EXPECT_FALSE(found);
    EXPECT_STREQ(color->GetEnumConst(int64_t{4}), "TestReflection::EColor::Blue");
    EXPECT_EQ(color->GetEnumConst(int64_t{3}), nullptr);
    // The index follows the position, not the value: Blue, 4, is the third constant and has index
    // 2. The value 3 lies between two constants but is none, so it gives -1.
    EXPECT_EQ(color->GetEnumConstIndex(4), 2);
    EXPECT_EQ(color->GetEnumConstIndex(3), -1);

    // Without wrapping, a step past either end stays on the end: after 4 comes 4, before 1 comes
    // 1. With it, 4 leads to 1 and 1 back to 4. From 3, which is no constant, there is no
    // neighbour in either direction.
    struct
    {
        int32_t value;
        bool wrap;
        bool next;
        int64_t expected;  // 0: none
    } const steps[] = {
        {4, true, true, 1},  {4, false, true, 4},  {1, true, false, 4}, {1, false, false, 1},
        {2, false, true, 4}, {2, false, false, 1}, {3, true, true, 0},  {3, true, false, 0},
    };
    for (auto const& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.value << (step.next ? " next" : " prev") << (step.wrap ? " wrap" : ""));
        CEnumInfo::TEnumConst const* entry = step.next ? color->GetNextEnumEnumConst(step.value, step.wrap)
                                                       : color->GetPrevEnumEnumConst(step.value, step.wrap);
        if (step.expected == 0)
            EXPECT_EQ(entry, nullptr);
        else
            EXPECT_EQ(entry ? entry->m_nValue : 0, step.expected);
    }
}

TEST(CRTTITest, InterfacesAreFoundThroughTheBases)
{
    CTruck truck;
    Root::TInterface const* drivable = CTruck::m_ClassInfo.GetInterface(IDrivable::GetInfo());
    ASSERT_NE(drivable, nullptr);
    // The cast function turns the object's address into that of its IDrivable part. The two can
    // differ under multiple inheritance, so the conversion can't be left out.
    EXPECT_EQ(static_cast<IDrivable*>(drivable->m_pfnCast(&truck))->TopSpeed(), 180);
    EXPECT_TRUE(CTruck::m_ClassInfo.ImplementsInterface(CString("TestReflection::IDrivable")));
    EXPECT_FALSE(CEngine::m_ClassInfo.ImplementsInterface(CString("TestReflection::IDrivable")));
    EXPECT_EQ(CEngine::m_ClassInfo.GetInterface(IDrivable::GetInfo()), nullptr);
}

TEST(CRTTITest, NameHashMixesSignedBytes)
{
    Root::CStringhHash const hash;
    EXPECT_EQ(hash(CString()), 0u);
    EXPECT_EQ(hash(CString("a")), 97u);
    // The byte is taken as signed: 0xC3 is 195 - 256 = -61, which wraps around in 32 bits.
    EXPECT_EQ(hash(CString("\xC3")), static_cast<uint32_t>(-61));
    // Each step multiplies the hash so far by 33 and adds the next byte: 97 * 33 + 98 = 3299.
    EXPECT_EQ(hash(CString("ab")), 97u * 33 + 98);
}

TEST(CRTTITest, PrintsMembersWithTheirShapes)
{
    ScopedDebugCapture output;
    CRTTI::PrintClassInfo(&CTruck::m_ClassInfo, true);
    CRTTI::PrintClassInfo(&CValues::m_ClassInfo, false);
    std::string const text = output.Take();

    EXPECT_NE(text.find("TestReflection::CTruck <- TestReflection::CCar <- TestReflection::CVehicle <- "
                        "Root::CBaseObject ("),
              std::string::npos)
        << text;
    // The searches end at "0x" because the offsets depend on how the compiler lays the classes
    // out.
    EXPECT_NE(text.find(" m_arrGrid, int32_t[2][3], offset 0x"), std::string::npos) << text;
    EXPECT_NE(text.find(" m_ppNames, int8_t const*const*, offset 0x"), std::string::npos) << text;
    EXPECT_NE(text.find(" m_nFixed, int32_t const, offset 0x"), std::string::npos) << text;
    EXPECT_NE(text.find(" ms_bDebugging, static bool, offset 0x"), std::string::npos) << text;
}

TEST(CRTTITest, PrintsEnumerationsAndTypes)
{
    ScopedDebugCapture output;
    CRTTI::PrintEnumInfo(CRTTI::GetEnumInfo("TestReflection::EColor"));
    CRTTI::PrintPodType(CRTTI::GetPodType("TestReflection::TPoint"));
    CRTTI::PrintCustomType(CRTTI::GetCustomType("Root::CString"));
    // Here the whole text is compared, blank lines included. The offsets 0, 4 and 8 and the 12
    // bytes follow from three members of 4 bytes, but the size of CString varies by platform and
    // is computed.
    EXPECT_EQ(output.Take(),
              "TestReflection::EColor\r\n TestReflection::EColor::Red\r\n TestReflection::EColor::Green\r\n"
              " TestReflection::EColor::Blue\r\n\r\n"
              "TestReflection::TPoint (12 bytes)\r\n x, int32_t, offset 0x0\r\n y, int32_t, offset 0x4\r\n"
              " weight, float, offset 0x8\r\n\r\n"
              "Root::CString, size " +
                  std::to_string(sizeof(CString)) + "\r\n\r\n");
}

// The cases below need a registry that has not run Init; each runs in a child process of its own.
using CRTTIDeathTest = testing::Test;

TEST(CRTTIDeathTest, PlaceholdersStandInUntilInit)
{
    // Before Init an unknown name gets a placeholder of size 0, and asking again must give the
    // same one. Init reports those still unregistered and empties the list. A failed expectation
    // in the child wouldn't reach the parent, so the result travels as the exit code and the
    // messages through stderr, where the pattern allows other lines between the two errors.
    EXPECT_EXIT(
        {
            CRTTI::ms_bInitialized = false;
            Root::CDebug::ms_bMorvaDebug = true;
            CEnumInfo const* placeholder = CRTTI::GetEnumInfo("TestReflection::ENever");
            bool const ok = placeholder && placeholder == CRTTI::GetEnumInfo("TestReflection::ENever") &&
                            placeholder->GetKind() == Root::CType::DtEnum && placeholder->GetSize() == 0 &&
                            CRTTI::GetPodType("TestReflection::TNever") != nullptr;
            CRTTI::Init();
            std::exit(ok && CRTTI::GetUnresolvedEnumsMap().empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "RTTI error: enum type 'TestReflection::ENever' is not registered, did you use "
        "DECLARE_ENUM/BEGIN_REGISTER_ENUM macro\\? or it was removed by linker!!!\r\n"
        "(.|\n)*RTTI error: pod type 'TestReflection::TNever' is not registered");
}

TEST(CRTTIDeathTest, DuplicateKeysStopInit)
{
    // The first member has the alias "same"; the second has no alias, so its name, also "same",
    // serves as its key and the two collide.
    EXPECT_EXIT(
        {
            static std::vector<Root::TMember> members;
            Root::Details::CMemberRegistrar::Add<int32_t>(members, "m_nFirst", "same", Root::MfSer, false, 0, nullptr);
            Root::Details::CMemberRegistrar::Add<int32_t>(members, "same", nullptr, Root::MfSer, false, 4, nullptr);
            static CClassInfo duplicate("TestReflection::CDuplicate", 8, &members, 0, &BaseInfo(), nullptr, nullptr);
            CRTTI::RegisterManually(&duplicate);
            CRTTI::ms_bInitialized = false;
            try
            {
                CRTTI::Init();
            }
            catch (std::invalid_argument const& error)
            {
                // The parent matches its pattern against stderr, so the exception's text has to be
                // written there.
                std::fprintf(stderr, "%s", error.what());
                // A failed Init must leave the registry marked as uninitialised; otherwise the
                // child exits with 1, as it does if nothing is thrown.
                std::exit(CRTTI::ms_bInitialized ? 1 : 0);
            }
            std::exit(1);
        },
        testing::ExitedWithCode(0),
        "^Class 'TestReflection::CDuplicate' contains more members with same alias 'same'\\.$");
}

}  // namespace
