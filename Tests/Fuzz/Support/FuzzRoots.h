#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace MorvaFuzz
{
// The engine's file roots ("bundle", and "data" as the writable one) in a fresh folder under the system's
// temporary folder, given to the file layer at the first use and removed with everything in it at exit. Every
// file a target writes or lets the engine write lands below it.
//
//   const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
//   MorvaFuzz::WriteFile(roots.Writable("input.ini"), data, size);
//   ini.IniOpen("input.ini", Library::CFile::EAccessMode::Read, false);
class CFuzzRoots
{
public:
    static const CFuzzRoots& Get();

    CFuzzRoots(const CFuzzRoots&) = delete;
    CFuzzRoots& operator=(const CFuzzRoots&) = delete;

    // Real paths below the roots.
    std::string Writable(std::string_view relative = {}) const;
    std::string Bundle(std::string_view relative = {}) const;
    // Removes everything below the writable root, so that no run sees what an earlier one wrote.
    void ClearWritable() const;

private:
    CFuzzRoots();
    ~CFuzzRoots();

    std::string m_strFolder;
};

// Replaces the file with the bytes, making its folders; aborts when that fails, since a run on a file that
// does not hold the input would test nothing.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
void WriteFile(const std::string& path, std::string_view text);
// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
}  // namespace MorvaFuzz
