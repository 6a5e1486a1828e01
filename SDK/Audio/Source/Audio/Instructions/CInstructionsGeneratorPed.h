#pragma once

#include "Audio/Source/Audio/Instructions/CInstructionsGenerator.h"

namespace Audio
{
// The voice instructions of pedestrian routes: only the prepare phase is spoken, as the distance, the turn (straight
// on, left, right, the destination) and the street name.
class CInstructionsGeneratorPed : public CInstructionsGenerator
{
public:
    using CInstructionsGenerator::CInstructionsGenerator;
    using meters = units::length::meter_t;

    bool CanPlayStreetName(const Routing::CJunctionEntry* junction) const override;
    void SayStreetName(const CInstructionData& data, PlaySounds& sounds, ECommandType command) const override;
    Input Start(const CInstructionData&) override { return nullptr; }
    Input Follow(const CInstructionData&) override { return nullptr; }
    Input Frontier(const CInstructionData&) override { return nullptr; }
    Input Early(const CInstructionData&) override { return nullptr; }
    Input Prepare(const CInstructionData& data) override;
    Input Approaching(const CInstructionData&) override { return nullptr; }
    Input Finish(const CInstructionData&) override { return nullptr; }
    Input Waypoint(const CInstructionData&) override { return nullptr; }

    // False for a junction a walker is not told of.
    bool GetJunctionSound(const Routing::CJunctionEntry* junction, Root::CString& sound, meters distance) const;
    bool GetDistanceSound(meters distance, Root::CString& sound) const;
};
}  // namespace Audio
