#include "Support/Reflection/ReflectedTestTypes.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using Library::CSerializeXml;
using Root::CString;
using TestReflection::CContainers;
using TestReflection::ERoadKind;

CSerializeXml::ElementPath const kSection{CString("Section")};

// The document lives in the writable root, where saves land too.
class StringTreeXmlTest : public testing::Test
{
protected:
    // Loads a CContainers object from one member's XML.
    bool LoadMember(std::string const& member, CContainers& containers) const
    {
        m_roots.Folder().WriteFile("data/doc.xml", "<Root><Section><object>" + member + "</object></Section></Root>");
        return CSerializeXml::SimpleLoad(Path(), kSection, containers);
    }

    CContainers RoundTrip(CContainers& saved) const
    {
        EXPECT_TRUE(CSerializeXml::SimpleSave(Path(), kSection, saved));
        CContainers loaded;
        EXPECT_TRUE(CSerializeXml::SimpleLoad(Path(), kSection, loaded));
        return loaded;
    }

    static CString Path() { return CString("doc.xml"); }

    MorvaTest::ScopedMorvaRoots m_roots;
};

std::string Children(char const* element, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string("<") + element + " value=\"" + std::to_string(i) + "\"/>";
    return text;
}

TEST_F(StringTreeXmlTest, ContainerSizesAndChildren)
{
    struct
    {
        char const* name;
        std::string member;
        bool loads;
        std::function<bool(CContainers const&)> check;
    } const cases[] = {
        {"vector without size", "<values>" + Children("data", 2) + "</values>", true,
         [](CContainers const& c) {
             return c.m_vecValues == std::vector<int32_t>{0, 1};
         }},
        {"vector size matches", "<values size=\"2\">" + Children("data", 2) + "</values>", true, nullptr},
        {"vector short of its size", "<values size=\"3\">" + Children("data", 2) + "</values>", false, nullptr},
        {"vector size not a number", "<values size=\"two\">" + Children("data", 2) + "</values>", false, nullptr},
        {"vector element without value", "<values><data value=\"1\"/><data/></values>", false, nullptr},
        {"array of 16", "<matrix>" + Children("data", 16) + "</matrix>", true,
         [](CContainers const& c) { return c.m_arrMatrix[15] == 15.0f; }},
        {"array with 17 children", "<matrix>" + Children("data", 17) + "</matrix>", false, nullptr},
        {"array size 15", "<matrix size=\"15\">" + Children("data", 15) + "</matrix>", false, nullptr},
        {"array size -1", "<matrix size=\"-1\">" + Children("data", 3) + "</matrix>", true,
         [](CContainers const& c) { return c.m_arrMatrix[2] == 2.0f && c.m_arrMatrix[3] == 0.0f; }},
        {"map, first entry of a key wins",
         "<names><data><key value=\"1\"/><value value=\"a\"/></data><skip/>"
         "<data><key value=\"1\"/><value value=\"b\"/></data></names>",
         true, [](CContainers const& c) { return c.m_mapNames.size() == 1 && c.m_mapNames.at(1) == CString("a"); }},
        {"map duplicate keys against its size",
         "<names size=\"2\"><data><key value=\"1\"/><value value=\"a\"/></data>"
         "<data><key value=\"1\"/><value value=\"b\"/></data></names>",
         false, nullptr},
        {"map entry without key", "<names><data><value value=\"a\"/></data></names>", false, nullptr},
        {"set collapses equal elements", "<tags><data value=\"x\"/><data value=\"x\"/></tags>", true,
         [](CContainers const& c) { return c.m_setTags.size() == 1; }},
        {"set equal elements against its size", "<tags size=\"2\"><data value=\"x\"/><data value=\"x\"/></tags>", false,
         nullptr},
        {"enumeration element names no constant",
         "<kinds><data value=\"TestReflection::ERoadKind::Track\"/><data value=\"Track\"/></kinds>", false, nullptr},
    };
    for (auto const& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        CContainers containers;
        EXPECT_EQ(LoadMember(entry.member, containers), entry.loads);
        if (entry.check)
        {
            EXPECT_TRUE(entry.check(containers));
        }
    }
}

TEST_F(StringTreeXmlTest, EnumerationMemberNeedsAKnownConstant)
{
    CContainers containers;
    containers.m_eKind = ERoadKind::Street;
    EXPECT_FALSE(LoadMember("<kind value=\"TestReflection::ERoadKind::Lane\"/>", containers));
    EXPECT_EQ(containers.m_eKind, ERoadKind::Street);

    // A value without constant is written as the empty text, which does not load.
    containers.m_eKind = static_cast<ERoadKind>(42);
    ASSERT_TRUE(CSerializeXml::SimpleSave(Path(), kSection, containers));
    EXPECT_NE(m_roots.Folder().ReadFile("data/doc.xml").find("<kind value=\"\"/>"), std::string::npos);
    CContainers loaded;
    EXPECT_FALSE(CSerializeXml::SimpleLoad(Path(), kSection, loaded));
}

TEST_F(StringTreeXmlTest, SmallNumbersAndFlagsSurviveARoundTrip)
{
    CContainers saved;
    saved.m_vecBytes = {0, 9, 32, 65, 255};
    saved.m_vecFlags = {true, false, true};
    saved.m_setTags = {CString("b"), CString("a")};
    CContainers const loaded = RoundTrip(saved);
    EXPECT_EQ(loaded.m_vecBytes, saved.m_vecBytes);
    EXPECT_EQ(loaded.m_vecFlags, saved.m_vecFlags);
    EXPECT_EQ(loaded.m_setTags, saved.m_setTags);
}

}  // namespace
