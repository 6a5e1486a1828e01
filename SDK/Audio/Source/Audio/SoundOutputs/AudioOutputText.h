#pragma once

#include "Audio/Source/Audio/SoundOutputs/AudioOutput.h"

#include "Root/Source/String/CString.h"

namespace Audio
{
// A text that the platform speaks when it is played.
class AudioOutputText : public AudioOutput
{
public:
    explicit AudioOutputText(Root::CString text) : m_strText(std::move(text)) {}

    bool Play() override;
    bool Stop() override;
    const Root::CString& Text() const { return m_strText; }

private:
    Root::CString m_strText;
};
}  // namespace Audio
