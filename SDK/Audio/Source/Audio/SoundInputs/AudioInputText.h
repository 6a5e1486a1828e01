#pragma once

#include "Audio/Source/Audio/SoundInputs/AudioInput.h"

namespace Audio
{
// A text to be spoken by the platform's speech engine: rendered to PCM when the platform renders into memory,
// else spoken when played. Embedded commands (a backslash up to the next blank) are removed, or rewritten for an
// engine that understands them, once.
class AudioInputText : public AudioInput
{
public:
    // A longer text is not spoken: an instruction has a few hundred bytes, and the speech engine takes about a
    // minute for this many.
    static constexpr size_t kMaxTextBytes = 1024;

    explicit AudioInputText(const Root::CString& text) : m_strText(text) {}

    std::shared_ptr<AudioOutput> Decode() override;
    Root::CString Serialize(bool namesOnly) override;

    void Parse();
    static Root::CString RemoveCommands(const Root::CString& text);

private:
    Root::CString m_strText;
    bool m_bParsed = false;
};
}  // namespace Audio
