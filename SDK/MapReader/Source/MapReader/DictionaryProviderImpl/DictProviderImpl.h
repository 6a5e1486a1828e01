#pragma once

#include "Library/Source/File/IDictProvider.h"
#include "Root/Source/String/CFilePath.h"

namespace MapReader
{
// The Zstandard dictionaries of the map files of one folder: the dictionary of the file F is the file "F.dict"
// beside it. A missing, unreadable or invalid dictionary gives a ready future of null, logged unless invalid.
//
//   auto provider = std::make_unique<MapReader::DictProviderImpl>("maps/deu.x.2018.06");
//   ZSTD_DDict* dictionary = provider->Provide("deu.lv0").GetValue();  // maps/deu.x.2018.06/deu.lv0.dict
class DictProviderImpl : public Library::IDictProvider
{
public:
    explicit DictProviderImpl(const Root::CFilePath& folder) : m_folder(folder) {}

    // Reads and digests the dictionary on the calling thread.
    Library::CFuture<ZSTD_DDict*> Provide(const Root::CString& name) override;

private:
    const Root::CFilePath m_folder;
};
}  // namespace MapReader
