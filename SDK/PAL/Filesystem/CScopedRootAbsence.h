#pragma once

#include <string>
#include <string_view>
#include <vector>

// While it lives, the calling thread's read look-ups of paths below one folder pass over the read-only roots
// (override, bundle) that did not hold that folder when it was made: a load of many files of one storage folder
// asks the system about each file only in the roots that can hold it. Other threads, and look-ups after the scope,
// ask every root. The engine never writes to those roots, so its own work cannot make the answer stale.
//
//   const CScopedRootAbsence absence("maps");
//   CLowIO::LowFileExists("maps/deu.x.2018.06/deu.l2g");  // asks no root that lacks "maps"
class CScopedRootAbsence
{
public:
    explicit CScopedRootAbsence(std::string_view folder);
    ~CScopedRootAbsence();
    CScopedRootAbsence(const CScopedRootAbsence&) = delete;
    CScopedRootAbsence& operator=(const CScopedRootAbsence&) = delete;

    // Whether the real path (a root's mapping of an engine path) lies in a folder a scope of this thread found
    // absent, or is one.
    static bool KnownAbsent(std::string_view realPath);

private:
    std::vector<std::string> m_absentFolders;  // real paths
    const CScopedRootAbsence* m_pOuter;
};
