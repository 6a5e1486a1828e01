#include "Library/Source/Input/CGestureDetector.h"

#include "Support/Environment/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Library::CGestureDetector;
using Library::CPointerEventArgs;
using Library::Point2;

// Every signal of a detector as one line each, numbers with four significant digits.
class CSignalLog : public sigslot::has_slots<>
{
public:
    explicit CSignalLog(CGestureDetector& detector)
    {
        detector.SignalDrag.connect(this, &CSignalLog::OnDrag);
        detector.SignalScale.connect(this, &CSignalLog::OnScale);
        detector.SignalRotate.connect(this, &CSignalLog::OnRotate);
        detector.SignalTilt.connect(this, &CSignalLog::OnTilt);
        detector.SignalDoubleTap.connect(this, &CSignalLog::OnDoubleTap);
        detector.SignalSingleTap.connect(this, &CSignalLog::OnSingleTap);
        detector.SignalReleased.connect(this, &CSignalLog::OnReleased);
    }

    std::vector<std::string> m_lines;

private:
    template <class... Parts> void Add(const Parts&... parts)
    {
        std::ostringstream line;
        line << std::setprecision(4);
        (Write(line, parts), ...);
        m_lines.push_back(line.str());
    }
    static void Write(std::ostream& out, const Point2& p) { out << p.x << ',' << p.y; }
    template <class T> static void Write(std::ostream& out, const T& value) { out << value; }

    void OnDrag(const Point2& from, const Point2& to) { Add("drag ", from, '>', to); }
    void OnScale(float ratio, const Point2& center) { Add("scale ", ratio, " @", center); }
    void OnRotate(float angle, const Point2& center) { Add("rotate ", angle, " @", center); }
    void OnTilt(float angle) { Add("tilt ", angle); }
    void OnDoubleTap(float x, float y) { Add("double ", Point2(x, y)); }
    void OnSingleTap(float x, float y) { Add("single ", Point2(x, y)); }
    void OnReleased() { Add("released"); }
};

struct Event
{
    uint32_t type;
    uint32_t id;
    int32_t x;
    int32_t y;
    uint32_t time;
};

Event Press(uint32_t id, int32_t x, int32_t y, uint32_t time = 1000)
{
    return {CPointerEventArgs::Pressed, id, x, y, time};
}
Event Move(uint32_t id, int32_t x, int32_t y, uint32_t time = 1000)
{
    return {CPointerEventArgs::Moved, id, x, y, time};
}
Event Release(uint32_t id, int32_t x, int32_t y, uint32_t time = 1000)
{
    return {CPointerEventArgs::Released, id, x, y, time};
}
Event Cancel()
{
    return {CPointerEventArgs::Cancelled, 0, 0, 0, 0};
}

void Feed(CGestureDetector& detector, const Event& e)
{
    CPointerEventArgs args;
    args.m_eType = e.type;
    args.m_nPointerId = e.id;
    args.m_iX = e.x;
    args.m_iY = e.y;
    args.m_dwTime = e.time;
    switch (e.type)
    {
    case CPointerEventArgs::Pressed:
        return detector.PressEvent(args);
    case CPointerEventArgs::Moved:
        return detector.MoveEvent(args);
    case CPointerEventArgs::Released:
        return detector.ReleaseEvent(args);
    default:
        return detector.CancelEvent();
    }
}

struct GestureCase
{
    const char* name;
    const char* scale;  // the device scale factor
    std::vector<Event> events;
    std::vector<std::string> signals;
};

//  Two fingers used below:  1 at (100,100), 2 at (100,200) - one above the other.
const GestureCase kCases[] = {
    {"single tap", "1", {Press(1, 10, 10), Release(1, 10, 10, 1050)}, {"single 10,10", "released"}},
    {"double tap within 300 ms and 20 points",
     "1",
     {Press(1, 100, 100), Release(1, 100, 100, 1050), Press(1, 105, 108, 1300), Release(1, 105, 108, 1350)},
     {"single 100,100", "released", "double 105,108", "released"}},
    {"second press 301 ms after the release",
     "1",
     {Press(1, 100, 100), Release(1, 100, 100, 1050), Press(1, 100, 100, 1351), Release(1, 100, 100, 1400)},
     {"single 100,100", "released", "single 100,100", "released"}},
    {"second press 20 points away",
     "1",
     {Press(1, 100, 100), Release(1, 100, 100, 1050), Press(1, 120, 100, 1100), Release(1, 120, 100, 1150)},
     {"single 100,100", "released", "single 120,100", "released"}},
    {"20 points are 40 pixels at scale 2",
     "2",
     {Press(1, 100, 100), Release(1, 100, 100, 1050), Press(1, 130, 100, 1100), Release(1, 130, 100, 1150)},
     {"single 100,100", "released", "double 130,100", "released"}},
    {"the double tap is measured between the presses",
     "1",
     {Press(1, 100, 100), Move(1, 150, 100), Release(1, 150, 100, 1050), Press(1, 102, 100, 1200),
      Release(1, 102, 100, 1250)},
     {"drag 100,100>150,100", "single 150,100", "released", "double 102,100", "released"}},
    {"no double tap before a first release",
     "1",
     {Press(1, 0, 0, 100), Release(1, 0, 0, 150)},
     {"single 0,0", "released"}},
    {"drag moves only when the position changes",
     "1",
     {Press(1, 0, 0), Move(1, 5, 0), Move(1, 5, 0), Move(1, 5, 3), Release(1, 5, 3)},
     {"drag 0,0>5,0", "drag 5,0>5,3", "single 5,3", "released"}},
    {"fingers moving apart from 100 to 200 pixels",
     "1",
     {Press(1, 100, 100), Press(2, 100, 200), Move(2, 100, 300), Release(2, 100, 300), Release(1, 100, 100)},
     {"scale 0.5 @100,200", "drag 100,150>100,200", "released", "single 100,100", "released"}},
    {"rotation by a quarter turn",
     "1",
     {Press(1, 100, 100), Press(2, 100, 200), Move(2, 100, 200), Move(2, 200, 100)},
     {"scale 1 @100,150", "scale 1 @150,100", "rotate -1.571 @150,100", "drag 100,150>150,100"}},
    {"fingers side by side tilt, half a degree per point",
     "1",
     {Press(1, 100, 100), Press(2, 200, 100), Move(1, 100, 110), Move(2, 200, 110), Move(1, 100, 110)},
     {"tilt -0.09967", "tilt 0.04363"}},
    {"tilt counts points, not pixels",
     "2",
     {Press(1, 100, 100), Press(2, 200, 100), Move(1, 100, 100), Move(1, 100, 120), Move(2, 200, 120)},
     {"tilt 0.04363", "tilt 0.04363"}},
    {"lifting one of two fingers leaves a drag",
     "1",
     {Press(1, 100, 100), Press(2, 100, 200), Release(2, 100, 200), Move(1, 110, 100), Release(1, 110, 100)},
     {"released", "drag 100,100>110,100", "single 110,100", "released"}},
    {"lifting one of three fingers keeps a pair",
     "1",
     {Press(1, 100, 100), Press(2, 100, 200), Press(3, 100, 400), Release(2, 100, 200), Move(3, 100, 500)},
     {"released", "scale 0.75 @100,300", "drag 100,250>100,300"}},
    {"fingers that meet scale nothing",
     "1",
     {Press(1, 100, 100), Press(2, 100, 200), Move(2, 100, 100)},
     {"drag 100,150>100,100"}},
    {"cancel emits nothing and forgets the fingers",
     "1",
     {Press(1, 100, 100), Press(2, 100, 200), Move(2, 100, 300), Cancel(), Move(1, 120, 100)},
     {"scale 0.5 @100,200", "drag 100,150>100,200"}},
};

TEST(CGestureDetectorTest, EventSequencesGiveTheirSignals)
{
    for (const GestureCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        MorvaTest::ScopedEnvironment scale({{"GDK_SCALE", c.scale}, {"QT_SCALE_FACTOR", ""}});
        CGestureDetector detector;
        CSignalLog log(detector);
        for (const Event& e : c.events)
            Feed(detector, e);
        EXPECT_EQ(log.m_lines, c.signals);
    }
}

TEST(CGestureDetectorTest, DoubleTapTestOnGivenEvents)
{
    MorvaTest::ScopedEnvironment scale({{"GDK_SCALE", ""}, {"QT_SCALE_FACTOR", ""}});
    const CGestureDetector detector;
    CPointerEventArgs first;
    first.m_iX = 100;
    CPointerEventArgs release = first;
    release.m_dwTime = 1000;
    CPointerEventArgs second = first;
    second.m_iX = 119;
    second.m_dwTime = 1300;
    EXPECT_TRUE(detector.IsDoubleTap(first, release, second));
    second.m_dwTime = 1301;
    EXPECT_FALSE(detector.IsDoubleTap(first, release, second));
    second.m_dwTime = 1000;
    second.m_iX = 120;
    EXPECT_FALSE(detector.IsDoubleTap(first, release, second));
}
}  // namespace
