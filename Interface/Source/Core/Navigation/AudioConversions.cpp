/*
 * Turns an engine instruction or warning into its public record. An instruction is converted field
 * by field, its two junctions through the manoeuvre factory. A warning is tried against one engine
 * class after another until a cast succeeds, and that kind's converter makes the record.
 */
#include "Core/Navigation/AudioConversions.h"

#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Navigation/TrafficConversions.h"
#include "Core/Navigation/WarningConversions.h"
#include "Core/Routing/ManeuverFactory.h"

namespace Morva::Navigation
{
namespace
{
constexpr int kSoundFlagBits = 6;

// Different sets of bits can give the same number: 0x04 alone gives 3, and 0x03 gives 1 | 2 = 3.
uint8_t SoundFlagOf(uint32_t engineFlags)
{
    uint8_t flag = 0;
    for (int bit = 0; bit < kSoundFlagBits; ++bit)
        if (engineFlags & (1u << bit))
            flag |= static_cast<uint8_t>(bit + 1);
    return flag;
}

// Both types are deduced from make, so the converter's parameter decides what the cast tests for.
// A null engine pointer fails the cast and gives an empty record.
template <class Engine, class Public>
std::shared_ptr<WarningInfo> RecordAs(const ::Navigation::CWarningInfo* engine, Public (*make)(const Engine&))
{
    if (const auto* kind = dynamic_cast<const Engine*>(engine))
        return std::make_shared<Public>(make(*kind));
    return nullptr;
}
}  // namespace

VoiceInstruction MakeVoiceInstruction(const ::Audio::CInstructionData& engine)
{
    VoiceInstruction instruction;
    instruction.soundFlag = SoundFlagOf(static_cast<uint32_t>(engine.m_eSoundFlag));
    Router::ManeuverFactory::CreateManeuver(instruction.primaryManeuver, engine.m_pJunction);
    Router::ManeuverFactory::CreateManeuver(instruction.secondaryManeuver, engine.m_pNextJunction);
    instruction.distance = WholeUnits(engine.m_dJunctionDistance);
    instruction.secondaryDistance = WholeUnits(engine.m_dNextJunctionDistance);
    return instruction;
}

std::shared_ptr<WarningInfo> MakeWarningRecord(const std::shared_ptr<::Navigation::CWarningInfo>& engine)
{
    const ::Navigation::CWarningInfo* warning = engine.get();
    std::shared_ptr<WarningInfo> record = RecordAs(warning, &MakeRailway);
    // Each later attempt runs only while there is no record, so the order decides if a warning
    // fits more than one class.
    if (!record)
        record = RecordAs(warning, &MakeTurn);
    if (!record)
        record = RecordAs(warning, &MakeSpeedLimit);
    if (!record)
        record = RecordAs(warning, &Traffic::MakeTrafficNotification);
    if (!record)
        record = RecordAs(warning, &MakeRadar);
    if (!record)
        record = RecordAs(warning, &MakeAlternativeRouteInfo);
    return record;
}
}  // namespace Morva::Navigation
