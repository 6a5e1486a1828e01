/*
 * Checks how TMC event codes turn into info types and the show and avoid flags, and how a message
 * becomes a traffic entry. Most tests encode a small event table, write it where the parser looks
 * for it and then question the parser; one uses the shipped table and one has no file at all.
 * GetEventInfo reports through its result code and three output arguments, so the tests choose the
 * starting values of those arguments with care: what a call leaves alone matters as much as what
 * it sets.
 */
#include "Traffic/Source/Struct/TmcMessageParser.h"

#include "MapWriter/Traffic/TmcEventTable.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Traffic/Source/Parser/TrafficParser.h"
#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Parser = Traffic::CTmcMessageParser;

// The event table read from "data/tmce.xml" of the resources folder, as the traffic module reads it.
class TmcMessageParserTest : public MorvaTest::FileLayerFixture
{
protected:
    // Writes the table before the parser is made, so the parser finds it whether it reads at
    // construction or at the first question.
    std::unique_ptr<Parser> Read(const MapWriter::TmcEventTable& table)
    {
        WriteFile("res/data/tmce.xml", MapWriter::EncodeTmcEventTable(table));
        return std::make_unique<Parser>();
    }
};

// Phrases are separated by dots, each a class letter with a number and an optional sub-number. The
// last two of three digits are the sub-number, so A930 reads like A9(30) and gives 9, while A9 and
// A9(35) give 6. Type 38 is the result for phrases without a narrower type, such as Z5 or A0;
// whether the event is shown is decided separately, as Z5 is and K3 is not.
TEST_F(TmcMessageParserTest, PhraseCodesGiveInfoTypesShowAndAvoid)
{
    const struct
    {
        uint16_t code;
        const char* phrases;
        int result;
        std::vector<int> infoTypes;
        bool show;
    } cases[] = {
        {494, "A1.B2", Parser::EventFound, {17, 5}, true},  // a rotated event: read as B2.A1
        {495, "A1.B2", Parser::EventFound, {5, 17}, true},
        {1, "A1.A1", Parser::EventFound, {5}, true},
        {2, "A9(30)", Parser::EventFound, {9}, true},
        {3, "A930", Parser::EventFound, {9}, true},
        {4, "A9", Parser::EventFound, {6}, true},
        {5, "A9(35)", Parser::EventFound, {6}, true},
        {6, "Z5", Parser::EventFound, {38}, true},
        {7, "K3", Parser::EventFound, {38}, false},
        {8, "A0", Parser::EventFound, {38}, false},
        {9, "Ax", Parser::EventPhraseUnreadable, {}, false},
        {10, "A1.", Parser::EventFound, {5}, true},
        {11, ".A1", Parser::EventPhraseUnreadable, {}, false},  // one phrase whose class is the dot
        {12, "C89", Parser::EventFound, {21}, false},
        {13, "C90", Parser::EventFound, {38}, true},
        {14, "O6", Parser::EventFound, {44}, true},
        {15, "O7", Parser::EventFound, {38}, true},
        {16, "B101E", Parser::EventFound, {17}, true},          // class B, number 1, sub-number 1
        {17, "A1.Ax.B2", Parser::EventPhraseUnreadable, {5}, true},  // what came before the bad phrase stays
        {18, "", Parser::EventWithoutPhrases, {}, false},
    };
    MapWriter::TmcEventTable table;
    // Odd codes carry the avoid flag, so 9, 11 and 17 also prove that the flag is handed over when
    // a phrase cannot be read.
    for (const auto& c : cases)
        table.events.push_back({c.code, c.phrases, /*avoid=*/c.code % 2 == 1, 0, 1, c.phrases});
    const std::unique_ptr<Parser> parser = Read(table);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.phrases);
        // Fresh for each case, because GetEventInfo appends to the list and would otherwise mix in
        // the types of the case before.
        std::vector<int> infoTypes;
        bool show = false;
        bool avoid = false;
        EXPECT_EQ(parser->GetEventInfo(c.code, infoTypes, show, avoid), c.result);
        EXPECT_EQ(infoTypes, c.infoTypes);
        EXPECT_EQ(show, c.show);
        EXPECT_EQ(avoid, c.result != Parser::EventWithoutPhrases && c.code % 2 == 1);
    }
}

// The table the engine ships: every flow speed a record can carry is an event whose info type is its speed band
// (so that its delay and jam come from the speed), the common events are known and shown, a closure is avoided, and
// the builder's TMC location table is the default map's.
TEST_F(TmcMessageParserTest, TheShippedTableKnowsEveryFlowSpeedAndTheCommonEvents)
{
    std::ifstream shipped(MorvaTest::SourceFolder() / "Data/resources/res/data/tmce.xml");
    ASSERT_TRUE(shipped.is_open());
    std::stringstream content;
    content << shipped.rdbuf();
    // Copied into the fixture's folder so that the parser reads the shipped table by the same path
    // as the tables made in code.
    WriteFile("res/data/tmce.xml", content.str());
    const Parser parser;

    const auto infoTypesOf = [&](uint16_t code, bool expectAvoid)
    {
        std::vector<int> infoTypes;
        bool show = false;
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // the check.
        bool avoid = !expectAvoid;
        EXPECT_EQ(parser.GetEventInfo(code, infoTypes, show, avoid), Parser::EventFound) << code;
        EXPECT_TRUE(show) << code;
        EXPECT_EQ(avoid, expectAvoid) << code;
        return infoTypes;
    };
    for (int speed = 0; speed <= 255; ++speed)
    {
        // Integer division rounds to the nearest ten with halves going up: 14 gives 19 / 10 = 1,
        // 15 gives 2, 64 gives 6. The clamp lifts speeds below 5 to band 1 and holds everything
        // from 65 on at 7, so the info types run from 7 to 13.
        const int band = std::clamp((speed + 5) / 10, 1, 7);  // 1 up to 14 km/h, ..., 7 from 65 km/h on
        EXPECT_EQ(infoTypesOf(Traffic::CTrafficParser::GetTMCEventCode(speed), false), std::vector<int>{6 + band})
            << speed << " km/h";
    }
    const struct
    {
        uint16_t code;
        int infoType;
        bool avoid;
    } events[] = {{101, 5, false},  {108, 2, false}, {115, 3, false}, {122, 4, false},
                  {201, 17, false}, {401, 18, true}, {701, 23, false}};
    for (const auto& event : events)
        EXPECT_EQ(infoTypesOf(event.code, event.avoid), std::vector<int>{event.infoType}) << event.code;
    EXPECT_EQ(parser.GetCountryISOCodeFromFile(15, 255), Library::CIso("mco"));
}

TEST_F(TmcMessageParserTest, AnUnknownEventChangesNothingAndTheFirstOfARepeatedCodeStays)
{
    MapWriter::TmcEventTable table;
    // Both rows have code 101 but differ in phrase and avoid flag, so the answer tells which row
    // was kept.
    table.events = {{101, "A1", true, 1, 1, "stationary traffic"}, {101, "C1", false, 2, 1, "closed"}};
    const std::unique_ptr<Parser> parser = Read(table);

    // Values that differ from a fresh start, to show that an unknown code neither clears nor
    // resets them.
    std::vector<int> infoTypes = {4};
    bool show = true;
    bool avoid = true;
    EXPECT_EQ(parser->GetEventInfo(999, infoTypes, show, avoid), Parser::EventUnknown);
    EXPECT_EQ(infoTypes, std::vector<int>{4});
    EXPECT_TRUE(show);
    EXPECT_TRUE(avoid);

    // Appended to the list as it is, without repeats within the call only.
    infoTypes = {5};
    show = false;
    avoid = false;
    EXPECT_EQ(parser->GetEventInfo(101, infoTypes, show, avoid), Parser::EventFound);
    // The first 5 was there before the call and the second comes from A1. Within one call a repeat
    // is dropped, as A1.A1 gives a single 5 in the case table above.
    EXPECT_EQ(infoTypes, (std::vector<int>{5, 5}));
    EXPECT_TRUE(avoid);
}

// A missing file is told of once, at the first question: an engine that meets no TMC event says nothing of it.
TEST_F(TmcMessageParserTest, WithoutTheFileNoEventIsKnown)
{
    // Capturing starts before the parser is made, so a message written by its constructor would be
    // counted too.
    CLogCapture log;
    const Parser parser;
    EXPECT_EQ(log.CountContaining("TMC event table"), 0u);
    std::vector<int> infoTypes;
    bool show = false;
    bool avoid = false;
    EXPECT_EQ(parser.GetEventInfo(101, infoTypes, show, avoid), Parser::EventUnknown);
    // A second question of another kind, which must not log the missing file again.
    EXPECT_EQ(parser.GetCountryISOCodeFromFile(5, 17), Library::CIso());
    EXPECT_EQ(log.CountContaining("TMC event table res/data/tmce.xml not found"), 1u);
}

TEST_F(TmcMessageParserTest, LocationTablesNameTheirCountryAndMessagesTheirCompositeId)
{
    MapWriter::TmcEventTable table;
    table.events = {{101, "A1", false, 1, 1, "stationary traffic"}};
    table.countries[5][17] = "mco";
    const std::unique_ptr<Parser> parser = Read(table);
    EXPECT_EQ(parser->GetCountryISOCodeFromFile(5, 17), Library::CIso("mco"));
    EXPECT_EQ(parser->GetCountryISOCodeFromFile(5, 18), Library::CIso());
    EXPECT_EQ(parser->GetCountryISOCodeFromFile(6, 17), Library::CIso());

    // Builds a message that differs only in its country and table number; a null iso leaves the
    // country empty.
    const auto message = [](const char* iso, uint8_t table)
    {
        auto tmc = std::make_shared<Traffic::CTmcMessage>(Traffic::TileId(7, Library::CIso("mco")),
                                                          iso ? Library::CIso(iso) : Library::CIso());
        tmc->m_nDirection = 1;
        tmc->m_nCountryCode = 5;
        tmc->m_nTableNumber = table;
        tmc->m_nLocationCode = 12345;
        tmc->m_nEventCode = 101;
        tmc->m_dDelay = 90;
        return tmc;
    };
    // 353447993 is 0x15113039: the direction bit 1, country 5, table 17 as 0x11 and location 12345
    // as 0x3039, from the high bits down.
    EXPECT_EQ(Parser::MakeCompositeId(*message("mco", 17)), 353447993u);
    Traffic::CTmcMessage unpacked(Traffic::TileId(7, Library::CIso("mco")), Library::CIso("mco"));
    // SetLocation is the inverse of MakeCompositeId: packing the fields again must give the same
    // number.
    Parser::SetLocation(unpacked, 353447993u);
    EXPECT_EQ(Parser::MakeCompositeId(unpacked), 353447993u);
    EXPECT_EQ(unpacked.m_nLocationCode, 12345);

    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    // Succeeds because event 101 is known and the table names "mco" for country 5, table 17, the
    // country the message carries.
    ASSERT_TRUE(parser->ParseTmcEntry(entry, message("mco", 17)));
    EXPECT_EQ(entry->m_nId, 353447993u);
    EXPECT_EQ(entry->m_iso, Library::CIso("mco"));
    EXPECT_EQ(entry->m_dDelay, 90);
    EXPECT_EQ(entry->m_nEventCode, 101);

    // Refused after the event step: only the event's fields are filled.
    for (const auto& refused : {message(nullptr, 17), message("mco", 18)})
    {
        auto partial = std::make_shared<Traffic::CTrafficEntry>();
        EXPECT_FALSE(parser->ParseTmcEntry(partial, refused));
        EXPECT_EQ(partial->m_vecInfoTypes, std::vector<int>{5});
        EXPECT_TRUE(partial->m_bShow);
        EXPECT_EQ(partial->m_nId, 0u);
        EXPECT_EQ(partial->m_dDelay, -1.0);
    }
}
}  // namespace
