/*
 * Has the platform's speech engine render a text, and blocks the decoding thread until the
 * engine's callback has signalled. RIFF bytes become a PCM output, while an empty result becomes
 * an output carrying the text itself. Parse rewrites the text in place before that, so Serialize
 * returns the rewritten text afterwards.
 */
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"

#include "Audio/Source/Audio/Decoders/CWavDecoder.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputText.h"

#include "PAL/Sound/TTS/CLowTTS.h"
#include "PAL/System/CLowThread.h"
#include "Root/Source/Log/Log.h"

#include <cstring>
#include <string>

namespace Audio
{
std::shared_ptr<AudioOutput> AudioInputText::Decode()
{
    // Measured before Parse, so embedded commands count towards the limit.
    if (size_t(m_strText.GetBufferSize()) > kMaxTextBytes)
    {
        m_strUndecoded = "a text of " + std::to_string(m_strText.GetBufferSize()) + " bytes, more than the " +
                         std::to_string(kMaxTextBytes) + " spoken at once";
        MORVA_LOG(Error) << "Not spoken: " << m_strUndecoded;
        return nullptr;
    }
    void* rendered = CLowThread::ThreadCreateCondition();
    Parse();
    std::shared_ptr<AudioOutput> output;
    // The callback writes to locals of this function by reference, so the wait below must stay: it
    // keeps them alive until the callback has signalled.
    PAL::Sound::TTS::TTSDecode(m_strText.GetBuffer(),
                               [&](const std::unique_ptr<unsigned char[]>& bytes, unsigned int size) {
                                   if (bytes && size > 0)
                                   {
                                       if (size >= 4 && std::memcmp(bytes.get(), "RIFF", 4) == 0)
                                       {
                                           if (auto pcm = CWavDecoder::Decode(bytes.get(), size))
                                               output = std::make_shared<AudioOutputPCM>(std::move(pcm));
                                       }
                                   }
                                   else
                                       output = std::make_shared<AudioOutputText>(m_strText);
                                   CLowThread::ThreadSignalCondition(rendered);
                               });
    CLowThread::ThreadWaitForCondition(rendered);
    CLowThread::ThreadDestroyCondition(rendered);
    // Reached without an output when the engine gave bytes that are not RIFF or that the WAV
    // decoder refused; no bytes at all gave a text output above.
    if (!output)
        m_strUndecoded = "the speech engine's sound of the text cannot be decoded";
    return output;
}

Root::CString AudioInputText::Serialize(bool /*namesOnly*/)
{
    return m_strText;
}

void AudioInputText::Parse()
{
    if (m_bParsed)
        return;
    m_strText = PAL::Sound::TTS::TtsSupportCommands()
                    ? Root::CString(PAL::Sound::TTS::TtsReplaceCommands(m_strText.GetBuffer()))
                    : RemoveCommands(m_strText);
    m_bParsed = true;
}

Root::CString AudioInputText::RemoveCommands(const Root::CString& text)
{
    // Byte-wise is enough: a backslash and a blank never occur inside a UTF-8 sequence.
    const std::string whole = text.GetBuffer();
    std::string result;
    size_t position = 0;
    while (position < whole.size())
    {
        const size_t command = whole.find('\\', position);
        if (command == std::string::npos)
        {
            result += whole.substr(position);
            break;
        }
        result += whole.substr(position, command - position);
        const size_t blank = whole.find(' ', command);
        // From "Turn \vol=5 left" the part "Turn " is kept, the search resumes behind the blank
        // that ends the command, and the result is "Turn left". A command with no blank after it
        // runs to the end of the text.
        position = blank == std::string::npos ? whole.size() : blank + 1;
    }
    return Root::CString(result);
}
}  // namespace Audio
