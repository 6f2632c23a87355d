#include "engine/audio/IdleChannelIndex.h"

namespace engine {

void IdleChannelIndex::Add() {
    listed_.push_back(0);
    stamps_.push_back(0);
    // Room for every channel listed and for the most due entries Schedule keeps, so that searches
    // never allocate: only opening a channel does.
    if (maybeIdle_.capacity() < listed_.size()) {
        maybeIdle_.reserve(2 * listed_.size());
    }
    if (due_.capacity() < DueLimit() + 1) {
        due_.reserve(2 * (DueLimit() + 1));
    }
    List(static_cast<std::uint32_t>(listed_.size() - 1));
}

void IdleChannelIndex::MaybeIdle(std::size_t channel) {
    if (channel < listed_.size() && !listed_[channel]) {
        List(static_cast<std::uint32_t>(channel));
    }
}

void IdleChannelIndex::AllMaybeIdle() {
    for (std::size_t channel = 0; channel < listed_.size(); ++channel) {
        MaybeIdle(channel);
    }
}

void IdleChannelIndex::List(std::uint32_t channel) {
    listed_[channel] = 1;
    maybeIdle_.push_back(channel);
    std::push_heap(maybeIdle_.begin(), maybeIdle_.end(), std::greater<>{});
}

void IdleChannelIndex::Schedule(std::uint32_t channel, double until) {
    const std::uint32_t stamp = ++stamps_[channel];
    if (!(until < kForever)) {
        return;  // busy until stopped: only MaybeIdle lists it again
    }
    due_.push_back({until, channel, stamp});
    std::push_heap(due_.begin(), due_.end(), LaterFirst);
    // Entries of channels stopped before their time stay behind until that time; drop them when
    // they pile up (a channel stopped and restarted over and over).
    if (due_.size() > DueLimit()) {
        std::erase_if(due_, [this](const Due& due) {
            return listed_[due.channel] || stamps_[due.channel] != due.stamp;
        });
        std::make_heap(due_.begin(), due_.end(), LaterFirst);
    }
}

}  // namespace engine
