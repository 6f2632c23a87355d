#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/audio/IdleChannelIndex.h"

using namespace engine;

namespace {

// Channels that play until a time or loop, started on the channel the index picks or laid over
// one that plays, stopped at random, with the clock running on and now and then going back.
struct Channel {
    bool playing = false;
    bool loop = false;
    double end = 0.0;
    double sureSlack = 0.0;  // how much earlier than the end the channel says it surely plays to
    bool noSureTime = false;
};

bool Busy(const Channel& c, double now) {
    return c.playing && (c.loop || now < c.end);
}

std::size_t ScanForIdle(const std::vector<Channel>& channels, double now) {
    std::size_t i = 0;
    while (i < channels.size() && Busy(channels[i], now)) {
        ++i;
    }
    return i;
}

TEST(IdleChannelIndexTest, AlwaysPicksTheLowestIdleChannelAScanWouldPick) {
    std::mt19937 rng(20270104u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Channel> channels;
    IdleChannelIndex index;
    double now = 0.0;
    auto busy = [&](std::size_t i) { return Busy(channels[i], now); };
    auto busyUntil = [&](std::size_t i) {
        const Channel& c = channels[i];
        if (c.loop) {
            return IdleChannelIndex::kForever;
        }
        return c.noSureTime ? now : c.end - c.sureSlack;
    };
    for (int step = 0; step < 20000; ++step) {
        const double roll = unit(rng);
        if (roll < 0.5) {  // a start on the channel the index picks
            std::size_t picked = index.FirstIdle(now, busy, busyUntil);
            ASSERT_EQ(picked, ScanForIdle(channels, now)) << "step " << step;
            if (picked == channels.size()) {
                channels.emplace_back();
                index.Add();
            }
            Channel& c = channels[picked];
            c = {true, unit(rng) < 0.05, now + unit(rng), unit(rng) < 0.3 ? 0.0 : 0.2 * unit(rng),
                 unit(rng) < 0.1};
        } else if (roll < 0.6 &&
                   !channels.empty()) {  // a sound laid over a channel that plays: it only lasts longer
            Channel& c = channels[static_cast<std::size_t>(unit(rng) * channels.size())];
            if (Busy(c, now)) {
                c.end = std::max(c.end, now + unit(rng));
            }
        } else if (roll < 0.68 && !channels.empty()) {  // a stop
            const auto i = static_cast<std::size_t>(unit(rng) * channels.size());
            channels[i].playing = false;
            index.MaybeIdle(i);
        } else if (roll < 0.6801) {  // everything stops
            for (Channel& c : channels) {
                c.playing = false;
            }
            index.AllMaybeIdle();
        } else if (roll < 0.6811) {  // a new clock starts from zero: ended channels can play again
            now = 0.0;
        } else {
            now += unit(rng) < 0.5 ? 0.0 : 1.0 / 60.0;
        }
    }
    EXPECT_GT(channels.size(), 10u);
}

}  // namespace
