#pragma once

// What an application queues into the framework's sound queue, beside the instructions and warnings: sound files
// (Ogg Vorbis or WAV, played one after another as one sound; a path beginning with "file://" is the absolute path
// after it), or a text spoken by the current voice's speech engine.
//
//   Morva::Audio::AudioTTSOutput hello("Hello");
//   Morva::Audio::AudioManager::SharedAudioManager()->PlayOutput(&hello);

#include <list>
#include <string>
#include <utility>

namespace Morva::Audio
{
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
};

class AudioFileOutput final : public AudioOutput
{
public:
    explicit AudioFileOutput(const std::list<std::string>& files) : m_files(files) {}
    const std::list<std::string>& Files() const { return m_files; }

private:
    std::list<std::string> m_files;
};

class AudioTTSOutput final : public AudioOutput
{
public:
    // UTF-8.
    explicit AudioTTSOutput(std::string text) : m_text(std::move(text)) {}
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
}  // namespace Morva::Audio
