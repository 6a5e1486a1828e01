/*
 * Makes a uniquely named folder, resolves relative paths against it and deletes it at the end. A
 * failed creation or write fails the running test, while a failed read gives an empty string.
 */
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace MorvaTest
{
TempFolder::TempFolder()
{
    // mkdtemp replaces the X's in place, so it needs a writable string, which holds the real path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "morva-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    else
        m_strPath = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // An empty path means no folder was made; the error code keeps a failed removal from throwing
    // out of the destructor.
    if (!m_strPath.empty())
        std::filesystem::remove_all(m_strPath, error);
}

std::string TempFolder::Path(std::string_view relative) const
{
    return m_strPath + "/" + std::string(relative);
}

void TempFolder::WriteFile(std::string_view relative, std::string_view content) const
{
    const std::filesystem::path file = Path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << file;
}

std::string TempFolder::ReadFile(std::string_view relative) const
{
    std::ifstream in(Path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::Exists(std::string_view relative) const
{
    std::error_code error;
    return std::filesystem::exists(Path(relative), error);
}
}  // namespace MorvaTest
