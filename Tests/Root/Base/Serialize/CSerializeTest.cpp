#include "Support/Reflection/ReflectedTestTypes.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Base/CSerialize.h"
#include "Root/Source/Base/TMember.h"

#include <gtest/gtest.h>

namespace
{

using Root::CSerialize;
using TestReflection::CBike;
using TestReflection::CCar;
using TestReflection::CEngine;
using TestReflection::CHiddenBase;
using TestReflection::CTruck;
using TestReflection::CValues;

// Records the object it is handed and answers as told.
class CProbeSerializer : public CSerialize
{
public:
    explicit CProbeSerializer(uint32_t memberFilter) : CSerialize(memberFilter) {}

    bool Serialize(Root::CBaseObject& object) override
    {
        m_pLast = &object;
        return m_bAnswer;
    }
    uint32_t GetMemorySize() const override { return 0; }

    Root::CBaseObject* m_pLast = nullptr;
    bool m_bAnswer = true;
};

constexpr uint32_t kSerFlagged = CSerialize::FilterSerializable;
constexpr uint32_t kSerFlaggedAndStatic = CSerialize::FilterSerializable | CSerialize::FilterStatic;

bool Serializable(uint32_t filter, Root::CClassInfo const& info, char const* member)
{
    return CProbeSerializer(filter).IsSerializable(*info.GetMember(member));
}

TEST(CSerializeTest, MemberFilterDecidesPlainMembers)
{
    struct
    {
        uint32_t filter;
        Root::CClassInfo const* info;
        char const* member;
        bool serializable;
    } const cases[] = {
        {kSerFlagged, &CValues::m_ClassInfo, "m_nInt32", true},
        {kSerFlagged, &CValues::m_ClassInfo, "m_ppNames", false},  // no SER
        {CSerialize::FilterStatic, &CValues::m_ClassInfo, "m_nInt32", false},
        {kSerFlagged, &CValues::m_ClassInfo, "ms_bDebugging", false},
        {kSerFlaggedAndStatic, &CValues::m_ClassInfo, "ms_bDebugging", true},
        {kSerFlagged, &CCar::m_ClassInfo, "m_ptHome", true},     // POD with SER members, flags 0
        {kSerFlagged, &CCar::m_ClassInfo, "m_engine", true},     // class with SER members, flags 0
        {kSerFlagged, &CValues::m_ClassInfo, "m_plain", false},  // Root::CBaseObject holds nothing
        {kSerFlagged, &CCar::m_ClassInfo, "m_nInternal", false},
    };
    for (auto const& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << entry.member << " filter " << entry.filter);
        EXPECT_EQ(Serializable(entry.filter, *entry.info, entry.member), entry.serializable);
    }
}

TEST(CSerializeTest, ClassesWithoutFlaggedMembersAreNotSerializable)
{
    CProbeSerializer serializer(kSerFlagged);
    EXPECT_FALSE(serializer.InspectSerializableMembers(&CHiddenBase::m_ClassInfo));
    EXPECT_FALSE(serializer.InspectSerializableMembers(CHiddenBase::m_ClassInfo.GetMembers()));
    EXPECT_FALSE(serializer.InspectSerializableMembers(&Root::CBaseObject::m_ClassInfo));
    EXPECT_TRUE(serializer.InspectSerializableMembers(&CBike::m_ClassInfo));
    // Through the base only.
    EXPECT_TRUE(serializer.InspectSerializableMembers(&CTruck::m_ClassInfo));
    // The static switch counts once statics are serialized.
    EXPECT_TRUE(CProbeSerializer(kSerFlaggedAndStatic).InspectSerializableMembers(&CHiddenBase::m_ClassInfo));
}

TEST(CSerializeTest, ObjectHandsItselfToTheSerializer)
{
    CProbeSerializer serializer(kSerFlagged);
    CEngine engine;
    EXPECT_TRUE(engine.Serialize(serializer));
    EXPECT_EQ(serializer.m_pLast, &engine);
    serializer.m_bAnswer = false;
    EXPECT_FALSE(engine.Serialize(serializer));

    EXPECT_EQ(serializer.GetMode(), CSerialize::ModeNone);
    serializer.SetMode(CSerialize::ModeWrite);
    EXPECT_EQ(serializer.GetMode(), CSerialize::ModeWrite);
    serializer.Close();
    EXPECT_EQ(serializer.GetMode(), CSerialize::ModeNone);
    EXPECT_TRUE(serializer.GetTypeCheck());
}

int g_liveCounters = 0;

class CCounter : public Root::CBaseObject
{
public:
    CCounter() { ++g_liveCounters; }
    ~CCounter() override { --g_liveCounters; }
};

TEST(CDeletableBaseObjectSingletonTest, DeletedAtShutdownAndCreatedAgainLater)
{
    using Singleton = Root::CDeletableBaseObjectSingleton<CCounter>;
    CCounter* first = &Singleton::ref();
    EXPECT_EQ(&Singleton::ref(), first);
    EXPECT_EQ(g_liveCounters, 1);

    Root::CDeletableBaseObjectSingletonBase::DeleteAll();
    EXPECT_EQ(g_liveCounters, 0);

    Singleton::ref();
    EXPECT_EQ(g_liveCounters, 1);
    Root::CDeletableBaseObjectSingletonBase::DeleteAll();
    EXPECT_EQ(g_liveCounters, 0);
}

}  // namespace
