// Feeds arbitrary lines to the remote control's command parser: it never throws, a command comes only from a line
// within the length limit, and every position it gives lies in the world's range.
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteCommand.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteReplies.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const Online::RemoteCommandParse parse = Online::ParseRemoteCommand(line);
    const auto* command = std::get_if<Online::RemoteCommand>(&parse);
    if (!command)
        return 0;
    if (line.size() > 4 * Online::kMaxRemoteCommandLength || command->text.size() > line.size())
        std::abort();
    const bool bPositioned =
        command->kind == Online::ERemoteCommand::SetPosition || command->kind == Online::ERemoteCommand::AddTraffic;
    const Library::LONGPOSITION& position = command->position;
    if (bPositioned &&
        (position.lX < -18000000 || position.lX > 18000000 || position.lY < -9000000 || position.lY > 9000000))
        std::abort();
    if (bPositioned && Online::PointList({&position, 1}).empty())
        std::abort();
    return 0;
}
