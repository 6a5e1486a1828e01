#pragma once

#include <array>
#include <cstddef>

namespace OpenLR
{
// How well a candidate fits, best first: tables are indexed by it.
enum class CRatingCategory
{
    Excellent = 0,
    Good = 1,
    Average = 2,
    Poor = 3,
};

// The decoder's tuning values, fixed at construction.
struct COpenLRDecoderProperties
{
    double m_dBearingDistance = 20.0;       // metres of line over which a bearing is measured
    double m_dMaxCandidateDistance = 30.0;  // metres: a line farther from the point is no candidate
    double m_dDistanceFactor = 14.0;        // weight of the distance rating
    double m_dAttributeFactor = 2.6;        // weight of the FRC, FOW and bearing ratings together
    int m_nFRCVariance = 2;                 // classes a line may lie below the point's lowest FRC to the next
    int m_nMinAcceptedRating = 600;
    int m_nMaxPairRetries = 3;              // candidate pairs tried per point pair: this plus one
    double m_dSameLineEndPenalty = 0.1;     // share taken off an end candidate on the start candidate's line
    double m_dSameLineStartBonus = 0.1;     // share added to a start candidate where the previous route ended
    double m_dDistanceTolerance = 118.0;    // metres around a point's distance to the next
    int m_nMaxBearingDifference = 90;       // degrees

    int GetFRCRating(CRatingCategory category) const { return kFrcRating[Index(category)]; }
    // The largest class difference of the category; Poor has none.
    int GetFRCIntervals(CRatingCategory category) const { return kFrcIntervals[Index(category)]; }
    int GetFOWRating(CRatingCategory category) const { return kFowRating[Index(category)]; }
    int GetBearingRating(CRatingCategory category) const { return kBearingRating[Index(category)]; }
    // The largest bearing difference of the category in degrees; Poor has none.
    int GetBearingIntervals(CRatingCategory category) const { return kBearingIntervals[Index(category)]; }

private:
    static constexpr std::size_t Index(CRatingCategory category) { return static_cast<std::size_t>(category); }
    static constexpr std::array<int, 4> kFrcRating{50, 37, 25, 0};
    static constexpr std::array<int, 4> kFrcIntervals{0, 1, 2, 0};
    static constexpr std::array<int, 4> kFowRating{50, 25, 25, 12};
    static constexpr std::array<int, 4> kBearingRating{200, 100, 50, 0};
    static constexpr std::array<int, 4> kBearingIntervals{6, 12, 18, 0};
};
}  // namespace OpenLR
