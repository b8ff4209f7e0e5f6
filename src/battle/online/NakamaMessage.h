/*
 * Wraps a match state record as an IOnlineMessage, whether it came from the server or was built
 * here from a channel and a text.
 */
#pragma once

#include <algorithm>

#include "battle/online/IOnlineClient.h"
#include "platform/gameserver/GameRecords.h"

namespace Golf::MultiPlayer::Nakama {

class NakamaMessage final : public IOnlineMessage {
public:
    explicit NakamaMessage(Platform::GameServer::MatchState state) : state(std::move(state)) {}
    // Leaves match_id and the sender's presence at their defaults.
    NakamaMessage(int channel, std::string text) : state{.op_code = channel, .data = std::move(text)} {}

    std::string MatchId() const override { return state.match_id; }
    // Clamped, so that an op code beyond 32 bits cannot pass for a real channel.
    int ChannelId() const override {
        using Limits = std::numeric_limits<int>;
        // A plain cast would turn op code 4294967297 into channel 1; clamped, it becomes
        // 2147483647.
        return static_cast<int>(std::clamp<std::int64_t>(state.op_code, Limits::min(), Limits::max()));
    }
    std::string FromUserId() const override { return state.presence.user_id; }
    std::string Message() const override { return state.data; }

    const Platform::GameServer::MatchState& InternalMatchState() const { return state; }

private:
    Platform::GameServer::MatchState state;
};

}  // namespace Golf::MultiPlayer::Nakama
