#pragma once

// A remote control that records what the debug interface asks of it, kept out of the tests' .mm files: made the
// running engine's remote control of the debug interface (with the public interface's command language behind it)
// while it lives, and taken back from the debug interface at its end.

#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
class RemoteControlRecorder
{
public:
    // An engine must run.
    RemoteControlRecorder();
    ~RemoteControlRecorder();
    RemoteControlRecorder(const RemoteControlRecorder&) = delete;
    RemoteControlRecorder& operator=(const RemoteControlRecorder&) = delete;

    // Each start (true) and stop (false) of its servers, in order.
    std::vector<bool> Runs() const;
    // What its command function, set last, answers to the text on the engine thread; false without one.
    bool Command(const std::string& text) const;

private:
    class CRecording;
    std::unique_ptr<CRecording> m_recording;
};
}  // namespace InterfaceTest
