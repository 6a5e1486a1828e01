#pragma once

#include "Support/Environment/TempFolder.h"

#include <string>

namespace MorvaTest
{
// Gives the file layer fresh roots in a temporary folder for the lifetime of the object:
// "bundle", "data" (writable) and "override", with the working folder moved to "cwd", which lies under no
// root: no path of the file layer may resolve there. Everything is undone at the end.
class ScopedMorvaRoots
{
public:
    ScopedMorvaRoots();
    ~ScopedMorvaRoots();
    ScopedMorvaRoots(const ScopedMorvaRoots&) = delete;
    ScopedMorvaRoots& operator=(const ScopedMorvaRoots&) = delete;

    const TempFolder& Folder() const { return m_folder; }
    std::string Bundle(std::string_view relative = {}) const { return Join("bundle", relative); }
    std::string Writable(std::string_view relative = {}) const { return Join("data", relative); }
    std::string Override(std::string_view relative = {}) const { return Join("override", relative); }

private:
    std::string Join(std::string_view root, std::string_view relative) const;

    TempFolder m_folder;
    std::string m_strPreviousFolder;
};
}  // namespace MorvaTest
