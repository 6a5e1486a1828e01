#include "Library/Source/File/CFileMapReaderMT.h"

#include "Library/Source/File/ZSTDObjectHolder.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/Log/Log.h"

#include <atomic>
#include <exception>
#include <string>
#include <unordered_map>

namespace Library
{
namespace
{
using CFileStateMap = std::unordered_map<FilePathHash, CFileMapReaderMT::CFileState>;

std::atomic<uint64_t> g_nextOpenId{1};

CFileStateMap& GetThreadLocalFileStateMap()
{
    thread_local CFileStateMap states;
    return states;
}

// The state that the thread's last read of any map file used, and the open it used it through: a thread reading
// on through one reader finds its state without hashing and comparing the path. States are never erased from
// their map, so the pointer stays valid for the thread's life.
struct CLastFileState
{
    uint64_t m_nOpenId = 0;
    CFileMapReaderMT::CFileState* m_pState = nullptr;
};
thread_local CLastFileState t_lastFileState;

std::string WhatOf(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "an unknown error";
    }
}

// Asks the provider for the file's dictionary; one that arrives later is stored when it comes, and one that
// fails to load is reported and kept as the holder's failure.
void RequestDictionary(IDictProvider& provider, const Root::CString& name,
                       const std::shared_ptr<ZSTDObjectHolder>& holder)
{
    // The holder, not the reader, is captured: the reader may be gone when the dictionary comes.
    const CFuture<ZSTD_DDict*> dictionary = provider.Provide(name);
    dictionary.Then([holder](CFuture<ZSTD_DDict*> arrived) { holder->Set(arrived.GetValue()); },
                    Library::InlineExecutor());
    dictionary.OnFailure(
        [holder, name](std::exception_ptr failure)
        {
            MORVA_LOG(Error).Format("CFileMapReaderMT: the dictionary of %s failed to load: %s", name.GetBuffer(),
                                    WhatOf(failure).c_str());
            holder->SetFailure(std::move(failure));
        },
        Library::InlineExecutor());
}
}  // namespace

CFileMapReaderMT::CFileMapReaderMT(CDataBlockCache& cache) : m_cache(cache) {}

CFileMapReaderMT::CFileMapReaderMT(CDataBlockCache& cache, std::unique_ptr<IDictProvider> provider)
    : m_cache(cache), m_pDictionaryProvider(std::move(provider))
{
}

CFileMapReaderMT::~CFileMapReaderMT() = default;

CReadState CFileMapReaderMT::Open(const Root::CFilePath& path, EAccessMode mode)
{
    Close();
    m_eHeaderError = CMapFileLayout::EHeaderError::None;
    uint32_t fileSize = 0;
    m_hFile = Filesystem::FileOpen(path, static_cast<uint32_t>(mode), fileSize);
    if (m_hFile == InvalidHandle())
        return EReadState::Error;
    m_eHeaderError = ReadLayout(fileSize);
    if (m_eHeaderError != CMapFileLayout::EHeaderError::None)
    {
        MORVA_LOG(Error).Format("CFileMapReaderMT: header of %s %s", path.GetBuffer(),
                                CMapFileLayout::DescribeHeaderError(m_eHeaderError));
        Close();
        return EReadState::Error;
    }
    if (GetMode() == ModeZlib)
        MORVA_LOG(Warn).Format("CFileMapReader Warning: Reading MAP1 (zlib) Archive: %s", path.GetBuffer());

    m_strPath = path;
    m_pathHash = FilePathHash(path);
    m_pDictionary = std::make_shared<ZSTDObjectHolder>();
    if (GetMode() != ModeZstd)
        m_pDictionaryProvider.reset();
    else if (m_pDictionaryProvider)
        RequestDictionary(*m_pDictionaryProvider, path.GetFileName(), m_pDictionary);
    m_table.Reset(m_layout);
    m_nOpenId = g_nextOpenId++;
    return EReadState::Success;
}

void CFileMapReaderMT::AttachStreamedSource(std::unique_ptr<IStreamedBlockSource> source, IExecutor& pool)
{
    m_pStreamedSource = std::move(source);
    m_pStreamedReads = &pool;
}

std::exception_ptr CFileMapReaderMT::GetDictionaryFailure() const
{
    return m_pDictionary ? m_pDictionary->GetFailure() : nullptr;
}

bool CFileMapReaderMT::Create(const Root::CFilePath&, EAccessMode)
{
    return false;
}

CFileMapReaderMT::CFileState& CFileMapReaderMT::GetCurrentFileStateRef()
{
    // Every open has an id of its own and one path: the same open means the same state, still its own.
    if (t_lastFileState.m_nOpenId == m_nOpenId && t_lastFileState.m_pState != nullptr)
        return *t_lastFileState.m_pState;
    CFileState& state = GetThreadLocalFileStateMap()[m_pathHash];
    if (state.m_nOpenId != m_nOpenId)
    {
        state.m_pBlock.reset();
        state.m_pBytes = nullptr;
        state.m_nBlockStart = state.m_nBlockEnd = 0;
        state.m_nOpenId = m_nOpenId;
    }
    t_lastFileState = {m_nOpenId, &state};
    return state;
}

uint32_t CFileMapReaderMT::GetPosition()
{
    return GetCurrentFileStateRef().m_nPosition;
}

uint32_t CFileMapReaderMT::GetLength()
{
    return m_layout.GetLength();
}

bool CFileMapReaderMT::Flush()
{
    return true;
}

bool CFileMapReaderMT::Seek(int offset, ESeekMode mode)
{
    CFileState& state = GetCurrentFileStateRef();
    const uint32_t base = mode == ESeekMode::Begin ? 0 : mode == ESeekMode::End ? GetLength() : state.m_nPosition;
    state.m_nPosition = base + static_cast<uint32_t>(offset);
    if (state.m_nPosition > GetLength())
    {
        MORVA_LOG(Error) << "CFileMapReaderMT::Seek: offset outside the file";
        return false;
    }
    if (state.m_nPosition == UINT32_MAX)
    {
        MORVA_LOG(Error) << "CFileMapReaderMT::Seek: offset -1";
        return false;
    }
    return true;
}

bool CFileMapReaderMT::Write(const void*, unsigned int, unsigned int*)
{
    return false;
}
}  // namespace Library
