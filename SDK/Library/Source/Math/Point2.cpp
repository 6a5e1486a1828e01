#include "Library/Source/Math/Point2.h"

#include "Library/Source/Math/Point3.h"

namespace Library
{
Point2d Point2::d() const
{
    return Point2d(x, y);
}

Point3 Point2::xyz(float z) const
{
    return Point3(x, y, z);
}

Point3d Point2d::xyz(double z) const
{
    return Point3d(x, y, z);
}
}  // namespace Library
