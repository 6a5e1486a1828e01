#pragma once

#include <string>
#include <string_view>

namespace MorvaTest
{
// A fresh folder under the system's temporary folder, removed with everything in it at the end of the scope.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_strPath; }
    // The folder joined with a relative path.
    std::string Path(std::string_view relative) const;

    // Writes a file below the folder, creating the folders above it.
    void WriteFile(std::string_view relative, std::string_view content) const;
    // The file's content; empty when it cannot be read.
    std::string ReadFile(std::string_view relative) const;
    bool Exists(std::string_view relative) const;

private:
    std::string m_strPath;
};
}  // namespace MorvaTest
