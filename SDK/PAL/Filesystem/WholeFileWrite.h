#pragma once

#include <string>
#include <string_view>

namespace PAL::Filesystem
{
// A file written whole, its parts appended as they come: they go to a temporary file beside it ("FILE.PID-N"), which
// takes the file's name at Finish once every byte is on disk. A reader finds the old file or the new one, never a
// part, and a write that fails (a full disk), or one never finished, leaves nothing behind, neither a cut file nor an
// empty one. A path that names something other than a file or nothing (a device, a pipe) is written in place.
//
//   PAL::Filesystem::CWholeFileWriter events("events.log");
//   for (const std::string& line : lines) events.Append(line + "\n");
//   if (const std::string failed = events.Finish(); !failed.empty())
//       throw std::runtime_error("cannot write events.log: " + failed);
class CWholeFileWriter
{
public:
    explicit CWholeFileWriter(std::string path);
    ~CWholeFileWriter();
    CWholeFileWriter(const CWholeFileWriter&) = delete;
    CWholeFileWriter& operator=(const CWholeFileWriter&) = delete;

    // After a failure nothing more is written; Finish says why.
    void Append(std::string_view bytes);
    // The file whole under its name; the reason of a failure ("No space left on device"), empty on success. Once
    // finished, the writer writes nothing more.
    std::string Finish();

private:
    void Fail(int error);
    void Discard();

    const std::string m_path;
    // Empty when written in place.
    std::string m_temporary;
    int m_descriptor = -1;
    std::string m_failed;
};

// The whole file in one part.
//
//   if (const std::string failed = PAL::Filesystem::WriteWholeFile("route.svg", svg); !failed.empty())
//       throw std::runtime_error("cannot write route.svg: " + failed);
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
}  // namespace PAL::Filesystem
