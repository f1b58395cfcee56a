#pragma once

#include "Page.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace report {

// Pages passed from the thread that lays them out to the one that writes them. At most
// `capacity` wait at a time: the layout runs a few pages ahead of the writing, never a
// whole report ahead, so memory stays flat in the page count.
class PageHandoff {
public:
    explicit PageHandoff(std::size_t capacity) : m_capacity(capacity) {}

    // Waits while the handoff is full. False when the taker has stopped: the page is dropped.
    bool put(Page page)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || m_pages.size() < m_capacity; });
        if (m_stopped)
            return false;
        m_pages.push_back(std::move(page));
        m_changed.notify_all();
        return true;
    }

    // The next page, waiting for it; none once the giver has closed and every page was
    // taken, or once the taker has stopped.
    std::optional<Page> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || m_closed || !m_pages.empty(); });
        if (m_stopped || m_pages.empty())
            return std::nullopt;
        Page page = std::move(m_pages.front());
        m_pages.pop_front();
        m_changed.notify_all();
        return page;
    }

    // The giver has no more pages.
    void close() { finishWith(m_closed); }
    // The taker will take no more: pages waiting are dropped and put() refuses new ones.
    void stop() { finishWith(m_stopped); }

private:
    void finishWith(bool& flag)
    {
        std::lock_guard lock(m_mutex);
        flag = true;
        m_changed.notify_all();
    }

    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Page> m_pages;
    bool m_closed = false;
    bool m_stopped = false;
};

}  // namespace report
