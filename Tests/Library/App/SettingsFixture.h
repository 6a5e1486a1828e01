/*
 * Gives each test a settings store of its own on a temporary folder. The store is a process-wide
 * singleton, so the destructor must deinitialise it, which happens before the folder member is
 * destroyed.
 */
#pragma once

#include "Library/Source/App/CSettings.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// The settings store initialised on a fresh temporary root for each test.
class SettingsFixture : public testing::Test
{
protected:
    SettingsFixture() { Settings().Initialize(Root()); }
    ~SettingsFixture() override { Settings().Deinitialize(); }

    static Library::CSettings& Settings() { return Root::CSingleton<Library::CSettings>::ref(); }
    Root::CFilePath Root() const { return Root::CFilePath(m_folder.Path().c_str()); }
    void WriteSettings(char const* file, std::string const& sections) const
    {
        m_folder.WriteFile(file, "<Root>" + sections + "</Root>");
    }

    MorvaTest::TempFolder m_folder;
};
