/*
 * Fills a two-record recording, saves it through PositionRecordVector and checks the result in two
 * ways: by loading it into a second collection, and by walking the XML with tinyxml2 so that key
 * and type names are pinned as well. The fixture supplies the roots that Save and Load work in,
 * along with the document that parsed elements belong to. The failure tests damage a good file or
 * block the target folder, then compare the return value, the remaining records and the captured
 * log lines. The last test needs no files and checks what a GpsLocation keeps when a fix is
 * converted to it and back.
 */
#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecordVector.h"

#include "Library/Source/Time/MorvaUtc.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/RegistryEnvironment.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Position::Diagnostics::GpsLocation;
using Position::Diagnostics::PositionRecord;
using Position::Diagnostics::PositionRecordVector;
using Position::Diagnostics::TVA;
using Root::CString;

// Only place and tick vary between fixes. The fixed numbers, such as 271.5 and 13.875, are exact
// binary fractions, so the tests can compare them with plain equality after a conversion or a
// round trip through text.
Position::CLocation Located(double x, double y, int time)
{
    return Position::CLocation(Library::DOUBLEPOSITION(x, y), units::length::meter_t(31.5),
                               units::length::meter_t(4.25), Library::Heading(271.5f), Library::SpeedT<double>(13.875),
                               Library::Timestamp::Runtime_t::FromNumber(time),
                               Library::Timestamp::MorvaUtc_t::FromNumber(800000000));
}

void ExpectSameRecord(const PositionRecord& loaded, const PositionRecord& saved)
{
    EXPECT_EQ(loaded.comment, saved.comment);
    EXPECT_EQ(loaded.evaluationTimestamp, saved.evaluationTimestamp);
    EXPECT_EQ(loaded.gps.position.lX, saved.gps.position.lX);
    EXPECT_EQ(loaded.gps.position.lY, saved.gps.position.lY);
    EXPECT_EQ(loaded.gps.timestamp, saved.gps.timestamp);
    EXPECT_EQ(loaded.gps.speed, saved.gps.speed);
    EXPECT_EQ(loaded.gps.accuracy, saved.gps.accuracy);
    EXPECT_EQ(loaded.gps.course, saved.gps.course);
    // Stops the helper before the loop indexes past the shorter path. It returns from this helper
    // only; the calling test carries on.
    ASSERT_EQ(loaded.trajectory.size(), saved.trajectory.size());
    for (size_t i = 0; i < saved.trajectory.size(); ++i)
    {
        EXPECT_EQ(loaded.trajectory[i].pos, saved.trajectory[i].pos);
        EXPECT_EQ(loaded.trajectory[i].attributes, saved.trajectory[i].attributes);
    }
}

// Saves land in the writable root, which reads find too.
class PositionRecordVectorTest : public testing::Test
{
protected:
    // Two fixes as an interpolator records them: one with its path ahead through a tunnel, one that came without.
    static PositionRecordVector Recording()
    {
        PositionRecordVector records;
        // Each record is filled before the next CreateRecord call, so nothing here relies on the
        // reference staying valid while the collection grows.
        PositionRecord& first = records.CreateRecord();
        first.gps = GpsLocation(Located(742123.25, 4373456.125, 1000));
        first.evaluationTimestamp = Library::Timestamp::Runtime_t::FromNumber(1500);
        // The middle vertex alone carries the tunnel attribute. Other tests look for it at index 1
        // and replace its name in the saved text.
        first.trajectory = {{{742123.25, 4373456.125}, TVA::eNone},
                            {{742200.5, 4373460.0}, TVA::eTunnel},
                            {{742300.0, 4373470.75}, TVA::eNone}};
        PositionRecord& second = records.CreateRecord();
        second.gps = GpsLocation(Located(742400.0, 4373480.0, -20));  // past the tick's wrap
        // 15 ms after the fix at -20, so the round trip has to keep the sign of both ticks.
        second.evaluationTimestamp = Library::Timestamp::Runtime_t::FromNumber(-5);
        // The characters <&> have to be escaped in XML, so comparing the comment after loading
        // also covers escaping and unescaping.
        second.comment = CString("the path timed out <&>");
        return records;
    }

    // The element of the saved file at the path below the document.
    const tinyxml2::XMLElement* Saved(std::initializer_list<const char*> path)
    {
        EXPECT_EQ(m_document.LoadFile(m_roots.Writable("diags.xml").c_str()), tinyxml2::XML_SUCCESS);
        // The root element is taken whatever its name, so a path starts one level below it. A step
        // that is not found turns the result into null, which callers check.
        const tinyxml2::XMLElement* element = m_document.FirstChildElement();
        for (const char* name : path)
            element = element ? element->FirstChildElement(name) : nullptr;
        return element;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    // Owns the elements Saved() returns. They stay valid until the next load or the end of the
    // test.
    tinyxml2::XMLDocument m_document;
};

TEST_F(PositionRecordVectorTest, ANewRecordHasNoFixNoTimeAndNoPath)
{
    PositionRecordVector records;
    EXPECT_TRUE(records.IsEmpty());
    const PositionRecord& record = records.CreateRecord();
    EXPECT_EQ(records.GetSize(), 1u);
    EXPECT_TRUE(record.comment.IsEmpty());
    EXPECT_EQ(record.evaluationTimestamp.Get(), 0);
    // An unset place is the Invalid marker, not the coordinates 0/0, whereas ticks, speed and
    // accuracy start at zero.
    EXPECT_EQ(record.gps.position, Library::DOUBLEPOSITION::Invalid);
    EXPECT_EQ(record.gps.timestamp.Get(), 0);
    EXPECT_EQ(record.gps.speed, 0.0);
    EXPECT_EQ(record.gps.accuracy, 0.0);
    EXPECT_FALSE(record.gps.course.IsValid());
    EXPECT_TRUE(record.trajectory.empty());
    // With one record, index 1 is the first one out of range.
    EXPECT_THROW(records[1], std::logic_error);
    records.Clear();
    EXPECT_TRUE(records.IsEmpty());
}

TEST_F(PositionRecordVectorTest, ARecordingLoadsBackAsItWasSaved)
{
    PositionRecordVector saved = Recording();
    // Starts before the save, so the empty log expected below covers both saving and loading.
    CLogCapture log;
    saved.Save("diags.xml");

    PositionRecordVector loaded;
    loaded.CreateRecord();  // replaced by what the file holds
    loaded.Load("diags.xml");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    ASSERT_EQ(loaded.GetSize(), 2u);
    ExpectSameRecord(loaded[0], saved[0]);
    ExpectSameRecord(loaded[1], saved[1]);
    // Literal checks on top of the comparison, which would also pass if both sides had lost the
    // attribute.
    EXPECT_EQ(loaded[0].trajectory[1].attributes, TVA::eTunnel);
    EXPECT_TRUE(loaded[1].trajectory.empty());
}

// A round trip would still pass if writer and reader changed a name together; reading the XML
// directly catches that.
TEST_F(PositionRecordVectorTest, TheFileHoldsTheRecordsUnderTheirKeysAndTypeNames)
{
    Recording().Save("diags.xml");
    const tinyxml2::XMLElement* object = Saved({"diags", "object"});
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->Attribute("type"), "Position::Diagnostics::PositionRecordVector");
    const tinyxml2::XMLElement* data = object->FirstChildElement("data");
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data->Attribute("size"), "2");

    const tinyxml2::XMLElement* record = data->FirstChildElement();
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->Attribute("type"), "DtPod::Position::Diagnostics::PositionRecord");
    std::vector<std::string> keys;
    for (const tinyxml2::XMLElement* member = record->FirstChildElement(); member;
         member = member->NextSiblingElement())
        keys.emplace_back(member->Name());
    // Compares the order too, so moving a member fails here as well as renaming one.
    EXPECT_EQ(keys, (std::vector<std::string>{"comment", "eval_timestamp", "gps", "trajectory"}));
    EXPECT_STREQ(record->FirstChildElement("eval_timestamp")->Attribute("value"), "1500");

    const tinyxml2::XMLElement* gps = record->FirstChildElement("gps");
    EXPECT_STREQ(gps->Attribute("type"), "DtPod::Position::Diagnostics::GpsLocation");
    keys.clear();
    for (const tinyxml2::XMLElement* member = gps->FirstChildElement(); member; member = member->NextSiblingElement())
        keys.emplace_back(member->Name());
    EXPECT_EQ(keys, (std::vector<std::string>{"pos", "timestamp", "speed", "course", "accuracy"}));
    EXPECT_STREQ(gps->FirstChildElement("timestamp")->Attribute("value"), "1000");

    const tinyxml2::XMLElement* tunnel =
        record->FirstChildElement("trajectory")->FirstChildElement()->NextSiblingElement();
    ASSERT_NE(tunnel, nullptr);
    EXPECT_STREQ(tunnel->Attribute("type"), "DtPod::Position::Diagnostics::TrajectoryVertex");
    // The attribute is stored by its qualified name, not as a number.
    EXPECT_STREQ(tunnel->FirstChildElement("attributes")->Attribute("value"), "Position::Diagnostics::TVA::eTunnel");
    EXPECT_STREQ(tunnel->FirstChildElement("attributes")->Attribute("type"), "DtEnum::Position::Diagnostics::TVA");
}

TEST_F(PositionRecordVectorTest, AnEmptyRecordingStillWritesTheElement)
{
    PositionRecordVector empty;
    empty.Save("diags.xml");
    EXPECT_NE(Saved({"diags", "object", "data"}), nullptr);
    // Starts with two records, so being empty afterwards shows that the load replaced them.
    PositionRecordVector loaded = Recording();
    CLogCapture log;
    loaded.Load("diags.xml");
    EXPECT_TRUE(loaded.IsEmpty());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

// Whatever the file holds, a load that fails leaves no records and says why at Error.
TEST_F(PositionRecordVectorTest, AFileThatCannotBeReadLeavesNoRecords)
{
    EXPECT_TRUE(Recording().Save("good.xml"));
    const std::string good = m_roots.Folder().ReadFile("data/good.xml");
    // The good file with the first occurrence of what replaced.
    const auto replaced = [&good](const std::string& what, const std::string& with, std::string text = {})
    {
        // An empty text means the good file. Passing a text lets replacements be nested, as for
        // the opening and closing diags tags, which must change together to keep the XML well
        // formed.
        if (text.empty())
            text = good;
        // If the wanted text is not in the file, find gives npos and replace throws
        // std::out_of_range, so a case cannot silently run on an undamaged file.
        text.replace(text.find(what), what.size(), with);
        return text;
    };
    struct Case
    {
        const char* name;
        const char* file;  // null: none
        std::string text;
        std::string error;
    };
    // Logged for a missing file and equally for one that is empty or not well-formed XML.
    const std::string unopened = "E Vehicle Interpolation Diagnostics, Could not open file: bad.xml";
    // Logged when the XML parses but the object in it does not fit the records.
    const std::string unread = "E Cannot load object \"Position::Diagnostics::PositionRecordVector\" "
                               "(Position::Diagnostics::PositionRecordVector)";
    // The missing case has to come first: later ones write bad.xml and nothing removes it between
    // cases.
    const Case cases[] = {
        {"missing", nullptr, "", unopened},
        {"empty", "bad.xml", "", unopened},
        {"not XML", "bad.xml", "<Root><diags><object>", unopened},
        {"cut short", "bad.xml", good.substr(0, good.size() / 2), unopened},
        {"no diags", "bad.xml", replaced("</diags>", "</diag>", replaced("<diags>", "<diag>")),
         "E Vehicle Interpolation Diagnostics, SetXmlSerializationElement() failed"},
        {"unknown attribute", "bad.xml", replaced("TVA::eTunnel", "TVA::eBridge"), unread},
        {"no number", "bad.xml", replaced("value=\"1500\"", "value=\"soon\""), unread},
        {"member missing", "bad.xml", replaced("<eval_timestamp", "<other_timestamp"), unread},
        {"more records than stated", "bad.xml", replaced("size=\"2\"", "size=\"1\""), unread},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.file)
            m_roots.Folder().WriteFile(std::string("data/") + c.file, c.text);
        PositionRecordVector records = Recording();
        // A new capture for each case, so the count of one covers this load alone.
        CLogCapture log;
        records.Load("bad.xml");
        EXPECT_TRUE(records.IsEmpty());
        EXPECT_EQ(log.Count(c.error), 1u) << testing::PrintToString(log.Lines());
    }
}

TEST_F(PositionRecordVectorTest, ASaveThatCannotWriteSaysSo)
{
    // A regular file takes the folder's name, so no file can be created beneath it.
    m_roots.Folder().WriteFile("data/blocked", "a file where the folder should be");
    CLogCapture log;
    EXPECT_FALSE(Recording().Save("blocked/diags.xml"));
    EXPECT_EQ(log.Count("E Vehicle Interpolation Diagnostics, Could not open file: blocked/diags.xml"), 1u)
        << testing::PrintToString(log.Lines());
}

TEST(GpsLocation, KeepsWhatTheInterpolationUsesOfAFix)
{
    const Position::CLocation fix = Located(742123.25, 4373456.125, 1000);
    const GpsLocation kept(fix);
    // The two clock readings bracket the conversion, which stamps the current time. The bounds
    // include equality because all three readings can fall on the same tick.
    const Library::Timestamp::MorvaUtc_t before = Library::Timestamp::MorvaUtc_t::Now();
    const Position::CLocation back = kept.ToLocation();
    const Library::Timestamp::MorvaUtc_t after = Library::Timestamp::MorvaUtc_t::Now();
    EXPECT_EQ(back.m_position, fix.m_position);
    EXPECT_EQ(back.m_runtime, fix.m_runtime);
    EXPECT_EQ(back.m_speed, fix.m_speed);
    EXPECT_EQ(back.m_accuracy, fix.m_accuracy);
    EXPECT_EQ(back.m_course, fix.m_course);
    // Neither the altitude nor the fix's own UTC time is kept.
    EXPECT_EQ(back.m_altitude.value(), 0.0);
    EXPECT_GE(back.m_utc - before, 0);
    EXPECT_GE(after - back.m_utc, 0);
}
}  // namespace
