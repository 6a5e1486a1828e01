/*
 * Feeds one fix by hand before the custom source is started and once more while it runs, and
 * checks the bundles and statuses a recorder receives. The source emits during the call itself, so
 * the test needs no waiting.
 */
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"

#include "PAL/System/Sigslot.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Position::CLocationStatus;

struct Recorder : sigslot::has_slots<>
{
    void OnLocation(const Position::CLocationBundle& bundle) { bundles.push_back(bundle); }
    void OnStatus(const CLocationStatus& status) { statuses.push_back(status); }

    std::vector<Position::CLocationBundle> bundles;
    std::vector<CLocationStatus> statuses;
};

TEST(CPositionDataSourceCustomTest, FixesGoOutAtOnceNamingTheCustomSource)
{
    Position::CPositionDataSourceCustom source;
    Recorder recorder;
    source.m_locationUpdated.connect(&recorder, &Recorder::OnLocation);
    source.m_statusChanged.connect(&recorder, &Recorder::OnStatus);
    const Position::CLocation fix(Library::DOUBLEPOSITION(742300.0, 4373500.0));

    // Starting is no condition for delivery: this fix goes out too, marked Stopped.
    source.UpdateLocation(fix);
    source.StartUpdating();
    source.UpdateLocation(fix);
    source.StopUpdating();

    using Status = CLocationStatus::ELocationStatus;
    const CLocationStatus started(Status::Started, CLocationStatus::ELocationSource::Custom,
                                  CLocationStatus::ELocationType::Regular);
    const CLocationStatus stopped(Status::Stopped, CLocationStatus::ELocationSource::Custom,
                                  CLocationStatus::ELocationType::Regular);
    EXPECT_EQ(recorder.statuses, (std::vector<CLocationStatus>{started, stopped}));
    ASSERT_EQ(recorder.bundles.size(), 2u);
    EXPECT_EQ(recorder.bundles[0].m_raw, fix);
    EXPECT_FALSE(recorder.bundles[0].m_snapped.IsValid());
    EXPECT_EQ(recorder.bundles[0].m_status, stopped) << "delivered before the start too";
    // Still Started although StopUpdating has run since, because a bundle carries the status from
    // the moment it was emitted.
    EXPECT_EQ(recorder.bundles[1].m_status, started);
    EXPECT_FALSE(source.GetBackgroundUpdatesEnabled());
    // The custom source ignores the request, and the flag stays false.
    source.SetBackgroundUpdatesEnabled(true);
    EXPECT_FALSE(source.GetBackgroundUpdatesEnabled());
}
}  // namespace
