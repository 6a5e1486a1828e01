#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"

#include "Audio/Source/Audio/Decoders/COggDecoder.h"
#include "Audio/Source/Audio/Decoders/CWavDecoder.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"

#include "Library/Source/File/CFile.h"

namespace Audio
{
namespace
{
std::shared_ptr<PAL::Sound::LowSoundPCM> DecodeFile(const Root::CFilePath& path)
{
    const std::vector<uint8_t> bytes = Library::CFile::GetFileContents(path);
    if (bytes.size() <= 4 || bytes.size() > UINT32_MAX)
        return nullptr;
    const auto size = uint32_t(bytes.size());
    if (bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g')
        return COggDecoder::Decode(bytes.data(), size);
    if (bytes[0] == 'R' && bytes[1] == 'I' && bytes[2] == 'F' && bytes[3] == 'F')
        return CWavDecoder::Decode(bytes.data(), size);
    return nullptr;
}
}  // namespace

AudioInputFile::AudioInputFile(const Root::CFilePath& file) : m_vecFiles{file} {}

AudioInputFile::AudioInputFile(const std::vector<Root::CFilePath>& files) : m_vecFiles(files) {}

std::shared_ptr<AudioOutput> AudioInputFile::Decode()
{
    if (m_vecFiles.empty())
        return nullptr;
    std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>> decoded;
    for (const Root::CFilePath& file : m_vecFiles)
    {
        std::shared_ptr<PAL::Sound::LowSoundPCM> pcm = DecodeFile(file);
        if (!pcm)
            return nullptr;
        decoded.push_back(std::move(pcm));
    }
    return std::make_shared<AudioOutputPCM>(decoded);
}

Root::CString AudioInputFile::Serialize(bool namesOnly)
{
    Root::CString line;
    for (const Root::CFilePath& file : m_vecFiles)
    {
        if (!line.IsEmpty())
            line += " ";
        line += namesOnly ? Root::CString(file.GetFileName()) : Root::CString(file);
    }
    return line;
}
}  // namespace Audio
