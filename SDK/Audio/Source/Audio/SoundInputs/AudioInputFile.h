#pragma once

#include "Audio/Source/Audio/SoundInputs/AudioInput.h"

#include "Root/Source/String/CFilePath.h"

#include <vector>

namespace Audio
{
// Sound files (Ogg Vorbis or RIFF WAVE, told apart by their first bytes) heard one after another as one output. A
// path may name an entry inside a ".pak" package. One file that cannot be read or decoded silences the whole input,
// and so do more than kMaxClips files (a voice's rule can list any number); the reason names the file.
class AudioInputFile : public AudioInput
{
public:
    // More than any sentence of a voice has: a few dozen clips.
    static constexpr size_t kMaxClips = 100;

    explicit AudioInputFile(const Root::CFilePath& file);
    explicit AudioInputFile(const std::vector<Root::CFilePath>& files);

    std::shared_ptr<AudioOutput> Decode() override;
    // The paths (or only their file names) joined by blanks.
    Root::CString Serialize(bool namesOnly) override;
    const std::vector<Root::CFilePath>& Files() const { return m_vecFiles; }

private:
    std::vector<Root::CFilePath> m_vecFiles;
};
}  // namespace Audio
