/*
 * Turns an operation's status into text, with the message added when there is one, so that callers
 * can test for an empty string.
 */
#include "MorvaApiDemo/Cpp/OperationFailure.h"

namespace MorvaApiDemo
{
std::string OperationFailure(const char* what, const Morva::Operations::OperationStatus& status)
{
    if (status.kind == Morva::Operations::OperationStatus::Success)
        return {};
    return std::string(what) + " failed: status " + std::to_string(status.kind) +
           (status.message.empty() ? "" : ": " + status.message);
}
}  // namespace MorvaApiDemo
