#pragma once

#include "Core/Navigation/WarningsSettings.h"

namespace Navigation
{
class CWarningSettings;
}  // namespace Navigation

namespace Morva::Navigation
{
// The public settings over the engine's one settings object, which outlives them and which they reset to its
// defaults when made: from then on only the application's calls change the warnings. Holds nothing of its own.
//
//   WarningsSettingsImpl settings(Root::CSingleton<::Navigation::CWarningSettings>::ref());
class WarningsSettingsImpl final : public WarningsSettings
{
public:
    explicit WarningsSettingsImpl(::Navigation::CWarningSettings& engine);

    void ResetToDefault() override;
    void SetSearchPoiOnRouteCategories(const std::vector<Places::EPoiCategory>& categories) override;
    std::vector<Places::EPoiCategory> GetSearchPoiOnRouteCategories() const override;
    void SetSearchPoiOnRouteMaxDistance(int metres) override;
    int GetSearchPoiOnRouteMaxDistance() const override;
    void SetSearchPoiOnRouteMaxCount(int count) override;
    int GetSearchPoiOnRouteMaxCount() const override;
    void SetSearchPoisCategories(const std::vector<Places::EPoiCategory>& categories) override;
    std::vector<Places::EPoiCategory> GetSearchPoisCategories() const override;
    void SetSearchPoisMaxDistance(int metres) override;
    int GetSearchPoisMaxDistance() const override;
    void SetNextDirectionDistance(int metres) override;
    int GetNextDirectionDistance() const override;
    void SetSpeedLimitDiffInCity(int kmh) override;
    int GetSpeedLimitDiffInCity() const override;
    void SetSpeedLimitDiff(int kmh) override;
    int GetSpeedLimitDiff() const override;
    void SetNextSpeedLimitDistance(int metres) override;
    int GetNextSpeedLimitDistance() const override;
    void SetNextSpeedLimitDistanceInCity(int metres) override;
    int GetNextSpeedLimitDistanceInCity() const override;
    void SetRadarSearchDistance(int metres) override;
    int GetRadarSearchDistance() const override;
    void SetRadarSearchDistanceInCity(int metres) override;
    int GetRadarSearchDistanceInCity() const override;
    void SetRailwaycrossingSearchDistance(int metres) override;
    int GetRailwaycrossingSearchDistance() const override;

private:
    ::Navigation::CWarningSettings& m_engine;
};
}  // namespace Morva::Navigation
