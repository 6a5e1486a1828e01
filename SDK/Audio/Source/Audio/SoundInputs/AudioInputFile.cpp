/*
 * Turns a list of clip paths into one PCM output, reading each file whole and choosing the decoder
 * by its first bytes. The reason text m_strUndecoded steers the flow: too many clips, or the first
 * clip that fails, fills it, and a filled reason is logged and gives no output. Otherwise the
 * decoded clips go to the output in the order of the paths.
 */
#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"

#include "Audio/Source/Audio/Decoders/COggDecoder.h"
#include "Audio/Source/Audio/Decoders/CWavDecoder.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"

#include <cstring>
#include <string>

namespace Audio
{
namespace
{
// The file's sound, or why there is none.
std::shared_ptr<PAL::Sound::LowSoundPCM> DecodeFile(const Root::CFilePath& path, std::string& failure)
{
    const std::vector<uint8_t> bytes = Library::CFile::GetFileContents(path);
    const std::string clip = "the clip " + std::string(path.GetBuffer());
    // The size tests come before the format tests, so that the comparisons read only bytes that
    // exist and the casts to uint32_t lose nothing.
    if (bytes.empty())
        failure = clip + " cannot be read";
    else if (bytes.size() <= 4)
        failure = clip + " is too short to be a sound";
    else if (bytes.size() > UINT32_MAX)
        failure = clip + " is larger than 4 GB";
    else if (std::memcmp(bytes.data(), "Ogg", 3) == 0)
    {
        if (auto pcm = COggDecoder::Decode(bytes.data(), uint32_t(bytes.size())))
            return pcm;
        failure = clip + " is an Ogg file whose sound cannot be decoded";
    }
    else if (std::memcmp(bytes.data(), "RIFF", 4) == 0)
    {
        if (auto pcm = CWavDecoder::Decode(bytes.data(), uint32_t(bytes.size())))
            return pcm;
        failure = clip + " is a RIFF file whose sound cannot be decoded";
    }
    else
        failure = clip + " is neither an Ogg nor a WAV sound";
    return nullptr;
}
}  // namespace

AudioInputFile::AudioInputFile(const Root::CFilePath& file) : m_vecFiles{file} {}

AudioInputFile::AudioInputFile(const std::vector<Root::CFilePath>& files) : m_vecFiles(files) {}

std::shared_ptr<AudioOutput> AudioInputFile::Decode()
{
    if (m_vecFiles.empty())
        return nullptr;
    if (m_vecFiles.size() > kMaxClips)
        m_strUndecoded = "a sentence of " + std::to_string(m_vecFiles.size()) + " clips from " +
                         m_vecFiles.front().GetBuffer() + " on, more than the " + std::to_string(kMaxClips) +
                         " a sentence may have";
    std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>> decoded;
    // A reason set above, as for 101 clips, keeps the loop from reading even one file; a clip that
    // fails sets it too, and the clips after it are not read.
    for (size_t file = 0; file < m_vecFiles.size() && m_strUndecoded.empty(); ++file)
        if (std::shared_ptr<PAL::Sound::LowSoundPCM> pcm = DecodeFile(m_vecFiles[file], m_strUndecoded))
            decoded.push_back(std::move(pcm));
    if (!m_strUndecoded.empty())
    {
        MORVA_LOG(Error) << "Not played: " << m_strUndecoded;
        return nullptr;
    }
    return std::make_shared<AudioOutputPCM>(decoded);
}

Root::CString AudioInputFile::Serialize(bool namesOnly)
{
    Root::CString line;
    for (const Root::CFilePath& file : m_vecFiles)
    {
        // The blank goes in front of a further name, so two files give "a.ogg b.ogg" with none at
        // either end.
        if (!line.IsEmpty())
            line += " ";
        line += namesOnly ? Root::CString(file.GetFileName()) : Root::CString(file);
    }
    return line;
}
}  // namespace Audio
