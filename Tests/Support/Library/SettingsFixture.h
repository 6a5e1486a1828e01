#pragma once

#include "Library/Source/App/CSettings.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

// The settings store initialised on a relative root inside fresh file roots for each test: files the test
// ships lie below the bundle root, saves land below the writable root.
class SettingsFixture : public testing::Test
{
protected:
    SettingsFixture() { Settings().Initialize(Root()); }
    ~SettingsFixture() override { Settings().Deinitialize(); }

    static Library::CSettings& Settings() { return Root::CSingleton<Library::CSettings>::ref(); }
    static Root::CFilePath Root() { return Root::CFilePath("sdk"); }
    // A file below the settings root in the given file root ("bundle", "data" or "override").
    static std::string FileIn(char const* fileRoot, char const* file) { return std::string(fileRoot) + "/sdk/" + file; }
    void Ship(char const* file, std::string const& content) const
    {
        m_roots.Folder().WriteFile(FileIn("bundle", file), content);
    }
    void WriteSettings(char const* file, std::string const& sections, char const* fileRoot = "bundle") const
    {
        m_roots.Folder().WriteFile(FileIn(fileRoot, file), "<Root>" + sections + "</Root>");
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};
