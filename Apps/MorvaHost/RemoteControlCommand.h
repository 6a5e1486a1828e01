#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The host's remote control: the engine with its routing and position modules and the developer remote control,
// serving until the host is stopped (SIGINT or SIGTERM).
//
//   MorvaHost remote                  file server on 127.0.0.1:7777, commands on 127.0.0.1:18279
//   MorvaHost remote --port 8080      file server on 127.0.0.1:8080, commands on 127.0.0.1:8081
//
// It prints both addresses once they serve. The file server lists and serves only the resources and maps folders
// and the web client page; a command can move the simulated position (the fixes go to the position module's
// device source), ping and read the frame number and flags, and hears route notifications.
namespace MorvaHost
{
inline constexpr const char* kRemoteUsage = "remote [--port N]";

struct RemoteWords
{
    size_t used = 0;
    int port = 0;  // 0: the default ports
    std::string error;
};

RemoteWords ReadRemoteWords(const std::vector<std::string>& words);

// False, with the reason printed, when a server could not be started.
bool ServeRemoteControl(int port);
}  // namespace MorvaHost
