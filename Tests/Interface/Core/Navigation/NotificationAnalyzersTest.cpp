/*
 * Checks the two lookup tables that link public notifications with engine analyzers. Each of the
 * sixteen pairs is looked up in both directions, so an entry changed in only one table is noticed.
 * Values without a partner have to give the invalid value of the other side.
 */
#include "Core/Navigation/NavigationManagerImpl.h"

#include <gtest/gtest.h>

namespace
{
using Notification = Morva::Navigation::NavigationManager::ENaviNotification;
using Analyzer = Navigation::ISDKNavigation::ENaviAnalyzer;

TEST(NotificationAnalyzersTest, EachNotificationHasItsAnalyzerAndBack)
{
    // A new notification needs a row here as well as an entry in both tables.
    const struct
    {
        Notification notification;
        Analyzer analyzer;
    } pairs[] = {
        {Notification::SpeedLimit, Analyzer::SpeedLimit},     {Notification::Lanes, Analyzer::Lanes},
        {Notification::Signposts, Analyzer::NaviSign},        {Notification::RailwayCrossing, Analyzer::Railway},
        {Notification::SharpCurve, Analyzer::DangerTurn},     {Notification::PoisOnRoute, Analyzer::PoiOnRoute},
        {Notification::CurrentStreet, Analyzer::CurrentStreet}, {Notification::Direction, Analyzer::Directions},
        {Notification::InstructionAudio, Analyzer::Instructions}, {Notification::WaypointPassed, Analyzer::WaypointPass},
        {Notification::Radar, Analyzer::Radar},               {Notification::HighwayExit, Analyzer::HighwayExit},
        {Notification::TransportMode, Analyzer::VehicleType}, {Notification::RouteInfo, Analyzer::OnRouteInfo},
        {Notification::Pois, Analyzer::Pois},                 {Notification::BetterRoute, Analyzer::Scout},
    };
    const Morva::TypeLinkerTempl<Notification, Analyzer> analyzerOf;
    const Morva::TypeLinkerTempl<Analyzer, Notification> notificationOf;
    for (const auto& pair : pairs)
    {
        // Traced as a number, which identifies the row when an expectation fails.
        SCOPED_TRACE(static_cast<int>(pair.notification));
        EXPECT_EQ(analyzerOf(pair.notification), pair.analyzer);
        EXPECT_EQ(notificationOf(pair.analyzer), pair.notification);
    }
    // The traffic warner's analyzer and "all" are no notification's; numbers outside the tables are none.
    for (const int analyzer : {11, 17, 18, -1, -2})
        EXPECT_EQ(notificationOf(static_cast<Analyzer>(analyzer)), Notification::Invalid) << analyzer;
    // Numbers on both sides of the valid range, including 16, have to give -1 instead of reading
    // outside the table.
    for (const int notification : {-1, 16, -7})
        EXPECT_EQ(analyzerOf(static_cast<Notification>(notification)), static_cast<Analyzer>(-1)) << notification;
}
}  // namespace
