#import "MorvaApiDemo/ObjC/TaskFailure.h"

namespace MorvaApiDemo
{
std::string Utf8Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

std::string TaskFailure(const char* what, MVTask* task)
{
    if ([task status] == MVTaskStatusSuccess)
        return {};
    const std::string info = Utf8Text([task statusInfo]);
    return std::string(what) + " failed: " + Utf8Text([MVTask taskStatusToString:[task status]]) +
           (info.empty() ? "" : ": " + info);
}
}  // namespace MorvaApiDemo
