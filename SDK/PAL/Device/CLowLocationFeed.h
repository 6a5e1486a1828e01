#pragma once

// The location service of this host. A position source (a GPS receiver's daemon, a log, a simulator) hands
// its reports in here, in the units of a platform location service; while the bridge's location object is
// updating they reach it, and through it the signals of CLowGps, on the calling thread. Nothing reaches the
// bridge that no source fed.
//
//   CLowLocation location;
//   location.m_dLatitude = 48.1173;
//   location.m_dLongitude = 11.5167;
//   location.m_dHorizontalAccuracy = 5.0;
//   CLowLocationFeed::FeedLocation(location);

struct CLowLocation
{
    double m_dLatitude = 0.0;             // degrees
    double m_dLongitude = 0.0;            // degrees
    double m_dHorizontalAccuracy = -1.0;  // metres; negative when the position is not known
    double m_dAltitude = 0.0;             // metres
    double m_dVerticalAccuracy = -1.0;    // metres; negative when the altitude is not known
    double m_dSpeed = -1.0;               // metres per second; negative when not known
    double m_dCourse = -1.0;              // degrees clockwise from true north; negative when not known
};

struct CLowHeading
{
    double m_dTrueHeading = -1.0;      // degrees from true north; negative when not known
    double m_dHeadingAccuracy = -1.0;  // degrees
};

// How the host's user interface is turned; headings are reported relative to it.
enum class EInterfaceOrientation
{
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3,
    LandscapeLeft = 4,
};

class CLowLocationFeed
{
public:
    CLowLocationFeed() = delete;

    // Dropped while the bridge is closed, and while the application runs in the background unless
    // background updates were asked for.
    static void FeedLocation(const CLowLocation& location);
    static void FeedHeading(const CLowHeading& heading);

    // Portrait until the host says otherwise.
    static void SetInterfaceOrientation(EInterfaceOrientation orientation);
    static EInterfaceOrientation GetInterfaceOrientation();
};
