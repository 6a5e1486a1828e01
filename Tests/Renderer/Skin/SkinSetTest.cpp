/*
 * Checks how skin files and their configuration become sets of keyed loaders, how parent sets are
 * ranked when a key is looked up, and how changes go back into a set's XML document. A test first
 * ships small files into the bundle, then parses one into a CSkinSet of its own or lets the
 * manager read a configuration naming them, so the files have to exist before Parse or Init runs.
 * The tests of writing start from the shipped "default" skin and inspect its document or a newly
 * parsed copy.
 */
#include "Renderer/Skin/SkinFixture.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Skin/CSkinSet.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

namespace
{
using Library::CSkinManager;
using Library::CSkinSet;
using Root::CString;

// The value lists red, green, blue and alpha: "0x010000ff" is an opaque colour with red 1. The
// tests vary red to tell which object was loaded. Name and value go in unescaped, so they must be
// plain text.
std::string Colour(const char* name, const char* value)
{
    return std::string("<object name=\"") + name + "\" type=\"Library::CColor\"><color value=\"" + value +
           "\"/></object>";
}

class SkinSetTest : public RendererTest::SkinFixture
{
protected:
    // A configuration of its own over skin files of one element each.
    bool Configure(const std::string& sets)
    {
        // The same file is written on every call, so a test can configure the manager again with
        // other sets or another policy. False means that Init reported a fault.
        Ship("own.xml", "<skin>" + sets + "</skin>");
        return m_skins.Init(CString("res/skin/own.xml"));
    }
    void ShipSkin(const std::string& name, const std::string& body) const
    {
        Ship(name + ".xml", "<skin>" + body + "</skin>");
    }
    // Names the set that supplies the key under the current policy, or "none" when no active set
    // or ancestor has it.
    CString Answer(const char* key) const
    {
        const CSkinSet* skinSet = m_skins.GetEffectiveSkinSet(CString(key));
        return skinSet != nullptr ? skinSet->GetName() : CString("none");
    }
};

TEST_F(SkinSetTest, KeysJoinThePathElementsAndTheName)
{
    ShipSkin("keys", "<map><roads><object name=\"settings\" type=\"Library::CColor\"/></roads></map>"
                     "<object type=\"Library::CColor\"/>" + Colour("top", "0x010203ff") +
                     "<map><object name=\"x\" type=\"Map::CNothing\"/></map>");
    CSkinSet skinSet(CString("keys"), false, &m_skins);
    ASSERT_TRUE(skinSet.Parse(CString("res/skin/keys.xml")));
    std::vector<std::string> keys;
    for (const auto& [key, descriptor] : skinSet.GetLoaders())
        keys.emplace_back(key.GetBuffer());
    // Four objects give two keys. The object without a name gets none, and the one of an
    // unregistered type is skipped with a warning that names its path, "map".
    EXPECT_EQ(keys, (std::vector<std::string>{"map/roads/settings", "top"}));
    EXPECT_EQ(m_log.Count("W Unknown type of resource \"Map::CNothing\" in skin \"keys\" path \"map\""), 1u);
}

TEST_F(SkinSetTest, TheRootIsSkinInAnyCase)
{
    struct Case
    {
        const char* document;
        bool parses;
    };
    // Case is ignored, but a longer root name, an unclosed root and an empty document all fail. An
    // object without attributes does not make the whole file fail.
    for (const Case c : {Case{"<SKIN/>", true}, Case{"<Skin><object/></Skin>", true}, Case{"<skins/>", false},
                         Case{"<skin>", false}, Case{"", false}})
    {
        Ship("root.xml", c.document);
        CSkinSet skinSet(CString("root"), false, &m_skins);
        EXPECT_EQ(skinSet.Parse(CString("res/skin/root.xml")), c.parses) << c.document;
    }
}

TEST_F(SkinSetTest, OfTwoObjectsUnderOneKeyTheFirstLoads)
{
    ShipSkin("twice", Colour("same", "0x010000ff") + Colour("same", "0x020000ff"));
    ASSERT_TRUE(Configure("<set name=\"default\" file=\"twice.xml\"/>"));
    // With no names given, the set called "default" is activated, so the configuration above has
    // to use that name.
    ASSERT_TRUE(m_skins.SetActiveSkin({}, false));
    EXPECT_EQ(m_skins.GetSkinSet(CString("default"))->GetLoaders().size(), 1u);
    const Library::ResPtr<Library::CColor> colour(m_skins.Get(CString("same")));
    ASSERT_NE(colour.Get(), nullptr);
    // Red is 1 in the first object and 2 in the second, so the later duplicate neither replaces
    // the first nor adds a loader.
    EXPECT_EQ(colour->r(), 1);
}

// Active A, B; A's parents P, Q; P's parent G; B's parents Q, R. The key "both" is in B and in Q, not in A.
TEST_F(SkinSetTest, PoliciesOrderTheAncestors)
{
    for (const char* name : {"G", "P", "R", "A"})
        ShipSkin(name, "");
    ShipSkin("Q", Colour("both", "0x010000ff"));
    ShipSkin("B", Colour("both", "0x020000ff"));
    const std::string sets = "<set name=\"G\" file=\"G.xml\"/><set name=\"P\" file=\"P.xml\" parent=\"G\"/>"
                             "<set name=\"Q\" file=\"Q.xml\"/><set name=\"R\" file=\"R.xml\"/>"
                             "<set name=\"A\" file=\"A.xml\" parent=\"P,Q\"/><set name=\"B\" file=\"B.xml\" "
                             "parent=\"Q,R\"/>";
    struct Case
    {
        const char* policy;
        std::vector<const char*> order;
        const char* answer;
    };
    // Depth ranks A and its ancestors before B, so Q comes ahead of B and answers for "both".
    // Breadth goes level by level, first A and B, then their parents, then G, so B answers. Q is a
    // parent of both sets but is ranked once, at its first place.
    for (const Case& c : {Case{"depth", {"A", "P", "Q", "G", "B", "R"}, "Q"},
                          Case{"breadth", {"A", "B", "P", "Q", "R", "G"}, "B"}})
    {
        SCOPED_TRACE(c.policy);
        ASSERT_TRUE(Configure(sets + "<searching policy=\"" + c.policy + "\"/>"));
        ASSERT_TRUE(m_skins.SetActiveSkin(Names({"A", "B"}), false));
        std::vector<std::string> names;
        Library::NSearchingPolicy::DepthFirst depth;
        Library::NSearchingPolicy::BreadthFirst breadth;
        std::vector<CSkinSet*> priority;
        // A is passed twice to show that a repeated active set is ranked once as well.
        const std::vector<CSkinSet*> active{m_skins.GetSkinSet(CString("A")), m_skins.GetSkinSet(CString("B")),
                                            m_skins.GetSkinSet(CString("A"))};
        (std::string(c.policy) == "depth" ? static_cast<Library::CSkinSearchingPolicy&>(depth) : breadth)
            .GetPriorityOrderSkinSets(active, priority);
        for (const CSkinSet* skinSet : priority)
            names.emplace_back(skinSet->GetName().GetBuffer());
        EXPECT_EQ(names, std::vector<std::string>(c.order.begin(), c.order.end()));
        EXPECT_EQ(Answer("both"), CString(c.answer));
    }
    // A policy chosen later orders the active skins at once.
    m_skins.SetSearchingPolicy(CSkinManager::DepthFirst);
    // The last case left the breadth policy with B answering; the answer is now Q without another
    // SetActiveSkin.
    EXPECT_EQ(Answer("both"), CString("Q"));
}

TEST_F(SkinSetTest, ConfigurationFaultsAreReportedAndSkipped)
{
    ShipSkin("plain", Colour("road", "0x010000ff"));
    Ship("broken.xml", "<skin><object");
    // Reading goes on after the earlier faults, but the second "a" ends it: "late" is never
    // created and Init returns false. The sets read before that remain available.
    const bool read = Configure("<set name=\"a\" file=\"plain.xml\"/><set name=\"b\" file=\"plain.xml\"/>"
                                "<set name=\"c\" file=\"plain.xml\" parent=\"a, b\"/>"
                                "<set name=\"d\" file=\"plain.xml\" parent=\"a,,b\"/>"
                                "<set name=\"e\" file=\"broken.xml\"/><set name=\"f\" file=\"plain.xml\" parent=\"e\"/>"
                                "<set name=\"g\"/><colour/><searching policy=\"deep\"/>"
                                "<set name=\"a\" file=\"plain.xml\"/><set name=\"late\" file=\"plain.xml\"/>");
    EXPECT_FALSE(read);
    // Parent names are split at the comma without trimming, so " b" with its leading space is not
    // found and "a" remains the one parent.
    EXPECT_EQ(m_skins.GetSkinSet(CString("c"))->GetParents().size(), 1u);
    EXPECT_EQ(m_skins.GetSkinSet(CString("d"))->GetParents().size(), 1u);
    // A set whose file does not parse is not kept, which is why "f" then fails to find its parent
    // "e".
    EXPECT_EQ(m_skins.GetSkinSet(CString("e")), nullptr);
    EXPECT_EQ(m_skins.GetSkinSet(CString("late")), nullptr);
    // One line is expected per fault. The set "g" has no file attribute, and its parse error shows
    // "nullptr" in place of a file name.
    for (const char* line :
         {"E Can't find parent \" b\" skin for \"c\" skin", "E Error in parsing skin file \"broken.xml\"",
          "E Can't find parent \"e\" skin for \"f\" skin", "E Error in parsing skin file \"nullptr\"",
          "W Unknown element \"colour\" in skin configuration!",
          "W Unknown searching policy \"deep\" in skin configuration!", "E Skin with name \"a\" already exists"})
    {
        EXPECT_EQ(m_log.Count(line), 1u) << line;
    }
}

TEST_F(SkinSetTest, WithoutADefaultAnEmptyListActivatesNothing)
{
    ShipSkin("plain", Colour("road", "0x010000ff"));
    ASSERT_TRUE(Configure("<set name=\"a\" file=\"plain.xml\"/>"));
    // An empty list falls back to "default", and this configuration has no such set, so activation
    // fails and no key can be resolved.
    EXPECT_FALSE(m_skins.SetActiveSkin({}, false));
    EXPECT_FALSE(m_skins.Get(CString("road")));
    EXPECT_FALSE(m_skins.Init(CString("res/skin/missing.xml")));
    Ship("other.xml", "<skins/>");
    EXPECT_FALSE(m_skins.Init(CString("res/skin/other.xml")));
    Ship("empty.xml", "<skin/>");
    // A configuration without sets is valid; a missing file or a wrong root element, as above, is
    // not.
    EXPECT_TRUE(m_skins.Init(CString("res/skin/empty.xml")));
}

// Store writes the object back into the skin's document; a load afterwards reads the document again.
TEST_F(SkinSetTest, StoringWritesTheObjectIntoItsElement)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    CSkinSet* skinSet = m_skins.GetSkinSet(CString("default"));
    const Library::ResPtr<Library::CColor> road(m_skins.Get(CString("colors/road")));
    // This changes the object in memory; the document keeps the old colour until Store.
    road->SetColor(Library::Point4(1, 0, 0, 1));
    skinSet->Store(CString("colors/road"), Library::ResPtr<Library::CResource>(road));
    // Stored a second time to show that the value is replaced: the object still has a single color
    // element below.
    skinSet->Store(CString("colors/road"), Library::ResPtr<Library::CResource>(road));
    const tinyxml2::XMLElement* object = skinSet->GetLoaders().at(CString("colors/road")).m_pElement;
    EXPECT_STREQ(object->Attribute("type"), "Library::CColor");
    // Pure opaque red has the same digits in both forms, since red and alpha are both ff: the text
    // begins with red, the packed value with alpha.
    EXPECT_STREQ(object->FirstChildElement("color")->Attribute("value"), "0xff0000ff");
    EXPECT_EQ(object->FirstChildElement("color")->NextSiblingElement(), nullptr);
    // Refresh makes the next access load from the document. Had Store not reached it, the colour
    // would be 0xFF808080 again.
    m_skins.Refresh(CString("colors/road"));
    EXPECT_EQ(road->ColorRef(), 0xFF0000FFu);

    // A key whose path elements are missing gets them.
    skinSet->Store(CString("new/place/road"), Library::ResPtr<Library::CResource>(road));
    const tinyxml2::XMLElement* root = skinSet->GetXmlDocument()->FirstChildElement();
    ASSERT_NE(root->FirstChildElement("new"), nullptr);
    EXPECT_NE(root->FirstChildElement("new")->FirstChildElement("place")->FirstChildElement("object"), nullptr);
}

TEST_F(SkinSetTest, AnInsertedObjectIsListedAgainAfterSaving)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    CSkinSet* skinSet = m_skins.GetSkinSet(CString("default"));
    // The path and the name are joined into the key "map/extra/gap". The class info supplies the
    // type, and the call below without one inserts nothing.
    ASSERT_NE(skinSet->InsertResource(CString("map/extra"), CString("gap"), &Library::CFloatResource::m_ClassInfo),
              nullptr);
    EXPECT_TRUE(skinSet->HasKey(CString("map/extra/gap")));
    EXPECT_EQ(skinSet->InsertResource(CString("map"), CString("none"), nullptr), nullptr);
    // No path is given, yet the parse below finds the new object under the skin's usual path, so
    // that is where Save writes.
    ASSERT_TRUE(skinSet->Save(Root::CFilePath()));

    // A second set reads the file anew, so the checks see what was saved and not the first set's
    // memory.
    CSkinSet saved(CString("saved"), false, &m_skins);
    ASSERT_TRUE(saved.Parse(Root::CFilePath("res/skin/default.xml")));
    EXPECT_TRUE(saved.HasKey(CString("map/extra/gap")));
    EXPECT_TRUE(saved.HasKey(CString("colors/road")));
}

// Prefixes are plain text: "map/road" covers "map/roads/...".
TEST_F(SkinSetTest, KeysAreRemappedAndRemovedByTextPrefix)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    CSkinSet* skinSet = m_skins.GetSkinSet(CString("default"));
    // Just the matching text is replaced: "map/roads/probe" loses "map/road", keeps "s/probe" and
    // becomes "streets/probe".
    skinSet->RemapKey(CString("map/road"), CString("street"));
    EXPECT_TRUE(skinSet->HasKey(CString("streets/probe")));
    EXPECT_FALSE(skinSet->HasKey(CString("map/roads/probe")));
    EXPECT_EQ(skinSet->RemoveKeys(CString("nowhere")), nullptr);
    EXPECT_TRUE(skinSet->HasKey(CString("colors/road")));
    // Returns the element that held the removed keys, while a prefix that matches nothing, as
    // above, gives null.
    const tinyxml2::XMLElement* colours = skinSet->RemoveKeys(CString("colors"));
    ASSERT_NE(colours, nullptr);
    EXPECT_STREQ(colours->Name(), "colors");
    EXPECT_FALSE(skinSet->HasKey(CString("colors/water")));
    EXPECT_NE(skinSet->RemoveResource(CString("width")), nullptr);
    // The first call took the key out of the set, so the second finds nothing and returns null.
    EXPECT_EQ(skinSet->RemoveResource(CString("width")), nullptr);
}
}  // namespace
