/*
 * Reads roads by id or adds side-data offsets to roads a caller already has. Batch queries sort
 * the roads into one bucket per map, start one read per bucket and merge the answers into a map
 * keyed by road id. ReadRoadOffsets chooses how a bucket is read and reports its errors through
 * the future, so the batch code sees a single kind of failure. One failed read fails the whole
 * batch, while an id that gives no road is merely absent from the result.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadById.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace MapReader
{
namespace
{
using RoadReader::ExtendedRoads;
using RoadReader::RoadBatch;
using Buckets = std::unordered_map<Library::CIso, RoadBatch>;
using ExtendedRoadsById = ISDKMapReader::ExtendedRoadsById;

// The roads of one map with their side-data offsets: one multi-read for a map with united rectangles, read at once
// otherwise.
Library::CFuture<ExtendedRoads> ReadRoadOffsets(const Library::CIso& iso, RoadBatch&& roads)
{
    const std::shared_ptr<const CMMFMap> map = CSDKMapReader::Services()->FindMap(iso);
    // A map that is not loaded, or has no file info, fails the future with no_map rather than
    // giving an empty list, so a caller can tell it from a map without matching roads.
    if (!map || !map->GetMapFileInfo())
        return Library::MakeExceptionalFuture<ExtendedRoads>(std::make_exception_ptr(no_map(iso)));
    if (map->GetMapFileInfo()->HasUnitedRectangles())
        return RoadReader::ReadRoadOffsets(map, std::move(roads));
    // This read runs on the calling thread and may throw. The exception is put into the future so
    // that both ways of reading fail alike and a loop starting several reads is not left halfway.
    try
    {
        return Library::MakeReadyFuture(
            RoadReader::Offline::ReadRoadOffsets(*CSDKMapReader::Services(), iso, std::move(roads)));
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<ExtendedRoads>(std::current_exception());
    }
}

// Takes the buckets by value because the roads are moved out of them into the reads; the keys stay
// constant.
Library::CFuture<ExtendedRoadsById> ReadExtendedRoadsFromBuckets(Buckets buckets)
{
    std::vector<Library::CFuture<ExtendedRoads>> reads;
    reads.reserve(buckets.size());
    // One read is started per map, so roads from three maps in any order cost three calls, not one
    // per road.
    for (auto& [iso, roads] : buckets)
        reads.push_back(ReadRoadOffsets(iso, std::move(roads)));
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<ExtendedRoads>>> joined)
            {
                ExtendedRoadsById byId;
                byId.max_load_factor(1.0f);
                for (Library::CFuture<ExtendedRoads>& read : joined.GetValue())
                {
                    // Every road is dereferenced without a test, so a batch must not contain null
                    // roads.
                    for (IRoadExtended::Ptr& road : read.GetValue())
                    {
                        const CObjectId id = road->GetId();
                        // try_emplace keeps the road already there, so an id requested twice gives
                        // one entry, the first one read.
                        byId.try_emplace(id, std::move(road));
                    }
                }
                return byId;
            },
            Library::InlineExecutor());
}

// The road as the road readers made it; a null or foreign road cannot be read.
std::shared_ptr<CRoad> AsRoad(const IRoadSimple::Ptr& road)
{
    // The cast gives null for a null road as well as for another implementation of the interface,
    // so one test covers both. The callers turn the exception into a failed future.
    std::shared_ptr<CRoad> own = std::dynamic_pointer_cast<CRoad>(road);
    if (!own)
        throw std::invalid_argument("not a road of the road readers");
    return own;
}

void AddToBucket(Buckets& buckets, std::shared_ptr<CRoad> road)
{
    // The iso is copied out first because the road is given away in the next statement. The bucket
    // of a map is created by its first road.
    const Library::CIso iso = road->GetIso();
    buckets[iso].push_back(std::move(road));
}
}  // namespace

Library::CFuture<IRoadSimple::Ptr> CSDKMapReader::GetSimpleRoad(const CObjectId& roadId)
{
    // The continuation only converts the pointer to the interface type; a null road stays null and
    // a failed read stays failed.
    return RoadReader::ReadLevel0RoadSimple(Services(), roadId)
        .Then([](Library::CFuture<std::shared_ptr<CRoad>> road) -> IRoadSimple::Ptr { return road.GetValue(); },
              Library::InlineExecutor());
}

Library::CFuture<IRoadExtended::Ptr> CSDKMapReader::GetExtendedRoad(const CObjectId& roadId)
{
    return RoadReader::ReadLevel0RoadExtended(Services(), roadId);
}

// Needs two rounds of reads: the simple roads first, since they tell which map each belongs to,
// then the offsets per map. The result can be smaller than the list of ids.
Library::CFuture<ExtendedRoadsById> CSDKMapReader::GetExtendedRoads(const std::vector<CObjectId>& roadIds)
{
    std::vector<Library::CFuture<std::shared_ptr<CRoad>>> reads;
    reads.reserve(roadIds.size());
    for (const CObjectId& id : roadIds)
        reads.push_back(RoadReader::ReadLevel0RoadSimple(Services(), id));
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<std::shared_ptr<CRoad>>>> joined)
            {
                // The buckets are built in the continuation, after every simple road has been
                // read, so no two threads fill them at once.
                Buckets buckets;
                buckets.max_load_factor(1.0f);
                for (Library::CFuture<std::shared_ptr<CRoad>>& read : joined.GetValue())
                {
                    // An id of no level-0 road has no road to add.
                    if (std::shared_ptr<CRoad> road = read.GetValue())
                        AddToBucket(buckets, std::move(road));
                }
                // This returns a future itself; the caller gets the result of that second round,
                // not a future within a future.
                return ReadExtendedRoadsFromBuckets(std::move(buckets));
            },
            Library::InlineExecutor());
}

Library::CFuture<IRoadExtended::Ptr> CSDKMapReader::GetExtendedRoad(const IRoadSimple::Ptr& road)
{
    try
    {
        // The road may be shared with other readers: its offsets go into a copy of its own.
        auto own = std::make_shared<CRoad>(*AsRoad(road));
        // Taken before the road is moved into the batch, since the pointer is empty afterwards.
        const Library::CIso iso = own->GetIso();
        return ReadRoadOffsets(iso, {std::move(own)})
            .Then(
                [](Library::CFuture<ExtendedRoads> read)
                {
                    ExtendedRoads roads = read.GetValue();
                    // An empty batch means the read gave no road for this one, and the caller gets
                    // a null pointer instead of an error.
                    return roads.empty() ? IRoadExtended::Ptr() : std::move(roads.front());
                },
                Library::InlineExecutor());
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<IRoadExtended::Ptr>(std::current_exception());
    }
}

// All roads are checked and sorted before the first read starts, so a single null or foreign road
// fails the call without any file access. An empty list gives an empty map.
Library::CFuture<ExtendedRoadsById> CSDKMapReader::GetExtendedRoads(const std::vector<IRoadSimple::Ptr>& roads)
{
    try
    {
        Buckets buckets;
        buckets.max_load_factor(1.0f);
        for (const IRoadSimple::Ptr& road : roads)
            AddToBucket(buckets, AsRoad(road));
        return ReadExtendedRoadsFromBuckets(std::move(buckets));
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<ExtendedRoadsById>(std::current_exception());
    }
}
}  // namespace MapReader
