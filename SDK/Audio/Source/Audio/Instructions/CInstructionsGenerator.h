#pragma once

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <functional>
#include <memory>

namespace Audio
{
// Whether the map of a country is one of the American country group (road numbers are always spoken there).
using IsAmericanMap = std::function<bool(const Library::CIso&)>;

// The base of the sentence generators of voice guidance: one CInstructionData becomes one audio input, a list of
// the current voice's phrase files or one text to speak. Each phase adds its parts under part keys in any order;
// the voice's rules file places each part by the template of the command and junction, and drops the parts it
// has no place for (AddToOutput). Texts from the map never carry a backslash into a sentence: the speech layer
// would take what follows it for a command.
class CInstructionsGenerator
{
public:
    enum ECommandType : int32_t
    {
        CommandFollowRoute = 1,
        CommandEarly = 2,
        CommandPrepare = 3,
        CommandApproaching = 4,
        CommandStart = 5,
        CommandLane = 6,
    };
    using Junction = Routing::CJunctionBaseData;
    using Input = std::shared_ptr<AudioInput>;

    CInstructionsGenerator(std::shared_ptr<CSoundTranslate> translate, IsAmericanMap isAmerican);
    virtual ~CInstructionsGenerator() = default;

    void SetSoundSystem(ESoundSystem system) { m_eSoundSystem = system; }
    ESoundSystem GetSoundSystem() const { return m_eSoundSystem; }

    virtual bool CanPlayStreetName(const Routing::CJunctionEntry* junction) const;
    virtual void SayStreetName(const CInstructionData& data, PlaySounds& sounds, ECommandType command) const = 0;
    virtual Input Start(const CInstructionData& data) = 0;
    virtual Input Follow(const CInstructionData& data) = 0;
    virtual Input Frontier(const CInstructionData& data) = 0;
    virtual Input Early(const CInstructionData& data) = 0;
    virtual Input Prepare(const CInstructionData& data) = 0;
    virtual Input Approaching(const CInstructionData& data) = 0;
    virtual Input Finish(const CInstructionData& data) = 0;
    virtual Input Waypoint(const CInstructionData& data) = 0;

    // The parts as one input: recorded phrase files, or one text (behind the voice's "prefix").
    Input CreateAudioOudput(PlaySounds& sounds) const;
    // Adds one part of a sentence under its key, where the voice's template for the command and junction puts it.
    void AddToOutput(PlaySounds& sounds, ECommandType command, const Root::CString& value, const Root::CString& key,
                     Junction::EJunctionType type, Junction::EJunctionInfo info, bool isPhoneme = false,
                     const Root::CString& plainName = Root::CString()) const;
    bool CanSayTTSStreetName(const CInstructionData& data) const;
    // Whether the voice reads a name of that type of the junction's road: its language is one of the voice's.
    bool ValidateNonPhonemName(const Routing::CJunctionEntry* junction, MapReader::IName::ENameType type) const;
    bool ValidateNonPhonemName(const Library::CIso& iso, const Root::CString& language) const;

    static const char* SectionOf(ECommandType command);
    // A text from the map made safe to speak: without backslashes.
    static Root::CString MapText(const Root::CString& text);

protected:
    bool IsAmerican(const Library::CIso& iso) const { return m_isAmerican && m_isAmerican(iso); }

    ESoundSystem m_eSoundSystem = SoundSystemVoice;
    std::shared_ptr<CSoundTranslate> m_pTranslate;

private:
    IsAmericanMap m_isAmerican;
};
}  // namespace Audio
