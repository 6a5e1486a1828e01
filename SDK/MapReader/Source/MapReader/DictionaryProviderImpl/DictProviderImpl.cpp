/*
 * Reads a whole dictionary file into memory and digests it with Zstandard before the future is
 * made, so the caller never waits on it.
 */
#include "MapReader/Source/MapReader/DictionaryProviderImpl/DictProviderImpl.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"

#include <zstd.h>

#include <vector>

namespace
{
ZSTD_DDict* LoadDictionary(const Root::CFilePath& path)
{
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
    {
        MORVA_LOG(Error) << "Dictionary file " << path.GetBuffer() << " can not be opened";
        return nullptr;
    }
    std::vector<uint8_t> bytes(file.GetLength());
    unsigned int read = 0;
    // A short read is an error too, as a truncated dictionary must not be digested.
    if (!file.Read(bytes.data(), static_cast<unsigned int>(bytes.size()), &read).IsSuccess() || read != bytes.size())
    {
        MORVA_LOG(Error) << "Dictionary file " << path.GetBuffer() << " read error";
        return nullptr;
    }
    // Zstandard copies the bytes, so the buffer may go on return. The dictionary belongs to
    // whoever takes the pointer, to be released with ZSTD_freeDDict.
    return ZSTD_createDDict(bytes.data(), bytes.size());
}
}  // namespace

namespace MapReader
{
Library::CFuture<ZSTD_DDict*> DictProviderImpl::Provide(const Root::CString& name)
{
    return Library::MakeReadyFuture(LoadDictionary(Root::CFilePath(m_folder).AddPath(name + ".dict")));
}
}  // namespace MapReader
