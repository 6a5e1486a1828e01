#include "MapReader/Source/MapReader/PublicTransport/PTFiles.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/PublicTransport/PTFile.h"

#include <algorithm>
#include <utility>

CPTFiles::CPTFiles(Library::CDataBlockCache& cache) : m_cache(cache) {}

CPTFiles::~CPTFiles() = default;

void CPTFiles::SetInfo(Root::CFilePath folder, const Root::CString& extension)
{
    m_folder = std::move(folder);
    m_extension = extension;
}

std::vector<std::shared_ptr<CPTFile>> CPTFiles::GetFiles()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bLoaded)
        LoadFiles();
    return m_files;
}

void CPTFiles::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.clear();
    m_bLoaded = false;
}

void CPTFiles::LoadFiles()
{
    m_files.clear();
    std::vector<Root::CFilePath> paths;
    Library::CFile::GetFilesInDirectory(m_folder, paths, m_extension.GetBuffer(), /*recursive=*/false,
                                        /*withOverrides=*/false);
    if (paths.empty())
        return;
    std::sort(paths.begin(), paths.end());
    for (const Root::CFilePath& path : paths)
    {
        auto file = std::make_shared<CPTFile>(m_cache);
        if (file->Init(path))
            m_files.push_back(std::move(file));
    }
    m_bLoaded = true;
}
