#pragma once

#include "Root/Source/String/CFilePath.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class CDataBlockCache;
}  // namespace Library

class CPTFile;

// The public-transport files of a map: every file "*.pt" in the map's folder that opens as one.
class CPTFiles
{
public:
    explicit CPTFiles(Library::CDataBlockCache& cache);
    ~CPTFiles();

    // The folder searched, for names ending in extension. Nothing is touched yet.
    void SetInfo(Root::CFilePath folder, const Root::CString& extension);
    // The files that open, in name order. The folder is searched on the first call, and again on every call
    // while it holds no such file.
    std::vector<std::shared_ptr<CPTFile>> GetFiles();
    // Lets all files go; holders keep theirs.
    void Reset();

private:
    void LoadFiles();

    Library::CDataBlockCache& m_cache;
    Root::CFilePath m_folder;
    Root::CString m_extension;
    std::mutex m_mutex;
    bool m_bLoaded = false;
    std::vector<std::shared_ptr<CPTFile>> m_files;
};
