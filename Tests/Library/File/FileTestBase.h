#pragma once

#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

// The file layer over fresh platform roots; relative paths resolve in the working folder "cwd" for reading and
// in the writable root "data" for writing.
class FileTestBase : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app")); }
    void TearDown() override { Library::Filesystem::FileInitialize("", ""); }

    // A file below the working folder.
    void WriteFile(const std::string& path, const std::string& content) const
    {
        m_roots.Folder().WriteFile("cwd/" + path, content);
    }
    // A file below the writable root, where the platform creates, lists and removes.
    void WriteWritable(const std::string& path, const std::string& content) const
    {
        m_roots.Folder().WriteFile("data/" + path, content);
    }
    std::string ReadWritable(const std::string& path) const { return m_roots.Folder().ReadFile("data/" + path); }

    MorvaTest::ScopedMorvaRoots m_roots;
};
