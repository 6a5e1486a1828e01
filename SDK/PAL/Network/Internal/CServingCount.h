#pragma once

#include <condition_variable>
#include <mutex>

namespace PalInternal
{
// The requests a local server is answering. Its stop closes the count and waits for them, since the server
// sends nothing more once it stops; a request that comes after the close is not served.
//
//   if (!serving.Admit()) return Refuse();
//   Answer();
//   serving.Release();
class CServingCount
{
public:
    // False once closed: the request is not to be served.
    bool Admit();
    void Release();
    // Admits no more requests and returns once every admitted one was released.
    void CloseAndWait();

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    int m_nServing = 0;
    bool m_bClosed = false;
};
}  // namespace PalInternal
