/*
 * Makes each fix from its number alone, k steps along a straight line from a fixed start, so calls
 * can come in any order.
 */
#include "Support/MapView/AlbertPremierFixes.h"

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"

namespace MorvaTest
{
namespace
{
const Library::DOUBLEPOSITION kFirstFix(742137.0, 4373448.0);
// In 1e-5 degree: 7.165 north is about 7.97 m and 0.78 west about 0.63 m at this latitude,
// together 8 m, which is one second at the fix's 8 m/s.
const Library::DOUBLEPOSITION kStep(-0.78, 7.165);
}  // namespace

Position::CLocation AlbertPremierFix(int k)
{
    return Position::CLocation(Library::DOUBLEPOSITION(kFirstFix.lX + k * kStep.lX, kFirstFix.lY + k * kStep.lY),
                               units::length::meter_t(0.0), units::length::meter_t(5.0), Library::Heading(355.0f),
                               Library::SpeedT<double>(8.0), Library::Timestamp::Runtime_t::Now(),
                               Library::Timestamp::MorvaUtc_t::Now());
}
}  // namespace MorvaTest
