#pragma once

#include "Core/Operations/OperationsManager.h"

#include <string>

namespace MorvaApiDemo
{
// "WHAT failed: status 5: MESSAGE" for an operation that ended otherwise than in success, else nothing.
std::string OperationFailure(const char* what, const Morva::Operations::OperationStatus& status);
}  // namespace MorvaApiDemo
