/*
 * Runs the espeak-ng command in a child process and turns its output into a WAVE with its sizes
 * filled in. RenderInOwnProcess spawns the child with standard output on a pipe, ReadAll drains
 * the pipe until end of file or the deadline, and WithItsSizes rebuilds the header around the
 * samples. A spawned child is waited for whether or not it finished in time, and a failure comes
 * back as an empty string.
 */
#include "PAL/Sound/TTS/EspeakProcess.h"

#include "PAL/Sound/WavBytes.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace PAL::Sound::TTS
{
namespace
{
// The caller must have checked that at + width lies within bytes. The cast to uint8_t keeps a byte
// above 127 from being sign-extended over the higher ones.
uint32_t Little(const std::string& bytes, size_t at, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

// The command writes its WAVE as a stream, with sizes it cannot know yet: the format is read from its "fmt "
// chunk, the samples are whatever follows the "data" chunk's header, and the file is written again with its sizes.
std::string WithItsSizes(const std::string& stream)
{
    uint16_t channels = 0;
    uint16_t bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    if (stream.size() < at || stream.compare(0, 4, "RIFF") != 0 || stream.compare(8, 4, "WAVE") != 0)
        return {};
    while (at + 8 <= stream.size())
    {
        const std::string id = stream.substr(at, 4);
        const uint32_t size = Little(stream, at + 4, 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= stream.size())
        {
            channels = uint16_t(Little(stream, at + 10, 2));
            rate = Little(stream, at + 12, 4);
            bits = uint16_t(Little(stream, at + 22, 2));
        }
        if (id == "data")
        {
            // Still 0 when no usable "fmt " chunk came before the data, which ends in an empty
            // result instead of a division by zero below.
            const size_t frame = size_t(channels) * bits / 8;
            if (frame == 0 || rate == 0)
                return {};
            std::string samples = stream.substr(at + 8);
            // Drops a partial last frame: 1,001 bytes in 2-byte frames become 1,000.
            samples.resize(samples.size() / frame * frame);
            return RiffWaveHeader(channels, rate, bits, uint32_t(samples.size())) + samples;
        }
        // Subtracting cannot wrap, as the loop condition guarantees at + 8 bytes.
        if (size > stream.size() - at - 8)
            return {};
        // Chunks are padded to an even length: one of 17 bytes advances 8 + 17 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    return {};
}

// Everything the child writes until it closes its end, unless the deadline comes first.
bool ReadAll(int fd, std::chrono::steady_clock::time_point deadline, std::string& out)
{
    char buffer[1 << 15];
    for (;;)
    {
        // Recomputed on each turn, so output that trickles in cannot extend the total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, int(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        out.append(buffer, size_t(got));
    }
}
}  // namespace

std::string RenderInOwnProcess(const std::string& voice, const std::string& text, std::chrono::milliseconds wait)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // "-b 1": the text is UTF-8; "--": a text that begins with a dash is still a text.
    std::vector<std::string> words = {"espeak-ng", "--stdout", "-b", "1", "-v", voice, "--", text};
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change until the spawn is done.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read never reports end of file and ReadAll would run to
    // the deadline.
    close(pipeEnds[1]);
    if (spawned != 0)
    {
        close(pipeEnds[0]);
        return {};
    }
    std::string stream;
    // Drained before waitpid, since a child blocked on a full pipe would never exit.
    const bool whole = ReadAll(pipeEnds[0], std::chrono::steady_clock::now() + wait, stream);
    close(pipeEnds[0]);
    // Without the kill, waitpid could block for as long as the child keeps running.
    if (!whole)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (!whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return WithItsSizes(stream);
}
}  // namespace PAL::Sound::TTS
