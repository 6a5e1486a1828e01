// CRoadTile::GetNames: the names of many roads, each distinct name read once.
#include "MapReader/Source/MapReader/Road/RoadTile.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/RoadNameIndex.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace MapReader
{
namespace
{
using Names = std::vector<IName::Ptr>;
using NamesData = NamesResult::NamesData;

// Starts one read per offset and collects the futures in the order of offsets, so text i of the
// result belongs to offsets[i]. GetNamesOfType appends the texts in that order to the names its
// road positions refer to.
Library::CFuture<Names> ReadPhonemes(const Library::CIso& iso, EMapFileType kind, const std::vector<int32_t>& offsets)
{
    std::vector<Library::CFuture<IName::Ptr>> reads;
    reads.reserve(offsets.size());
    for (const int32_t offset : offsets)
        reads.push_back(Name::ReadPhonem(iso, kind, offset));
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<IName::Ptr>>> joined)
            {
                Names names;
                for (Library::CFuture<IName::Ptr>& read : joined.GetValue())
                    names.push_back(read.GetValue());
                return names;
            },
            Library::InlineExecutor());
}

// The name type is tested before the file: a phoneme type goes to ReadPhonemes whichever file
// holds the names. The other two branches hand the whole list of offsets to one call.
Library::CFuture<Names> ReadDistinctNames(const MapServicesPtr& services, const Library::CIso& iso,
                                          IName::ENameType type, EMapFileType kind, const std::vector<int32_t>& offsets)
{
    if (IName::IsPhoneme(type))
        return ReadPhonemes(iso, kind, offsets);
    if (kind == MfpNameFile)
        return Name::MultiReadGlobalMultilangName(services, iso, offsets, /*wide=*/true);
    return Name::MultiReadSimpleName(services, iso, kind, offsets, /*wide=*/true);
}
}  // namespace

// The roads are walked before this returns, once per type; the continuations don't touch the
// enumerator. An unknown map, or a road that GetNamesOfType rejects, is therefore thrown from the
// call itself rather than delivered through the future.
Library::CFuture<NamesResult> CRoadTile::GetNames(RoadEnumerator& roads, const std::vector<IName::ENameType>& nameTypes)
{
    if (!m_pServices->FindMap(m_iso))
        throw no_map(m_iso);
    std::vector<Library::CFuture<NamesData>> types;
    types.reserve(nameTypes.size());
    for (const IName::ENameType type : nameTypes)
        types.push_back(GetNamesOfType(roads.get(), type));
    return Library::WhenAll(types.begin(), types.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<NamesData>>> joined)
            {
                NamesResult result;
                // Entries of the result follow the order of nameTypes.
                for (Library::CFuture<NamesData>& names : joined.GetValue())
                    result.m_names.push_back(names.GetValue());
                return result;
            },
            Library::InlineExecutor());
}

Library::CFuture<NamesData> CRoadTile::GetNamesOfType(Root::IEnumerator<IRoadExtended::Ptr>* roads,
                                                      IName::ENameType type) const
{
    CRoadNameIndex index;
    // Stays unset until a road with a name is met; from then on it is the one file that all
    // offsets must lie in.
    std::optional<EMapFileType> kind;
    if (roads)
    {
        // The same enumerator serves each requested type, so without the rewind the second type
        // would find no roads left.
        roads->Reset();
        while (const IRoadExtended::Ptr road = roads->GetNext())
        {
            CNameIdVisitor name;
            // A type the road does not carry gives an empty id: no name.
            if (!road->GetNameId(type).Accept(name))
            {
                // The road is recorded rather than skipped, so that it still has its place among
                // the per-road positions.
                index.Add(-1);
                continue;
            }
            const CNameIdImpl& id = *name.Get();
            // The index is given bare offsets, which identify a name just within one map and one
            // file. Offset 100 in two files would otherwise be taken for one name, hence both
            // checks before Add.
            if (id.GetIso() != m_iso)
                throw std::runtime_error("Get Names: ISO mismatch!");
            if (kind && *kind != id.GetFileType())
                throw std::runtime_error("Get Names: Filetype mismatch!");
            kind = id.GetFileType();
            index.Add(id.GetOffset());
        }
    }

    NamesData data;
    data.m_type = type;
    // The empty name goes in before any text is read, so with it the read texts start at index 1
    // instead of 0.
    if (index.TakeNoName())
        data.m_names.emplace_back();
    data.m_roadNameIndexes = index.TakePositions();
    // Without a named road kind is still unset, so this return must come before it is dereferenced
    // below.
    if (index.GetOffsets().empty())
        return Library::MakeReadyFuture(std::move(data));

    const size_t expected = index.GetOffsets().size();
    return ReadDistinctNames(m_pServices, m_iso, type, *kind, index.GetOffsets())
        .Then(
            [data = std::move(data), expected](Library::CFuture<Names> read) mutable
            {
                const Names names = read.GetValue();
                // Never index texts that were not read.
                if (names.size() != expected)
                    throw Library::CFile::read_error();
                for (const IName::Ptr& name : names)
                    data.m_names.push_back(name->ToString());
                // data is a capture, not a local variable, so a plain return would copy it.
                return std::move(data);
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
