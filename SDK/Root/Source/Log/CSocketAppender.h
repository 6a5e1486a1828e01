#pragma once

#include "Root/Source/Log/CLogAppender.h"

#include <memory>

class CLowHttpConnection;

namespace Root
{
// The developer remote control's script channel: a Trace line that begins with "js:" goes, without that
// prefix, to the remote control's WebSocket client while one is connected. Configure it with a format that
// begins with the message ("%msg").
class CSocketAppender : public CLogAppender
{
public:
    using CLogAppender::CLogAppender;

    // The connection every socket appender sends to; empty while no client is connected.
    static void SetSocketConnection(std::shared_ptr<CLowHttpConnection> connection);

protected:
    void WriteMessage(const CString& line, ELogLevel level) override;
};
}  // namespace Root
