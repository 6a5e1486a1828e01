// Feeds arbitrary bytes to the parser of a lane record's payload, as the sign file hands them over: it must give
// lanes or refuse the payload as ending early, never read past the bytes, and what it gives must hold together:
// one entry list per lane, entries ending with the last one's "another follows" bit clear.
#include "MapReader/Source/MapReader/Road/Internal/LaneRecord.h"

#include "Library/Source/File/IStream.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using MapReader::LanesInfo::CVechDirInfo;
    try
    {
        const MapReader::LanesInfo::LaneRecord record =
            MapReader::LanesInfo::ParseLaneRecord(Library::CIso("deu"), data, size);
        if (record.entries.size() != record.connectivity.GetLanesCount())
            std::abort();
        for (const auto& entries : record.entries)
        {
            if (!entries.empty() && (entries.back().m_wEntry & 1) != 0)
                std::abort();
            for (const CVechDirInfo& entry : entries)
            {
                if (record.hasTimePeriods != (entry.m_dwTimePeriod != CVechDirInfo::kNoPeriod))
                    std::abort();
            }
        }
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    return 0;
}
