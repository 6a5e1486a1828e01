/*
 * Checks the device table: its empty initial state, its static switches, its reflected kinds and
 * item classes, and how it is filled from XML. The file tests write a table file, load it, read it
 * for one device model into a fresh table and compare both the table and the logged lines. Broken
 * input has to leave the table empty, with a message saying which stage refused it. The switches
 * are static, so creating or destroying any table affects what later code sees.
 */
#include "Library/Source/Base/CCompatibility.h"
#include "Library/Source/Base/Internal/CompatibilityTableReader.h"
#include "Library/Source/Base/LoadXml.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Log/ScopedDebugCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Library::CCompatibility;
using Library::CFeatureItem;
using Root::CString;

// Covers the members a successful read fills, apart from the model text; the static switches are
// checked separately.
void ExpectEmpty(const CCompatibility& table)
{
    EXPECT_FALSE(table.m_bWhitelisted);
    EXPECT_FALSE(table.m_bBlacklisted);
    EXPECT_TRUE(table.m_arrItems.empty());
    EXPECT_TRUE(table.m_arrBlacklistedRenderers.empty());
    EXPECT_TRUE(table.m_strName.IsEmpty());
}

TEST(CCompatibilityTest, SwitchedOffAndEmptyOnThisPlatform)
{
    ExpectEmpty(Root::CDeletableBaseObjectSingleton<CCompatibility>::ref());
    CCompatibility table;
    // Read while a table is alive, because destroying one turns this switch back on.
    EXPECT_FALSE(CCompatibility::ms_bTableEnabled);
    EXPECT_FALSE(CCompatibility::ms_bUberDevice);
    ExpectEmpty(table);
}

TEST(CCompatibilityTest, DestroyingATableRestoresTheSwitches)
{
    {
        std::unique_ptr<Root::CBaseObject> table(
            Root::CRTTI::Create("Library::CCompatibility", &Root::CBaseObject::m_ClassInfo));
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(CCompatibility::ms_bTableEnabled);
        // Set to true by hand so that the false expected below can only come from the destructor.
        CCompatibility::ms_bUberDevice = true;
    }
    // The two switches go back to different values: the table switch to true, the device switch to
    // false.
    EXPECT_TRUE(CCompatibility::ms_bTableEnabled);
    EXPECT_FALSE(CCompatibility::ms_bUberDevice);
}

TEST(CCompatibilityTest, KindsAndItemClassesAreReflected)
{
    const Root::CEnumInfo* kinds = Root::CRTTI::GetEnumInfo("Library::CCompatibility::ETableItem");
    ASSERT_NE(kinds, nullptr);
    bool found = false;
    // The out flag tells a constant that was found apart from a failed lookup, which the returned
    // number alone might not.
    EXPECT_EQ(kinds->GetEnumConst("Library::CCompatibility::CiFeature_Postprocess", &found), 1);
    EXPECT_TRUE(found);
    EXPECT_STREQ(kinds->GetEnumConst(2), "Library::CCompatibility::CiColorBufferFormat");

    // The item base class cannot be created by name, although it serves as the required base for
    // creating a feature item below.
    EXPECT_EQ(Root::CRTTI::Create("Library::CCompatibilityItem", &Root::CBaseObject::m_ClassInfo), nullptr);
    std::unique_ptr<Root::CBaseObject> item(
        Root::CRTTI::Create("Library::CFeatureItem", &Library::CCompatibilityItem::m_ClassInfo));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(static_cast<CFeatureItem&>(*item).m_bValue);
    EXPECT_NE(Root::CRTTI::GetStaticMember("Library::CCompatibility::ms_bTableEnabled"), nullptr);
}

TEST(CCompatibilityTest, FeatureItemIsOnlyOnForItsThreeWords)
{
    struct Case
    {
        const char* text;
        bool on;
    };
    // Surrounding blanks and letter case are ignored, but the whole text has to match: " Yes " is
    // on, while "yes please" and "on" are off.
    for (const Case& c : {Case{" Yes ", true}, Case{"TRUE", true}, Case{"1", true}, Case{"on", false}, Case{"", false},
                          Case{"0", false}, Case{"no", false}, Case{"yes please", false}})
    {
        SCOPED_TRACE(c.text);
        CFeatureItem item;
        // Starts at the opposite of the expected value, so a Parse that left the member alone
        // would fail for each text.
        item.m_bValue = !c.on;
        item.Parse(c.text);
        EXPECT_EQ(item.m_bValue, c.on);
    }
}

// Table files are read through the file layer from the working folder.
class CompatibilityFileTest : public MorvaTest::FileLayerFixture
{
protected:
    // Loads the text as "table.xml" and reads it for the model; the lines logged on the way.
    std::vector<std::string> Read(const std::string& xml, const char* model = "iPhone9,3")
    {
        WriteFile("table.xml", xml);
        // The new table is built before the old one is destroyed, so the old destructor has the
        // last word on the static switches; the file tests look at members alone.
        m_pTable = std::make_unique<CCompatibility>();
        ScopedDebugCapture debug;
        CLogCapture log;
        // Whitespace is preserved, so a text such as " Yes " keeps its blanks in the document.
        tinyxml2::XMLDocument document(/*processEntities=*/true, tinyxml2::PRESERVE_WHITESPACE);
        // A null root means that loading failed and has been logged; the table then stays as
        // constructed.
        if (const tinyxml2::XMLElement* root = Library::LoadXml("table.xml", document))
            Library::Details::ReadCompatibilityTable(*root, "table.xml", model, Table());
        return log.Take();
    }

    CCompatibility& Table() { return *m_pTable; }

    bool FeatureOn(CCompatibility::ETableItem kind = CCompatibility::CiFeature_Postprocess)
    {
        // The kind is the index into the items, so the table must have been filled first. The cast
        // holds because kTypes gives each kind it lists the feature item class.
        return static_cast<const CFeatureItem&>(*Table().m_arrItems[kind]).m_bValue;
    }

    // Made afresh by every Read.
    std::unique_ptr<CCompatibility> m_pTable;
};

// Gives each of the three kinds a class; ids are the enumerator names without their scope.
const std::string kTypes = "<types>"
                           "<t id=\"CiSuppressedRendererFlags\">Library::CFeatureItem</t>"
                           "<t id=\"CiFeature_Postprocess\">Library::CFeatureItem</t>"
                           "<t id=\"CiColorBufferFormat\">Library::CFeatureItem</t>"
                           "</types>";

TEST_F(CompatibilityFileTest, BrokenFilesLeaveTheTableEmpty)
{
    struct Case
    {
        const char* name;
        std::string xml;
        std::string message;
    };
    // An empty file counts as a parse error, while a file with just a declaration and a comment
    // parses but lacks a root. The last two cases each leave out one of the two required sections,
    // the types and the whitelist.
    const Case cases[] = {
        {"not well-formed", "<table><types></table>", "I CCompatibility: error parsing table.xml\r\n"},
        {"empty", "", "I CCompatibility: error parsing table.xml\r\n"},
        {"no element", "<?xml version=\"1.0\"?><!-- nothing -->", "I CCompatibility: root element not found\r\n"},
        {"no whitelist", "<table>" + kTypes + "</table>", "I CCompatibility: required element(s) not found\r\n"},
        {"no types", "<table><whitelisted_devices/></table>", "I CCompatibility: required element(s) not found\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Compares the whole log, so a second message would fail as well.
        EXPECT_EQ(Read(c.xml), std::vector<std::string>{c.message});
        ExpectEmpty(Table());
    }

    ScopedDebugCapture debug;
    CLogCapture log;
    tinyxml2::XMLDocument document;
    // Called directly because Read writes the file before loading it and so cannot show a missing
    // one.
    EXPECT_EQ(Library::LoadXml("missing.xml", document), nullptr);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"I CCompatibility: error opening missing.xml\r\n"});
}

TEST_F(CompatibilityFileTest, KindWithoutAUsableClassStopsBeforeTheDevices)
{
    // The postprocess kind is offered a class that cannot be created and then one that does not
    // exist, so it ends up without any. The unknown id and the entry without an id draw no message
    // of their own.
    const std::string types = "<types>"
                              "<t id=\"CiSuppressedRendererFlags\">Library::CFeatureItem</t>"
                              "<t id=\"CiFeature_Postprocess\">Library::CCompatibilityItem</t>"
                              "<t id=\"CiFeature_Postprocess\">No::SuchClass</t>"
                              "<t id=\"CiColorBufferFormat\">Library::CFeatureItem</t>"
                              "<t id=\"CiUnknown\">Library::CFeatureItem</t>"
                              "<t>Library::CFeatureItem</t>"
                              "</types>";
    EXPECT_EQ(Read("<table>" + types + "<whitelisted_devices><d model=\"iPhone9,3\"/></whitelisted_devices></table>"),
              (std::vector<std::string>{"I CCompatibility: missing table item class of id CiFeature_Postprocess\r\n",
                                        "I CCompatibility: error parsing table.xml\r\n"}));
    // The whitelist does name the model, so an empty table shows that reading stopped before the
    // devices.
    ExpectEmpty(Table());
}

TEST_F(CompatibilityFileTest, FirstMatchingEntriesFillTheTable)
{
    // The first entry differs in case and is passed over, the second matches, and the third comes
    // too late. Within the match the first postprocess element wins, so " Yes " beats the later
    // "no", and the unknown Other element is ignored.
    const std::string xml = "<table>" + kTypes +
                            "<whitelisted_devices>"
                            "<d model=\"iphone9,3\" name=\"wrong case\"/>"
                            "<d model=\"iPhone9,3\"><CiFeature_Postprocess> Yes </CiFeature_Postprocess>"
                            "<CiFeature_Postprocess>no</CiFeature_Postprocess><Other>1</Other></d>"
                            "<d model=\"iPhone9,3\" name=\"second\"/>"
                            "</whitelisted_devices>"
                            "<blacklisted_devices><d model=\"iPhone9,3\" name=\"\"/></blacklisted_devices>"
                            "<blacklisted_renderers><r>PowerVR SGX 535</r><r/></blacklisted_renderers>"
                            "</table>";
    EXPECT_TRUE(Read(xml).empty());
    EXPECT_TRUE(Table().m_bWhitelisted);
    EXPECT_EQ(Table().m_strModel, CString("iPhone9,3"));
    // The matching entry has no name, so the model stands in; the empty name in the blacklist is
    // treated the same way below.
    EXPECT_EQ(Table().m_strName, CString("iPhone9,3"));
    ASSERT_EQ(Table().m_arrItems.size(), 3u);
    EXPECT_TRUE(FeatureOn());
    // Kinds the entry does not name get default items.
    EXPECT_FALSE(FeatureOn(CCompatibility::CiSuppressedRendererFlags));
    EXPECT_TRUE(Table().m_bBlacklisted);
    EXPECT_EQ(Table().m_strBlacklistedName, CString("iPhone9,3"));
    // A renderer element without text is kept as an empty string.
    EXPECT_EQ(Table().m_arrBlacklistedRenderers, (std::vector<CString>{"PowerVR SGX 535", ""}));
}

TEST_F(CompatibilityFileTest, OtherModelsMatchNothing)
{
    const std::string xml = "<table>" + kTypes +
                            "<whitelisted_devices><d model=\"iPad\" name=\"Pad\"><CiFeature_Postprocess>on"
                            "</CiFeature_Postprocess></d></whitelisted_devices>"
                            "<blacklisted_renderers><r>Mali</r></blacklisted_renderers></table>";
    Read(xml, "iPhone9,3");
    // Without a matching device no items are made at all, not even default ones, yet the renderer
    // list is read regardless of the model.
    EXPECT_FALSE(Table().m_bWhitelisted);
    EXPECT_TRUE(Table().m_arrItems.empty());
    EXPECT_EQ(Table().m_arrBlacklistedRenderers, std::vector<CString>{"Mali"});

    Read(xml, "iPad");
    EXPECT_EQ(Table().m_strName, CString("Pad"));
    // The entry matches this time, but "on" is not one of the accepted words, so the feature stays
    // off.
    EXPECT_FALSE(FeatureOn());
}
}  // namespace
