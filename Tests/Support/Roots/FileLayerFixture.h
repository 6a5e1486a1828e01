#pragma once

#include "Root/Source/FileSystem/Filesystem.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace MorvaTest
{

// The file layer over fresh platform roots, with the SDK root "res" and the application root "app". Relative
// paths are read from the writable root "data", else from the bundle root "bundle", and written in "data".
class FileLayerFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app")); }
    void TearDown() override { Library::Filesystem::FileInitialize("", ""); }

    // A shipped file, below the bundle root.
    void WriteFile(const std::string& path, const std::string& content) const
    {
        m_roots.Folder().WriteFile("bundle/" + path, content);
    }
    // A file below the writable root, where the platform creates, lists and removes.
    void WriteWritable(const std::string& path, const std::string& content) const
    {
        m_roots.Folder().WriteFile("data/" + path, content);
    }
    std::string ReadWritable(const std::string& path) const { return m_roots.Folder().ReadFile("data/" + path); }

    // Everything from the calling thread's position on, read in steps of chunk bytes.
    static std::string ReadRest(Library::Filesystem::FileHandle file, uint32_t chunk = 64)
    {
        std::string text;
        std::string buffer(chunk, '\0');
        uint32_t got = 0;
        while (Library::Filesystem::FileRead(file, buffer.data(), chunk, &got))
        {
            text.append(buffer, 0, got);
        }
        EXPECT_EQ(got, 0u);
        return text;
    }

    // The whole content behind path, or "<none>" when it does not open.
    static std::string ReadPath(const char* path)
    {
        const Library::Filesystem::FileHandle file = Library::Filesystem::FileOpen(path, 1);
        if (file == Library::Filesystem::InvalidFileHandle())
        {
            return "<none>";
        }
        std::string text = ReadRest(file);
        Library::Filesystem::FileClose(file);
        return text;
    }

    ScopedMorvaRoots m_roots;
};

} // namespace MorvaTest
