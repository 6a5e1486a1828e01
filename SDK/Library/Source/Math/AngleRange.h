#pragma once

namespace Library
{
// Angles in degrees brought into the half-open ranges [-180, 180) and [0, 360); values already inside are
// returned unchanged, bit for bit.
float AngleRange180(float degrees);
float AngleRange360(float degrees);
}  // namespace Library
