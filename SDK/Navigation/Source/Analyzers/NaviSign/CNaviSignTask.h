#pragma once

#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include "MapReader/Source/MapReader/MapObjects/SignPost.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>
#include <stdexcept>
#include <vector>

class CRoadSignSettings;

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IRoadSimple;
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// A signpost the map gives with a value no sign record can hold: a line of no known type, a junction picture of an
// unknown background or arrow. The run that meets one publishes no signs.
class bad_sign_error : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// One collection of the signposts ahead whose direction leads along the trajectory: the walk reads each road's
// signposts, pairs them with the roads that follow, makes records of the first road's paired ones and lets later
// paired signs that repeat a destination rank them higher. It ends 3500 m ahead, at 3000 m when nothing paired, and
// at the first road with signs 400 m past where the route's junction or the road class first changed. It moves the
// trajectory and the route trace it is given, and blocks on the map reader.
//
//   CNaviSignTask::CreateTask(trajectory, trace, settings, reader, pool, dispatcher).Then("Publish", ..., dispatcher);
class CNaviSignTask
{
public:
    using Signs = std::vector<CNaviSignInfo>;
    using SignPosts = std::unique_ptr<Root::IEnumerator<MapReader::ISignPost::Ptr>>;

    static constexpr double kFarthestMetres = 3500.0;
    static constexpr double kUnpairedMetres = 3000.0;
    static constexpr double kPastChangeMetres = 400.0;
    static constexpr double kPairingMetres = 1000.0;

    // The walk and the ranking on pool, the shields on dispatcher; a failed map read or a bad sign fails it.
    static Library::CFuture<Signs> CreateTask(std::shared_ptr<Position::ITrajectory> trajectory,
                                              std::shared_ptr<Routing::CRouteTrace> trace,
                                              std::shared_ptr<const CRoadSignSettings> settings,
                                              MapReader::ISDKMapReader& reader, Library::IExecutor& pool,
                                              Library::IExecutor& dispatcher);

    CNaviSignTask(std::shared_ptr<Position::ITrajectory> trajectory, std::shared_ptr<Routing::CRouteTrace> trace,
                  MapReader::ISDKMapReader& reader);

    // Appends to the empty signs.
    void UpdateSigns(Signs& signs);
    // Marks the signposts whose roads follow the sign road (the trajectory's current one) on the trajectory; true
    // when any did. The trajectory is back where it was.
    bool FindPair(const SignPosts& signposts) const;

    // Records of the marked signposts into empty signs; into signs that hold some, the marked signposts' repeated
    // destinations raise the priority of the elements that name them. Throws bad_sign_error for a bad line or
    // junction picture.
    static void AppendSigns(Signs& signs, const SignPosts& signposts, double distance,
                            const Library::LONGPOSITION& position, const Library::CIso& iso, bool fromMainRoad,
                            bool toMainRoad);
    // Highest priority first.
    static void Rank(Signs& signs);
    // The shields of the route numbers, by the rules of each record's country; none without settings.
    static void AddShields(Signs& signs, const CRoadSignSettings* settings);

private:
    // The road's signposts, freshly read; none when it has none.
    SignPosts ReadSigns(const std::shared_ptr<MapReader::IRoadSimple>& road) const;
    // The junction index of the route at the walk's point, metres from the vehicle; -1 on no route element.
    int JunctionIndexAt(double distance);
    // Back on the sign road at the distance, which is the start of the road after it where there is one.
    void ReturnTo(double mark, const MapReader::CObjectId& signRoad) const;

    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    MapReader::ISDKMapReader& m_reader;
    double m_dTraced = 0.0;  // metres the route trace was moved from the vehicle
};
}  // namespace Navigation
