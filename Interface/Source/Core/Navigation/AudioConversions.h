#pragma once

// What the navigation manager's delegate is shown of a sound before it is heard, made on the engine thread from
// the engine's instruction or warning.
//
//   const Morva::Navigation::VoiceInstruction asked = Morva::Navigation::MakeVoiceInstruction(instruction);

#include "Core/Navigation/VoiceInstruction.h"
#include "Core/Navigation/WarningInfo.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"

#include <memory>

namespace Navigation
{
class CWarningInfo;
}  // namespace Navigation

namespace Morva::Navigation
{
// The engine's sound flag bits 0x01 to 0x20 as their numbers 1 to 6, ORed; higher bits count for nothing.
VoiceInstruction MakeVoiceInstruction(const ::Audio::CInstructionData& engine);
// The public record of the warning's kind, by the first kind it is of: a level crossing, a dangerous curve, a speed
// limit, traffic, a speed camera, a faster route; none for any other kind.
std::shared_ptr<WarningInfo> MakeWarningRecord(const std::shared_ptr<::Navigation::CWarningInfo>& engine);
}  // namespace Morva::Navigation
