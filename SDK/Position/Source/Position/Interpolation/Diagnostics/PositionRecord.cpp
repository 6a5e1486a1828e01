/*
 * Registers the tunnel enum, the path vertex and the record of one fix for serialization, which
 * PositionRecordVector needs to store its elements; the nested GpsLocation has its registration
 * next to its own conversion code.
 */
#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecord.h"

#include "Root/Source/Base/RTTIRegistration.h"

BEGIN_REGISTER_ENUM(Position::Diagnostics::TVA)
ENUM_CONST(eNone)
ENUM_CONST(eTunnel)
END_REGISTER_ENUM()

BEGIN_REGISTER_POD(Position::Diagnostics::TrajectoryVertex)
REGISTER_MEMBER_ALIAS(pos, "pos", Root::MfSer)
REGISTER_MEMBER_ALIAS(attributes, "attributes", Root::MfSer)
END_REGISTER_POD()

BEGIN_REGISTER_POD(Position::Diagnostics::PositionRecord)
REGISTER_MEMBER_ALIAS(comment, "comment", Root::MfSer)
REGISTER_MEMBER_ALIAS(evaluationTimestamp, "eval_timestamp", Root::MfSer)
REGISTER_MEMBER_ALIAS(gps, "gps", Root::MfSer)
REGISTER_MEMBER_ALIAS(trajectory, "trajectory", Root::MfSer)
END_REGISTER_POD()
