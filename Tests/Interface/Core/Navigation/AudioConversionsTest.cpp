/*
 * Checks how the engine's audio instructions and warnings become the records of the public
 * navigation interface. Each test fills engine objects by hand, passes them to
 * MakeVoiceInstruction or MakeWarningRecord and compares the returned record with literal values.
 * The table-driven tests put the current row into SCOPED_TRACE, so that a failed expectation tells
 * which row it belongs to. The tests share no state and can run in any order.
 */
#include "Core/Navigation/AudioConversions.h"

#include "Core/Navigation/TrafficNotification.h"
#include "Core/Navigation/WarningResults.h"

#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using Morva::Navigation::AlternativeRouteInfo;
using Morva::Navigation::MakeVoiceInstruction;
using Morva::Navigation::MakeWarningRecord;
using Morva::Navigation::RadarInfo;
using Morva::Navigation::RailwayInfo;
using Morva::Navigation::SpeedLimitInfo;
using Morva::Navigation::TurnInfo;
using Morva::Navigation::VoiceInstruction;
using Morva::Navigation::WarningInfo;
using Flag = Audio::CInstructionData::ESoundFlag;

// The record carries a small number instead of the engine's bit value. Start and None both come
// out as 0, so a 0 alone does not tell which of the two the engine had.
TEST(AudioConversionsTest, AnInstructionsSoundFlagIsTheNumberOfItsBit)
{
    const struct
    {
        // Kept as a plain integer, not as the enum, so that the table can also hold a combination
        // of bits: 0x01 | 0x04 has a number of its own, 3, which no other row yields.
        uint32_t engine;
        uint8_t flag;
    } cases[] = {{Flag::SoundFlagPrepare, 1}, {Flag::SoundFlagApproaching, 2}, {Flag::SoundFlagEarly, 4},
                 {Flag::SoundFlagFollow, 5},  {Flag::SoundFlagFrontier, 6},    {Flag::SoundFlagStart, 0},
                 {0x01 | 0x04, 3},            {Flag::SoundFlagNone, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.engine);
        Audio::CInstructionData engine;
        engine.m_eSoundFlag = static_cast<Flag>(c.engine);
        EXPECT_EQ(MakeVoiceInstruction(engine).soundFlag, c.flag);
    }
}

TEST(AudioConversionsTest, AnInstructionNamesItsManoeuvresAndTheirDistances)
{
    Routing::CJunctionEntry turn;
    turn.type = Routing::CJunctionBaseData::JTRight;
    turn.nextRoad = "Avenue de la Costa";
    Audio::CInstructionData engine;
    engine.m_eSoundFlag = Flag::SoundFlagApproaching;
    // The instruction holds the plain address of the local junction, so the junction has to stay
    // alive until the conversion has read it.
    engine.m_pJunction = &turn;
    engine.m_dJunctionDistance = 180.9;
    // A distance to the next junction is set although no next junction is. The two are converted
    // independently: the secondary maneuver stays invalid while its distance still becomes 320.
    // Both distances lose their fraction, so 180.9 gives 180 and not 181.
    engine.m_dNextJunctionDistance = 320.2;
    const VoiceInstruction instruction = MakeVoiceInstruction(engine);
    EXPECT_TRUE(instruction.primaryManeuver.valid);
    EXPECT_EQ(instruction.primaryManeuver.type, Morva::Router::EManeuverType::Right);
    EXPECT_EQ(instruction.primaryManeuver.nextRoadName, "Avenue de la Costa");
    EXPECT_FALSE(instruction.secondaryManeuver.valid) << "none after it";
    EXPECT_EQ(instruction.distance, 180);
    EXPECT_EQ(instruction.secondaryDistance, 320);
}

// Each kind of warning becomes its record; a kind without one, and no warning, become none.
TEST(AudioConversionsTest, AWarningIsShownAsTheRecordOfItsKind)
{
    // A warning type known only to this test, so the conversion cannot have a record for it.
    struct Unnamed : Navigation::CWarningInfo
    {
    };
    using namespace units::literals;
    const struct
    {
        const char* name;
        std::shared_ptr<Navigation::CWarningInfo> engine;
        // Receives the plain pointer, which may be null. A dynamic_cast of null gives null, so a
        // row that expects a record also fails when none was made.
        std::function<bool(WarningInfo*)> isOfItsKind;
    } cases[] = {
        {"railway", std::make_shared<Navigation::CRailwayInfo>(),
         [](WarningInfo* record) { return dynamic_cast<RailwayInfo*>(record) != nullptr; }},
        {"curve", std::make_shared<Navigation::CTurnInfo>(),
         [](WarningInfo* record) { return dynamic_cast<TurnInfo*>(record) != nullptr; }},
        {"speeding",
         std::make_shared<Navigation::CSpeedLimitInfo>(13.9_mps, 20.0_mps, true, Navigation::CSpeedLimitInfo::RestOfWorld,
                                                       Navigation::CSpeedLimitInfo::Kmh, 0.0_mps, 0.0,
                                                       Library::LONGPOSITION()),
         [](WarningInfo* record)
         {
             const auto* limit = dynamic_cast<SpeedLimitInfo*>(record);
             // The second speed given to the constructor is the current one: 20.0 m/s * 3.6 = 72
             // km/h. Checking the value shows that the fields were converted too, not just the
             // type chosen.
             return limit && limit->currentSpeed == 72.0f;
         }},
        {"traffic", std::make_shared<Navigation::CTrafficInfo>(),
         [](WarningInfo* record)
         {
             const auto* traffic = dynamic_cast<Morva::Traffic::TrafficNotification*>(record);
             // A default traffic warning has neither route nor events; it still has to give a
             // record, with both left empty, rather than null.
             return traffic && !traffic->route && traffic->events.empty();
         }},
        {"camera", std::make_shared<Navigation::CRadarInfo>(),
         [](WarningInfo* record) { return dynamic_cast<RadarInfo*>(record) != nullptr; }},
        {"faster route", std::make_shared<Navigation::CScoutInfo>(),
         [](WarningInfo* record) { return dynamic_cast<AlternativeRouteInfo*>(record) != nullptr; }},
        {"no public record", std::make_shared<Unnamed>(), [](WarningInfo* record) { return record == nullptr; }},
        {"none", nullptr, [](WarningInfo* record) { return record == nullptr; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Held in a variable so that the record outlives the check, which sees only the plain
        // pointer.
        const std::shared_ptr<WarningInfo> record = MakeWarningRecord(c.engine);
        EXPECT_TRUE(c.isOfItsKind(record.get()));
    }
}
}  // namespace
