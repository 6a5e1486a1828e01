#include "Core/Search/SearchResultIdConversion.h"

#include "Core/Places/StringLists.h"
#include "Core/Private/CountryCodes/IsoConversion.h"

#include <string>
#include <vector>

namespace Morva
{
namespace
{
using EngineId = ::Search::CSearchResultId;
using EngineOffline = ::Search::COfflineSearchResultId;
using EngineOnline = ::Search::COnlineSearchResultId;

std::vector<std::string> PublicWords(const std::vector<Root::CString>& words)
{
    return TypeLinkerTempl<std::vector<Root::CString>, std::vector<std::string>>()(words);
}

std::vector<Root::CString> EngineWords(const std::vector<std::string>& words)
{
    return TypeLinkerTempl<std::vector<std::string>, std::vector<Root::CString>>()(words);
}

template <class Public> void CopyBase(Public& out, const EngineId& id)
{
    out.type = static_cast<Search::MapSearchResultType>(id.m_type);
    out.matchedWords = PublicWords(id.m_matchedWords);
    out.unmatchedWords = PublicWords(id.m_unmatchedWords);
}

void CopyBase(EngineId& out, const Search::SearchResultId& id)
{
    out.m_type = static_cast<uint32_t>(id.type);
    out.m_matchedWords = EngineWords(id.matchedWords);
    out.m_unmatchedWords = EngineWords(id.unmatchedWords);
}
}  // namespace

std::shared_ptr<Search::SearchResultId>
TypeLinkerTempl<std::shared_ptr<EngineId>, std::shared_ptr<Search::SearchResultId>>::operator()(
    const std::shared_ptr<EngineId>& id) const
{
    if (!id)
        return nullptr;
    if (id->isOnline())
        return TypeLinkerTempl<std::shared_ptr<EngineOnline>, std::shared_ptr<Search::OnlineSearchResultId>>()(
            std::static_pointer_cast<EngineOnline>(id));
    return TypeLinkerTempl<std::shared_ptr<EngineOffline>, std::shared_ptr<Search::OfflineSearchResultId>>()(
        std::static_pointer_cast<EngineOffline>(id));
}

std::shared_ptr<EngineId>
TypeLinkerTempl<std::shared_ptr<Search::SearchResultId>, std::shared_ptr<EngineId>>::operator()(
    const std::shared_ptr<Search::SearchResultId>& id) const
{
    if (!id)
        return nullptr;
    if (id->isOnline())
        return TypeLinkerTempl<std::shared_ptr<Search::OnlineSearchResultId>, std::shared_ptr<EngineOnline>>()(
            std::static_pointer_cast<Search::OnlineSearchResultId>(id));
    return TypeLinkerTempl<std::shared_ptr<Search::OfflineSearchResultId>, std::shared_ptr<EngineOffline>>()(
        std::static_pointer_cast<Search::OfflineSearchResultId>(id));
}

std::shared_ptr<Search::OfflineSearchResultId>
TypeLinkerTempl<std::shared_ptr<EngineOffline>, std::shared_ptr<Search::OfflineSearchResultId>>::operator()(
    const std::shared_ptr<EngineOffline>& id) const
{
    if (!id)
        return nullptr;
    auto out = std::make_shared<Search::OfflineSearchResultId>();
    CopyBase(*out, *id);
    out->parentType = id->m_parentType;
    if (!id->m_iso.IsEmpty())
    {
        out->mapIso = id->m_iso.GetText();
        out->countryIso = TypeLinkerTempl<Library::CIso, std::string>()(id->m_iso);
    }
    out->offset = id->m_entryIndex;
    out->parentOffset = id->m_parentIndex;
    return out;
}

std::shared_ptr<EngineOffline>
TypeLinkerTempl<std::shared_ptr<Search::OfflineSearchResultId>, std::shared_ptr<EngineOffline>>::operator()(
    const std::shared_ptr<Search::OfflineSearchResultId>& id) const
{
    if (!id)
        return nullptr;
    auto out = std::make_shared<EngineOffline>();
    CopyBase(*out, *id);
    out->m_parentType = id->parentType;
    if (!id->countryIso.empty())
        out->m_iso = Library::CIso(id->mapIso.c_str());
    out->m_entryIndex = id->offset;
    out->m_parentIndex = id->parentOffset;
    return out;
}

std::shared_ptr<Search::OnlineSearchResultId>
TypeLinkerTempl<std::shared_ptr<EngineOnline>, std::shared_ptr<Search::OnlineSearchResultId>>::operator()(
    const std::shared_ptr<EngineOnline>& id) const
{
    if (!id)
        return nullptr;
    auto out = std::make_shared<Search::OnlineSearchResultId>();
    CopyBase(*out, *id);
    out->countryIso = TypeLinkerTempl<Library::CIso, std::string>()(id->m_iso);
    out->onlineId = id->m_resultId.GetBuffer();
    return out;
}

std::shared_ptr<EngineOnline>
TypeLinkerTempl<std::shared_ptr<Search::OnlineSearchResultId>, std::shared_ptr<EngineOnline>>::operator()(
    const std::shared_ptr<Search::OnlineSearchResultId>& id) const
{
    if (!id)
        return nullptr;
    auto out = std::make_shared<EngineOnline>();
    CopyBase(*out, *id);
    out->m_iso = TypeLinkerTempl<std::string, Library::CIso>()(id->countryIso);
    out->m_resultId = Root::CString(id->onlineId);
    return out;
}
}  // namespace Morva
