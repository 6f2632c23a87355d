#pragma once
// Finds the first idle channel of a list that only grows, without asking every channel. A channel
// found busy tells until when it surely stays busy (unless something stops it), and is not asked
// again before that time or before it is marked as maybe idle. Channels are asked in index order,
// so the answer is always the one a scan from the front would give: the lowest index that is idle
// now. Each channel is asked once after each start or stop, plus once each time its sure time
// comes, so a search costs amortised log time however many channels play.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine {

class IdleChannelIndex {
  public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    std::size_t size() const { return listed_.size(); }

    // Opens channel size(); it counts as maybe idle.
    void Add();
    // The channel may have gone idle before its sure time (it was stopped or restarted).
    void MaybeIdle(std::size_t channel);
    void AllMaybeIdle();

    // The lowest channel for which busy(channel) is false at `now`, or size() when every channel
    // is busy. For a busy channel, busyUntil(channel) is a time before which it surely stays busy
    // unless stopped: kForever while it loops, anything up to `now` when there is no such time.
    template <class Busy, class BusyUntil>
    std::size_t FirstIdle(double now, Busy&& busy, BusyUntil&& busyUntil) {
        while (!due_.empty() && due_.front().until <= now) {
            const Due due = due_.front();
            std::pop_heap(due_.begin(), due_.end(), LaterFirst);
            due_.pop_back();
            if (!listed_[due.channel] && stamps_[due.channel] == due.stamp) {
                List(due.channel);
            }
        }
        while (!maybeIdle_.empty()) {
            const std::uint32_t channel = maybeIdle_.front();
            if (!busy(static_cast<std::size_t>(channel))) {
                return channel;
            }
            std::pop_heap(maybeIdle_.begin(), maybeIdle_.end(), std::greater<>{});
            maybeIdle_.pop_back();
            listed_[channel] = 0;
            Schedule(channel, busyUntil(static_cast<std::size_t>(channel)));
        }
        return size();
    }

  private:
    struct Due {
        double until;
        std::uint32_t channel;
        std::uint32_t stamp;
    };
    static bool LaterFirst(const Due& a, const Due& b) { return a.until > b.until; }

    std::size_t DueLimit() const { return 2 * listed_.size() + 64; }
    void List(std::uint32_t channel);
    void Schedule(std::uint32_t channel, double until);

    std::vector<std::uint32_t> maybeIdle_;  // min-heap of channels to ask first
    std::vector<Due> due_;                  // min-heap by time of the busy channels' sure times
    std::vector<std::uint8_t> listed_;      // 1: in maybeIdle_
    std::vector<std::uint32_t> stamps_;     // a due entry counts only while its stamp is the channel's
};

}  // namespace engine
