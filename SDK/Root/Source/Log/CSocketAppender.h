#pragma once

#include "Root/Source/Log/CLogAppender.h"

#include <memory>
#include <optional>

class CLowHttpConnection;

namespace Root
{
// The developer remote control's script channel: a Trace line that begins with "js:" goes, without that
// prefix, to a WebSocket client of the remote control. Configure it with a format that begins with the message
// ("%msg"). A line written inside a reply scope goes to the scope's client, the one whose command is being
// answered (nowhere once that client is gone); any other line to the client that connected last, while one is
// connected.
//
//   {
//       Root::CSocketAppender::ReplyScope scope(asking);   // around the command of that client
//       MORVA_LOG(Trace) << "js:handlers.success();\n";     // to that client alone
//   }
class CSocketAppender : public CLogAppender
{
public:
    using Client = std::weak_ptr<CLowHttpConnection>;
    // A client, or none: the lines go to the client that connected last.
    using ReplyTo = std::optional<Client>;

    // The lines this thread writes while the scope lives go to the client; scopes nest, each restoring the one
    // around it.
    class ReplyScope
    {
    public:
        explicit ReplyScope(ReplyTo client);
        ~ReplyScope();
        ReplyScope(const ReplyScope&) = delete;
        ReplyScope& operator=(const ReplyScope&) = delete;

    private:
        ReplyTo m_previous;
    };

    using CLogAppender::CLogAppender;

    // The connection every socket appender sends unaddressed lines to; empty while no client is connected.
    static void SetSocketConnection(std::shared_ptr<CLowHttpConnection> connection);
    // The client of this thread's innermost reply scope; none outside every scope. Taken along by an answer that
    // comes later on another thread.
    static ReplyTo CurrentReplyTo();

protected:
    void WriteMessage(const CString& line, ELogLevel level) override;
};
}  // namespace Root
