#pragma once

#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Servers/LoopbackSocket.h"

#include <sys/types.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

namespace AppsTest
{
// The host's "remote" command as a developer starts it, on two unused loopback ports (the page's, then the commands')
// and the given data folder: the output up to the printed address is read when it starts, the rest when it is
// stopped by SIGTERM.
class RemoteHost
{
public:
    explicit RemoteHost(const MorvaTest::TempFolder& data) : m_port(MorvaTest::UnusedLoopbackPorts(2))
    {
        // The shell prints the host's process id first, then becomes the host.
        const std::string command = "sh -c 'echo $$; exec \"" + MorvaTest::HostProgram().string() +
                                    "\" remote --port " + std::to_string(m_port) + " \"" +
                                    MorvaTest::HostResources().string() + "\" \"" + data.Path() + "\"' 2>&1";
        m_output = popen(command.c_str(), "r");
        if (!m_output)
            return;
        const std::string pid = ReadUntil("\n");
        m_host = pid.empty() ? -1 : std::stoi(pid);
        m_started = ReadUntil("remote control:");
    }

    ~RemoteHost()
    {
        if (m_output)
            Stop();
    }

    RemoteHost(const RemoteHost&) = delete;
    RemoteHost& operator=(const RemoteHost&) = delete;

    uint16_t Port() const { return m_port; }
    std::string PageAddress(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    const std::string& Started() const { return m_started; }

    // Sends SIGTERM and gives the output from the address line to the end, and the exit status.
    HostRun Stop()
    {
        HostRun run;
        if (!m_output)
            return run;
        if (m_host > 0)
            kill(m_host, SIGTERM);
        run.output = ReadUntil("");
        run.status = pclose(m_output);
        m_output = nullptr;
        return run;
    }

private:
    // Reads a line at a time until a line holds the text (to the end for an empty one); the lines read.
    std::string ReadUntil(const std::string& text)
    {
        std::string lines;
        char line[4096];
        while (std::fgets(line, sizeof(line), m_output))
        {
            lines += line;
            if (!text.empty() && std::string(line).find(text) != std::string::npos)
                break;
        }
        return lines;
    }

    uint16_t m_port;
    FILE* m_output = nullptr;
    pid_t m_host = -1;
    std::string m_started;
};
}  // namespace AppsTest
