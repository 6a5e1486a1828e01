/*
 * Saves reflected objects to XML and loads them back, checking the written layout, the values
 * restored, the refusals and the log lines that explain them. Shipped documents are placed in the
 * bundle root and saves go to the writable root, which is searched first on loading. Most tests
 * use the one-call load and save helpers; the others drive a serializer by hand through open,
 * choice of section, serialize and close. That order matters, since a closed serializer refuses
 * work. Saved files are parsed again with tinyxml2, so the layout is checked independently of the
 * loader.
 */
#include "Support/Log/CLogCapture.h"
#include "Support/Reflection/ReflectedTestTypes.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Library::CSerializeXml;
using Root::CString;
using TestReflection::CBike;
using TestReflection::CHooked;
using TestReflection::CRouting;
using TestReflection::ERoadKind;

// Path of the section below the root element; the root's own name is not part of it.
CSerializeXml::ElementPath const kRouting{CString("Routing")};

// Fills the members with recognisable values, so that one lost or mixed up on the way through a
// file can be noticed.
CRouting MakeRouting()
{
    CRouting routing;
    routing.m_nVersion = 7;
    routing.m_eKind = ERoadKind::Street;
    routing.m_bAvoidTolls = true;
    routing.m_fFactor = 0.25f;
    // Appears in the file with its bytes in reverse order, as 0x11223344.
    routing.m_nColor = 0x44332211;
    routing.m_strLabel = CString("Straße");
    // Saved with a forward slash, so it comes back as res/maps and not as given here.
    routing.m_pathData = "res\\maps";
    routing.m_vecLimits = {30, 50, 130};
    // Elements 1 and 2 keep their defaults, so the array is saved with both set and untouched
    // entries.
    routing.m_arrWeights[0] = 1.5f;
    routing.m_arrWeights[3] = -2.0f;
    routing.m_mapTolls = {{CString("A1"), 12}, {CString("A10"), 9}};
    routing.m_setZones = {4, 2};
    routing.m_vecAvoid = {ERoadKind::Track, ERoadKind::Motorway};
    routing.m_profile.m_nSpeed = 80;
    routing.m_vecProfiles.resize(2);
    routing.m_vecProfiles[1].m_nSpeed = 20;
    routing.m_ptOrigin = {-5, 6};
    routing.m_nRetries = 9;
    // Not serialized: it must be missing from the file and remain 0 in a loaded object.
    routing.m_nCache = 99;
    return routing;
}

// Documents the tests ship lie in the bundle root; saves land in the writable root.
class CSerializeXmlTest : public testing::Test
{
protected:
    void Ship(char const* name, std::string const& content) const
    {
        // Writes straight into the bundle folder, bypassing the serializer, so a test can ship
        // malformed text too.
        m_roots.Folder().WriteFile(std::string("bundle/") + name, content);
    }

    bool Load(char const* name, CSerializeXml::ElementPath const& path, Root::CBaseObject& object) const
    {
        return CSerializeXml::SimpleLoad(CString(name), path, object);
    }

    bool Save(char const* name, CSerializeXml::ElementPath const& path, Root::CBaseObject& object) const
    {
        return CSerializeXml::SimpleSave(CString(name), path, object);
    }

    // The "object" element under Root/Routing of a saved file.
    tinyxml2::XMLElement const* SavedObject(char const* name)
    {
        // Loading replaces the fixture's document, so elements returned by an earlier call are no
        // longer valid afterwards.
        EXPECT_EQ(m_document.LoadFile(m_roots.Writable(name).c_str()), tinyxml2::XML_SUCCESS);
        tinyxml2::XMLElement const* root = m_document.FirstChildElement("Root");
        tinyxml2::XMLElement const* section = root ? root->FirstChildElement("Routing") : nullptr;
        // Null when the root, the section or the object is missing, so callers assert on it before
        // going deeper.
        return section ? section->FirstChildElement("object") : nullptr;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    // Owns the elements SavedObject returns and therefore has to live as long as the test uses
    // them.
    tinyxml2::XMLDocument m_document;
};

TEST_F(CSerializeXmlTest, SavesMembersUnderTheirKeysBelowTheSectionPath)
{
    CRouting routing = MakeRouting();
    ASSERT_TRUE(Save("settings.xml", kRouting, routing));

    tinyxml2::XMLElement const* object = SavedObject("settings.xml");
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->Attribute("name"), "TestReflection::CRouting");
    EXPECT_EQ(object->Attribute("type"), nullptr);  // the helpers do not check types

    // The base's block comes first, then the class's own members in registration order.
    tinyxml2::XMLElement const* parent = object->FirstChildElement();
    ASSERT_NE(parent, nullptr);
    EXPECT_STREQ(parent->Name(), "parent");
    EXPECT_STREQ(parent->Attribute("type"), "TestReflection::CRoutingBase");
    EXPECT_STREQ(parent->FirstChildElement("version")->Attribute("value"), "7");

    // Each value shows one text form: enums with their full scope, booleans as words, colours in
    // hex, and characters outside ASCII as an escaped code.
    struct
    {
        char const* element;
        char const* value;
    } const values[] = {
        {"road_kind", "TestReflection::ERoadKind::Street"},
        {"avoid_tolls", "true"},
        {"factor", "0.25"},
        {"color", "0x11223344"},
        {"label", "StraU+0000DFe"},  // six digits: a hex digit follows
        {"data_path", "res/maps"},
        {"retries", "9"},
    };
    // The sibling right after the parent block must be road_kind, which pins the order as well as
    // the presence of the members.
    tinyxml2::XMLElement const* member = parent->NextSiblingElement();
    ASSERT_NE(member, nullptr);
    EXPECT_STREQ(member->Name(), "road_kind");
    for (auto const& entry : values)
    {
        SCOPED_TRACE(entry.element);
        tinyxml2::XMLElement const* element = object->FirstChildElement(entry.element);
        ASSERT_NE(element, nullptr);
        EXPECT_STREQ(element->Attribute("value"), entry.value);
    }
    EXPECT_EQ(object->FirstChildElement("m_nCache"), nullptr);
    // A container records its element count in a size attribute: limits holds 30, 50 and 130,
    // hence 3.
    EXPECT_STREQ(object->FirstChildElement("limits")->Attribute("size"), "3");
    EXPECT_STREQ(object->FirstChildElement("profile")->FirstChildElement("speed")->Attribute("value"), "80");
    EXPECT_STREQ(object->FirstChildElement("origin")->FirstChildElement("y")->Attribute("value"), "6");
}

TEST_F(CSerializeXmlTest, LoadsBackEverySerializedMember)
{
    CRouting saved = MakeRouting();
    ASSERT_TRUE(Save("settings.xml", kRouting, saved));

    // A separate object that starts from its defaults, so values can only match by way of the
    // file.
    CRouting loaded;
    ASSERT_TRUE(Load("settings.xml", kRouting, loaded));
    EXPECT_EQ(loaded.m_nVersion, 7);
    EXPECT_EQ(loaded.m_eKind, ERoadKind::Street);
    EXPECT_TRUE(loaded.m_bAvoidTolls);
    EXPECT_EQ(loaded.m_fFactor, 0.25f);
    // The byte reversal done on saving is undone on loading.
    EXPECT_EQ(loaded.m_nColor, 0x44332211u);
    EXPECT_EQ(loaded.m_strLabel, CString("Straße"));
    EXPECT_EQ(loaded.m_pathData, CString("res/maps"));
    EXPECT_EQ(loaded.m_vecLimits, saved.m_vecLimits);
    // Also compares the two elements that were never set.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(loaded.m_arrWeights[i], saved.m_arrWeights[i]) << i;
    EXPECT_EQ(loaded.m_mapTolls, saved.m_mapTolls);
    EXPECT_EQ(loaded.m_setZones, saved.m_setZones);
    EXPECT_EQ(loaded.m_vecAvoid, saved.m_vecAvoid);
    EXPECT_EQ(loaded.m_profile.m_nSpeed, 80);
    EXPECT_EQ(loaded.m_vecProfiles, saved.m_vecProfiles);
    EXPECT_EQ(loaded.m_ptOrigin.x, -5);
    EXPECT_EQ(loaded.m_ptOrigin.y, 6);
    EXPECT_EQ(loaded.m_nRetries, 9);
    // The saved object held 99; the default 0 shows that the value did not travel.
    EXPECT_EQ(loaded.m_nCache, 0);
}

TEST_F(CSerializeXmlTest, ReadsAnyRootElementAndIgnoresUnknownMembers)
{
    // The root is called Settings here and the bike has no member for unknown; neither stops the
    // load.
    Ship("other.xml", R"(<Settings><Routing><object name="TestReflection::CBike">
        <gears value="4"/><unknown value="x"/></object></Routing></Settings>)");
    CBike bike;
    ASSERT_TRUE(Load("other.xml", kRouting, bike));
    EXPECT_EQ(bike.m_nGears, 4);
}

TEST_F(CSerializeXmlTest, MissingRequiredMemberFailsAndOptionalKeepsItsValue)
{
    // The second member is missing and required, so the load fails, but the first has been
    // assigned by then and is not rolled back.
    Ship("hooked.xml", R"(<Root><Routing><object><first value="5"/></object></Routing></Root>)");
    CHooked hooked;
    hooked.m_nSecond = 2;
    EXPECT_FALSE(Load("hooked.xml", kRouting, hooked));
    EXPECT_EQ(hooked.m_nFirst, 5);  // loaded before the failure
    EXPECT_EQ(hooked.m_nSecond, 2);
    EXPECT_EQ(hooked.m_nPostLoads, 0);

    Ship("hooked.xml", R"(<Root><Routing><object><first value="6"/><second value="7"/></object>
        </Routing></Root>)");
    hooked.m_bAcceptLoad = false;
    EXPECT_FALSE(Load("hooked.xml", kRouting, hooked));
    // Still 5 from the earlier attempt and not the 6 in the file: a refusal by the object comes
    // before its members are read.
    EXPECT_EQ(hooked.m_nFirst, 5);
    hooked.m_bAcceptLoad = true;
    EXPECT_TRUE(Load("hooked.xml", kRouting, hooked));
    EXPECT_EQ(hooked.m_nSecond, 7);
    // The count is raised by the one successful load; neither the missing member nor the refusal
    // ran the hook.
    EXPECT_EQ(hooked.m_nPostLoads, 1);

    // Leaves out retries, the optional member, and gives the containers as empty elements, which
    // is enough for them to count as present.
    Ship("routing.xml", R"(<Root><Routing><object><parent type="TestReflection::CRoutingBase">
        <version value="3"/></parent><road_kind value="TestReflection::ERoadKind::Track"/><avoid_tolls value="TRUE"/>
        <factor value="2"/><color value="0x01020304"/><label value="x"/><data_path value=""/><limits/><weights/><tolls/><zones/>
        <avoid/><profile><speed value="1"/></profile><profiles/><origin><x value="1"/><y value="2"/></origin>
        </object></Routing></Root>)");
    CRouting routing;
    ASSERT_TRUE(Load("routing.xml", kRouting, routing));
    // The default value, kept because the file does not mention the member.
    EXPECT_EQ(routing.m_nRetries, 3);
    EXPECT_EQ(routing.m_eKind, ERoadKind::Track);
    EXPECT_EQ(routing.m_nVersion, 3);
}

TEST_F(CSerializeXmlTest, BrokenOrMissingFilesFailAndKeepDefaults)
{
    // The cases range from no file at all, through text that does not parse, to well-formed
    // documents without the section or with gears solely inside a parent block.
    struct
    {
        char const* name;
        char const* content;  // null: no file
    } const files[] = {
        {"missing.xml", nullptr},
        {"empty.xml", ""},
        {"truncated.xml", "<Root><Routing><object><gears value=\"4\"/>"},
        {"text.xml", "gears = 4"},
        {"binary.xml", "\x01\xff\xfe<\x00>"},
        {"no_section.xml", "<Root><Other><object><gears value=\"4\"/></object></Other></Root>"},
        {"no_root.xml", "<?xml version=\"1.0\"?><!-- only a comment -->"},
        {"bad_parent.xml", "<Root><Routing><object><parent><gears value=\"4\"/></parent></object></Routing></Root>"},
    };
    for (auto const& file : files)
    {
        SCOPED_TRACE(file.name);
        if (file.content)
            Ship(file.name, file.content);
        CBike bike;
        // Differs from the 4 in the files and from the default, so any assignment during a failed
        // load would show.
        bike.m_nGears = 11;
        EXPECT_FALSE(Load(file.name, kRouting, bike));
        EXPECT_EQ(bike.m_nGears, 11);
    }
    // Reading creates nothing.
    EXPECT_EQ(m_roots.Folder().ReadFile("bundle/no_section.xml"),
              "<Root><Other><object><gears value=\"4\"/></object></Other></Root>");
    // A failed load must not leave a copy in the writable root either.
    EXPECT_FALSE(m_roots.Folder().Exists("data/no_section.xml"));
}

TEST_F(CSerializeXmlTest, FailedLoadsSayWhy)
{
    Ship("broken.xml", "gears = 4");
    Ship("other.xml", "<Root><Other/></Root>");
    Ship("member.xml", "<Root><Routing><object><gears/></object></Routing></Root>");
    // The lines run from the innermost cause outwards: the member, then its object, then the file.
    // A missing file fails without logging anything.
    struct
    {
        char const* name;
        std::vector<std::string> lines;
    } const cases[] = {
        {"missing.xml", {}},
        {"broken.xml",
         {"I XMLDocument error 'XML_ERROR_PARSING_TEXT' str1=Error=XML_ERROR_PARSING_TEXT ErrorID=8 (0x8) Line "
          "number=1str2=nullptr",
          "E Deserialization error: Cannot load file \"broken.xml\"", "E Unable to access xml file broken.xml"}},
        {"other.xml",
         {"E Unable to read data from other.xml file or data are incorrect! (object name =\"TestReflection::CBike\")"}},
        {"member.xml",
         {"E Cannot load member m_nGears", "E Cannot load object \"TestReflection::CBike\" (TestReflection::CBike)",
          "E Unable to read data from member.xml file or data are incorrect! (object name =\"TestReflection::CBike\")"}},
    };
    for (auto const& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Created anew for each case, after the files were shipped, so it holds the lines of one
        // load alone.
        CLogCapture log;
        CBike bike;
        EXPECT_FALSE(Load(entry.name, kRouting, bike));
        EXPECT_EQ(log.Lines(), entry.lines);
    }
}

TEST_F(CSerializeXmlTest, TopLevelHoldsOnlyDeclarationsCommentsAndOneRoot)
{
    // Anything else there would be written back where the next read refuses or ignores it.
    std::string const root = R"(<Root><Routing><object><gears value="4"/></object></Routing></Root>)";
    struct
    {
        char const* name;
        std::string content;
        char const* error;  // null: the document loads
    } const documents[] = {
        {"text_after.xml", root + "u</a>", "XML_ERROR_PARSING_TEXT"},
        {"text_before.xml", "u" + root, "XML_ERROR_PARSING_TEXT"},
        {"cdata_after.xml", root + "<![CDATA[u]]>", "XML_ERROR_PARSING_TEXT"},
        {"two_roots.xml", root + "<Root/>", "XML_ERROR_PARSING_ELEMENT"},
        {"declared.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved -->\n" + root + "\n<!-- end -->\n",
         nullptr},
        {"doctype.xml", "<!DOCTYPE Root>\n" + root, nullptr},
    };
    for (auto const& document : documents)
    {
        SCOPED_TRACE(document.name);
        Ship(document.name, document.content);
        CLogCapture log;
        CBike bike;
        bike.m_nGears = 11;
        EXPECT_EQ(Load(document.name, kRouting, bike), document.error == nullptr);
        EXPECT_EQ(bike.m_nGears, document.error ? 11 : 4);
        if (!document.error)
            continue;
        // The messages of a document that does not parse.
        std::string const name(document.name);
        // Both detail strings are nullptr here, whereas the message for broken.xml above carries
        // the parser's text and line number.
        std::vector<std::string> const refused{
            "I XMLDocument error '" + std::string(document.error) + "' str1=nullptrstr2=nullptr",
            "E Deserialization error: Cannot load file \"" + name + "\"", "E Unable to access xml file " + name};
        EXPECT_EQ(log.Lines(), refused);
    }
}

TEST_F(CSerializeXmlTest, BaseWithoutSerializableMembersHasNoParentBlock)
{
    CBike bike;
    bike.m_nGears = 2;
    ASSERT_TRUE(Save("bike.xml", kRouting, bike));
    tinyxml2::XMLElement const* object = SavedObject("bike.xml");
    ASSERT_NE(object, nullptr);
    // The base has nothing to save, so the block is left out entirely instead of being written
    // empty.
    EXPECT_EQ(object->FirstChildElement("parent"), nullptr);
    EXPECT_STREQ(object->FirstChildElement()->Name(), "gears");
}

TEST_F(CSerializeXmlTest, ObjectsAreFoundByNameOrAcceptedWithoutOne)
{
    // The named match has to win over both the object before it and the unnamed one after it; the
    // gears value tells which was read.
    Ship("named.xml", R"(<Root><Routing>
        <object name="left"><gears value="1"/></object>
        <object name="TestReflection::CBike"><gears value="2"/></object>
        <object><gears value="3"/></object></Routing></Root>)");
    CBike unnamed;
    ASSERT_TRUE(Load("named.xml", kRouting, unnamed));
    // A bike without a name is looked up under its class name, which is the second object.
    EXPECT_EQ(unnamed.m_nGears, 2);

    CBike right;
    right.SetObjectName(CString("right"));
    ASSERT_TRUE(Load("named.xml", kRouting, right));
    // No object is called right, so the one without a name is accepted; left is not, because it
    // has a different name.
    EXPECT_EQ(right.m_nGears, 3);
}

// An object read from the element given, where a reader by name would look through the siblings before it (a skin
// of n objects under one path made that n² steps): a sibling of the same name is not read; an element that is no
// object, or an object of another type, is refused.
TEST_F(CSerializeXmlTest, AnObjectIsReadFromTheElementGiven)
{
    Ship("skin.xml", R"(<Root><Routing>
        <object name="bike"><gears value="1"/></object>
        <object name="bike"><gears value="2"/></object>
        <object name="bike" type="TestReflection::CRouting"><gears value="3"/></object>
        <gears value="4"/></Routing></Root>)");
    // Type checking is on so that the third object is refused for its type even though its name
    // fits.
    CSerializeXml reader(Root::CSerialize::FilterSerializable, /*typeCheck=*/true);
    ASSERT_TRUE(reader.Open(CString("skin.xml"), Root::CSerialize::ModeRead));
    tinyxml2::XMLElement* first = reader.GetXmlSerializationElement(kRouting)->FirstChildElement("object");
    tinyxml2::XMLElement* second = first->NextSiblingElement("object");
    CBike bike;
    bike.SetObjectName(CString("bike"));
    ASSERT_TRUE(reader.LoadObjectFrom(*second, bike));
    // A search by name would have stopped at the first bike and given 1.
    EXPECT_EQ(bike.m_nGears, 2);
    CLogCapture log;
    EXPECT_FALSE(reader.LoadObjectFrom(*second->NextSiblingElement("object"), bike));
    EXPECT_FALSE(reader.LoadObjectFrom(*second->NextSiblingElement("gears"), bike));
    // Neither refused element changed the bike, whose value is still that of the second object.
    EXPECT_EQ(bike.m_nGears, 2);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(CSerializeXmlTest, WriterReusesTheObjectElementOfAName)
{
    CSerializeXml writer(Root::CSerialize::FilterSerializable, /*typeCheck=*/false);
    ASSERT_TRUE(writer.Open(CString("two.xml"), Root::CSerialize::ModeWrite));
    ASSERT_TRUE(writer.SetXmlSerializationElement(kRouting));
    // The first and second bikes have no name, so both are written under their class name and meet
    // in one element.
    CBike first;
    first.m_nGears = 1;
    CBike second;
    second.m_nGears = 2;
    CBike other;
    other.SetObjectName(CString("other"));
    ASSERT_TRUE(writer.Serialize(first));
    // Marks the live element; the mark survives only if the second bike is written into this
    // element and not into a replacement.
    writer.GetXmlSerializationElement(kRouting)->FirstChildElement("object")->SetAttribute("kept", "yes");
    ASSERT_TRUE(writer.Serialize(second));
    ASSERT_TRUE(writer.Serialize(other));
    // Closing in write mode saves the document, so no separate flush is needed before the file is
    // read back.
    writer.Close();

    tinyxml2::XMLElement const* object = SavedObject("two.xml");
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->Attribute("kept"), "yes");
    EXPECT_STREQ(object->FirstChildElement("gears")->Attribute("value"), "2");
    // The old gears element was replaced or updated, not joined by a second one.
    EXPECT_EQ(object->FirstChildElement("gears")->NextSiblingElement("gears"), nullptr);
    ASSERT_NE(object->NextSiblingElement("object"), nullptr);
    EXPECT_STREQ(object->NextSiblingElement("object")->Attribute("name"), "other");
}

// Pointers into the document survive the switch between reading and writing, which reads and writes no file.
TEST_F(CSerializeXmlTest, SwitchingModeInPlaceKeepsTheDocument)
{
    Ship("inplace.xml", "<Root><Routing><object name=\"TestReflection::CBike\"><gears value=\"3\"/>"
                       "</object></Routing></Root>");
    CSerializeXml serializer(Root::CSerialize::FilterSerializable, /*typeCheck=*/false);
    ASSERT_TRUE(serializer.Open(CString("inplace.xml"), Root::CSerialize::ModeRead));
    tinyxml2::XMLElement* section = serializer.GetXmlSerializationElement(kRouting);
    ASSERT_NE(section, nullptr);
    // Opening and looking up a section do not count as serializing.
    EXPECT_EQ(serializer.GetLastSerializedElement(), nullptr);

    serializer.SwitchMode(Root::CSerialize::ModeWrite);
    // Hands over the pointer obtained while reading, which works because the switch leaves the
    // document in memory.
    serializer.SetXmlSerializationElement(section);
    CBike bike;
    bike.m_nGears = 9;
    ASSERT_TRUE(serializer.Serialize(bike));
    EXPECT_EQ(serializer.GetLastSerializedElement(), section->FirstChildElement("object"));

    serializer.SwitchMode(Root::CSerialize::ModeRead);
    EXPECT_EQ(serializer.GetXmlSerializationElement(kRouting), section);
    CBike read;
    ASSERT_TRUE(serializer.Serialize(read));
    // The file still says 3, so the 9 comes from the document in memory.
    EXPECT_EQ(read.m_nGears, 9);
    serializer.Close();
    // The serializer was back in read mode when closed, so the change made in memory is dropped
    // without a save.
    EXPECT_FALSE(std::filesystem::exists(m_roots.Writable("inplace.xml")));

    // Once closed there is no document to switch, and the mode stays at none.
    serializer.SwitchMode(Root::CSerialize::ModeWrite);
    EXPECT_EQ(serializer.GetMode(), Root::CSerialize::ModeNone);
}

TEST_F(CSerializeXmlTest, TypeCheckComparesTypeTexts)
{
    CSerializeXml writer(Root::CSerialize::FilterSerializable, /*typeCheck=*/true);
    ASSERT_TRUE(writer.Open(CString("typed.xml"), Root::CSerialize::ModeWrite));
    ASSERT_TRUE(writer.SetXmlSerializationElement(kRouting));
    CRouting routing = MakeRouting();
    ASSERT_TRUE(writer.Serialize(routing));
    // Flushed explicitly to check its result, which Close is not asked for here.
    ASSERT_TRUE(writer.Flush());
    writer.Close();

    tinyxml2::XMLElement const* object = SavedObject("typed.xml");
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->Attribute("type"), "TestReflection::CRouting");
    // A type text starts with the kind of type, such as base, enum, template or custom, followed
    // by its name.
    EXPECT_STREQ(object->FirstChildElement("factor")->Attribute("type"), "DtBase::float");
    EXPECT_STREQ(object->FirstChildElement("road_kind")->Attribute("type"), "DtEnum::TestReflection::ERoadKind");
    EXPECT_STREQ(object->FirstChildElement("limits")->Attribute("type"), "DtTemplate::std::vector");
    EXPECT_STREQ(object->FirstChildElement("data_path")->Attribute("type"), "DtCustom::Root::CFilePath");

    // Checking compares a type only where the file gives one: a member without the attribute
    // loads, a differing type is refused.
    struct
    {
        char const* member;
        bool loads;
    } const cases[] = {
        {R"(<gears value="4" type="DtBase::int32_t"/>)", true},
        {R"(<gears value="4"/>)", true},
        {R"(<gears value="4" type="DtBase::float"/>)", false},
    };
    for (auto const& entry : cases)
    {
        SCOPED_TRACE(entry.member);
        // The object lies directly below the root, because the reader is used without choosing a
        // section.
        Ship("check.xml", std::string("<Root><object>") + entry.member + "</object></Root>");
        CSerializeXml reader(Root::CSerialize::FilterSerializable, /*typeCheck=*/true);
        ASSERT_TRUE(reader.Open(CString("check.xml"), Root::CSerialize::ModeRead));
        CBike bike;
        EXPECT_EQ(reader.Serialize(bike), entry.loads);
        EXPECT_EQ(bike.m_nGears, entry.loads ? 4 : 0);
    }
}

TEST_F(CSerializeXmlTest, FlushCreatesTheFolderAndReplacesTheFile)
{
    CBike bike;
    bike.m_nGears = 1;
    // Neither new nor new/folder exists yet; the save has to create both.
    ASSERT_TRUE(Save("new/folder/bike.xml", kRouting, bike));
    bike.m_nGears = 2;
    ASSERT_TRUE(Save("new/folder/bike.xml", kRouting, bike));

    CBike loaded;
    ASSERT_TRUE(Load("new/folder/bike.xml", kRouting, loaded));
    EXPECT_EQ(loaded.m_nGears, 2);
    // No .saving file may be left beside the document after the save.
    EXPECT_FALSE(m_roots.Folder().Exists("data/new/folder/bike.xml.saving"));
}

TEST_F(CSerializeXmlTest, ShippedDocumentIsReadAndASaveShadowsIt)
{
    Ship("shipped.xml", "<Root><Routing><object><gears value=\"1\"/></object></Routing></Root>");
    CBike bike;
    ASSERT_TRUE(Load("shipped.xml", kRouting, bike));
    EXPECT_EQ(bike.m_nGears, 1);

    bike.m_nGears = 2;
    ASSERT_TRUE(Save("shipped.xml", kRouting, bike));
    // Read from the writable root, so this is the saved copy and not the shipped one.
    EXPECT_STREQ(SavedObject("shipped.xml")->FirstChildElement("gears")->Attribute("value"), "2");
    EXPECT_EQ(m_roots.Folder().ReadFile("bundle/shipped.xml"),
              "<Root><Routing><object><gears value=\"1\"/></object></Routing></Root>");

    CBike loaded;
    ASSERT_TRUE(Load("shipped.xml", kRouting, loaded));
    // Both copies exist now, with 1 in the bundle and 2 in the writable root, and the writable one
    // is chosen.
    EXPECT_EQ(loaded.m_nGears, 2);
}

TEST_F(CSerializeXmlTest, ClosedSerializerRefusesWork)
{
    CSerializeXml serializer;
    CBike bike;
    EXPECT_EQ(serializer.GetXmlDocument(), nullptr);
    EXPECT_FALSE(serializer.Serialize(bike));
    EXPECT_FALSE(serializer.SetXmlSerializationElement(kRouting));
    // None is not a mode a document can be opened in.
    EXPECT_FALSE(serializer.Open(CString("x.xml"), Root::CSerialize::ModeNone));
    EXPECT_FALSE(serializer.Open(CString("x.xml"), Root::CSerialize::ModeRead));
    // The failed open for reading, of a file that does not exist, leaves the serializer closed.
    EXPECT_EQ(serializer.GetMode(), Root::CSerialize::ModeNone);
}

TEST_F(CSerializeXmlTest, FindXmlElementWalksSiblingsAndChecksTheirType)
{
    Ship("find.xml", R"(<Root><a/><b type="x"/><c/><b type="y"/></Root>)");
    CSerializeXml reader(Root::CSerialize::FilterSerializable, /*typeCheck=*/true);
    ASSERT_TRUE(reader.Open(CString("find.xml"), Root::CSerialize::ModeRead));
    tinyxml2::XMLElement* cursor = reader.GetXmlDocument()->RootElement()->FirstChildElement();

    // The cursor is both input and output: it starts at a, passes over it and stops at the b of
    // type x.
    ASSERT_TRUE(reader.FindXmlElement(cursor, CString("b"), CString("x")));
    EXPECT_STREQ(cursor->Attribute("type"), "x");
    // Steps on to c by hand, since a successful search leaves the cursor on the element it found.
    cursor = cursor->NextSiblingElement();
    // The next "b" has another type: refused, the cursor already past it.
    CLogCapture log;
    EXPECT_FALSE(reader.FindXmlElement(cursor, CString("b"), CString("x")));
    // The refused b is the last child, so moving past it leaves the cursor null.
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"E Deserialization error: Member types doesn't match! name=\"b\" type=\"x\""});
    // Searching from a null cursor simply finds nothing.
    EXPECT_FALSE(reader.FindXmlElement(cursor, CString("b"), CString()));
}

TEST(CSerializeXmlKeyTest, ConvertKeySplitsAtSlashes)
{
    // The slashes separate the names and are not kept, so a key with two of them gives three path
    // elements.
    CSerializeXml::ElementPath const names = CSerializeXml::ConvertKey(CString("map/roads/settings"));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], CString("map"));
    EXPECT_EQ(names[1], CString("roads"));
    EXPECT_EQ(names[2], CString("settings"));
}

}  // namespace
