/*
 * Runs command-line audio tools through the shell and hands back their results, so that tests can
 * compare against them. The calls go through Shell, which captures output and exit status, and
 * Failure, which turns these into a message that is empty on success. WavSamples alone runs
 * nothing and works on bytes already read.
 */
#include "Support/Audio/SoundTools.h"

#include "Support/Environment/BuildPaths.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace MorvaTest::Audio
{
namespace
{
// The status a shell itself gives for a command it cannot find.
constexpr int kMissing = 127;

struct Run
{
    std::string output;
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally, so Failure
    // never takes such a run for a success.
    int status = -1;
};

// tool is checked first, so that its absence reads as such.
Run Shell(const std::string& tool, const std::string& command)
{
    Run run;
    // The time limit keeps a hanging tool from blocking the tests: it is told to end after 60
    // seconds and killed 5 seconds later. It covers one simple command only, so a sequence has to
    // be wrapped in its own shell.
    const std::string line =
        "command -v " + tool + " >/dev/null || exit " + std::to_string(kMissing) + "; timeout -k 5 60 " + command;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    // Read until the end before closing, as a tool with much to say would otherwise block on a
    // full pipe. Appending by count keeps zero bytes, which binary output contains.
    for (size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

std::string Failure(const std::string& tool, const Run& run)
{
    if (run.status == 0)
        return std::string();
    if (run.status == kMissing)
        return tool + " is not installed (scripts/install-deps.sh installs it)";
    return tool + " failed (exit status " + std::to_string(run.status) + "): " + run.output;
}
}  // namespace

std::string SoxTone(const std::string& wavPath, int64_t frames, int rate, int channels, int frequency)
{
    std::ostringstream command;
    // The rate and channels of the null input, so that a count of samples counts the output's frames.
    command << "sox -q -r " << rate << " -c " << channels << " -n -b 16 '" << wavPath << "' synth " << frames
            << "s sine " << frequency << " vol 0.5 2>&1";
    return Failure("sox", Shell("sox", command.str()));
}

std::string OggEncode(const std::string& wavPath, const std::string& oggPath)
{
    return Failure("oggenc", Shell("oggenc", "oggenc -Q -o '" + oggPath + "' '" + wavPath + "' 2>&1"));
}

std::string EspeakWav(const std::string& text, const std::string& voice, int rate, const std::string& wavPath)
{
    // The text comes on standard input, never through the shell's words.
    FILE* input = std::fopen((wavPath + ".txt").c_str(), "wb");
    // The text file stays beside the WAV file afterwards, under its name with ".txt" added.
    if (!input)
        return "cannot write the text file";
    std::fwrite(text.data(), 1, text.size(), input);
    std::fclose(input);
    return Failure("espeak-ng", Shell("espeak-ng", "espeak-ng -v " + voice + " -s " + std::to_string(rate) + " -w '" +
                                                       wavPath + "' < '" + wavPath + ".txt' 2>&1"));
}

SoxInfo Soxi(const std::string& wavPath)
{
    SoxInfo info;
    // The inner shell puts all four queries under the one time limit. Its status is that of the
    // last query, so an earlier one that fails shows up only when the output is parsed.
    const Run run = Shell("soxi", "sh -c \"soxi -r '" + wavPath + "'; soxi -c '" + wavPath + "'; soxi -b '" +
                                      wavPath + "'; soxi -s '" + wavPath + "'\" 2>&1");
    info.failure = Failure("soxi", run);
    if (info.failure.empty())
    {
        std::istringstream lines(run.output);
        // The values are read in the order of the queries: rate, channels, bits, samples. An error
        // text among them stops the extraction and is reported whole.
        if (!(lines >> info.rate >> info.channels >> info.bits >> info.samples))
            info.failure = "soxi said: " + run.output;
    }
    return info;
}

ReferenceDecode VorbisFileDecode(const std::string& oggPath)
{
    ReferenceDecode decode;
    const std::string decoder = VorbisFileDecoder().string();
    // Standard error is not merged in here, since the output is binary and a stray message would
    // be read as samples.
    const Run run = Shell(decoder, "'" + decoder + "' '" + oggPath + "'");
    decode.failure = Failure("the libvorbisfile decoder", run);
    // The answer: channels and rate as two 32-bit numbers, then the samples.
    if (decode.failure.empty())
    {
        if (run.output.size() < 8)
            decode.failure = "the libvorbisfile decoder answered nothing";
        else
        {
            std::memcpy(&decode.channels, run.output.data(), 4);
            std::memcpy(&decode.rate, run.output.data() + 4, 4);
            // Whole 16-bit samples only: 13 bytes leave 5 after the two numbers, which make two
            // samples, the odd byte being dropped.
            decode.samples.resize((run.output.size() - 8) / 2);
            std::memcpy(decode.samples.data(), run.output.data() + 8, decode.samples.size() * 2);
        }
    }
    return decode;
}

std::vector<int16_t> WavSamples(const std::string& bytes)
{
    // The samples are taken to start right after a 44-byte header, without a look at the chunks,
    // so the file must have that plain layout with 16-bit samples. Input no longer than the header
    // gives no samples.
    constexpr size_t kHeader = 44;
    std::vector<int16_t> samples;
    if (bytes.size() > kHeader)
    {
        samples.resize((bytes.size() - kHeader) / 2);
        std::memcpy(samples.data(), bytes.data() + kHeader, samples.size() * 2);
    }
    return samples;
}
}  // namespace MorvaTest::Audio
