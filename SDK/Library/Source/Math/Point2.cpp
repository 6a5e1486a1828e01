/*
 * Defines the conversions here because the header only forward-declares the three-component types,
 * and registers both coordinates of Point2 and Point2i; the widening to double is exact.
 */
#include "Library/Source/Math/Point2.h"

#include "Library/Source/Math/Point3.h"

#include "Root/Source/Base/RTTIRegistration.h"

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

BEGIN_REGISTER_POD(Library::Point2)
REGISTER_MEMBER(x, Root::MfSer)
REGISTER_MEMBER(y, Root::MfSer)
END_REGISTER_POD()

BEGIN_REGISTER_POD(Library::Point2i)
REGISTER_MEMBER(x, Root::MfSer)
REGISTER_MEMBER(y, Root::MfSer)
END_REGISTER_POD()
