#pragma once

#import <Foundation/NSString.h>

#import "ObjC/Task/MVTask.h"

#include <string>

namespace MorvaApiDemo
{
// The text's UTF-8, empty for nil.
std::string Utf8Text(NSString* text);

// "WHAT failed: MVTaskStatusError: INFO" for a task that ended otherwise than in success, else nothing.
std::string TaskFailure(const char* what, MVTask* task);
}  // namespace MorvaApiDemo
