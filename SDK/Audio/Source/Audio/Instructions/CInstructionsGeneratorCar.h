#pragma once

#include "Audio/Source/Audio/Instructions/CInstructionsGenerator.h"

namespace Audio
{
// The voice instructions of every route that is not a pedestrian route: each phase adds the parts of one sentence
// (junction, distance, lanes, street name, road number, the "then" of a junction that follows closely, the
// signpost's destination) and the voice's templates say which are spoken and in which order.
class CInstructionsGeneratorCar : public CInstructionsGenerator
{
public:
    using CInstructionsGenerator::CInstructionsGenerator;
    using meters = units::length::meter_t;

    void SayStreetName(const CInstructionData& data, PlaySounds& sounds, ECommandType command) const override;
    Input Start(const CInstructionData& data) override;
    Input Follow(const CInstructionData& data) override;
    Input Frontier(const CInstructionData& data) override;
    Input Early(const CInstructionData& data) override;
    Input Prepare(const CInstructionData& data) override;
    Input Approaching(const CInstructionData& data) override;
    Input Finish(const CInstructionData& data) override;
    Input Waypoint(const CInstructionData& data) override;

    bool GetPrepareJunctionSound(Junction::EJunctionType type, Junction::EJunctionInfo info, Root::CString& sound) const;
    bool GetApproachJunctionSound(const Routing::CJunctionEntry* junction, Root::CString& sound) const;
    bool GetDistanceSound(meters distance, Root::CString& sound) const;
    bool GetPrepareSecondStreetSound(const CInstructionData& data, bool nextJunction, Root::CString& sound) const;
    void SayLanesInstruction(PlaySounds& sounds, ECommandType command, const VoiceLanesInfo& lanes) const;
    void SayAdditionalRBInfo(PlaySounds& sounds, ECommandType command, const Routing::CJunctionEntry* junction,
                             const Root::CString& key) const;
    void SayThenImmediately(const CInstructionData& data, PlaySounds& sounds, ECommandType command,
                            const Routing::CJunctionEntry* junction, const Routing::CJunctionEntry* next,
                            Root::CString& nextSound, meters gap) const;

    // Street names, road numbers and signpost destinations.
    void SayAndGoAlong(const CInstructionData& data, PlaySounds& sounds, ECommandType command,
                       const Routing::CJunctionEntry* junction) const;
    void SayCityName(PlaySounds& sounds, ECommandType command, const CInstructionData& data) const;
    bool CanSayRoadNumber(const CInstructionData& data) const;
    bool GetRoadNumberOnSignPost(const CInstructionData& data, Root::CString& number,
                                 const Root::CString& roadNumbers) const;
    bool GetFirstValidRoadNumber(Root::CString& number, const Root::CString& roadNumbers) const;
    void GetPhonemeNumberOnSignPost(const CInstructionData& data, Root::CString& phoneme,
                                    const Root::CString& roadNumbers, const Root::CString& phonemes) const;
    bool SelectSignPostToRead(const CInstructionData& data, Root::CString& text, Root::CString& phoneme,
                              bool& languageOk) const;
    static bool IsValidSignpost(const Root::CString& text);

private:
    static const char* DestinationSound(const Routing::CJunctionEntry* junction);
    // A part with the type and info of the instruction's junction.
    void Add(PlaySounds& sounds, ECommandType command, const CInstructionData& data, const Root::CString& value,
             const Root::CString& key) const;
    void SayRoundaboutExit(PlaySounds& sounds, ECommandType command, const CInstructionData& data) const;
    // Where the route leaves the roundabout that the record's route enters at entry; none without one.
    static const Routing::CJunctionEntry* RoundaboutExit(const CInstructionData& data,
                                                         const Routing::CJunctionEntry* entry);
    // The exit taken at the roundabout entered at entry, by its number; where the route ends on the ring it takes
    // none: the arrival, and nothing for a waypoint there (said when reached).
    static Root::CString RoundaboutExitSound(const CInstructionData& data, const Routing::CJunctionEntry& entry);
    // The junction's sound under "takeExit" with the exit number, or under "junction" with the street name and a
    // roundabout's exit.
    void SayTurn(PlaySounds& sounds, ECommandType command, const CInstructionData& data, const Root::CString& sound,
                 const Root::CString& exit) const;
    // The valid exit number of the junction, or empty.
    Root::CString ExitNumber(const Routing::CJunctionEntry& junction) const;
    // The tail of the early and prepare phases: road number, then-sentence, destination.
    void SayCommonTail(const CInstructionData& data, PlaySounds& sounds, ECommandType command) const;
    bool FindRoadNumber(const CInstructionData& data, Root::CString& number) const;
};
}  // namespace Audio
