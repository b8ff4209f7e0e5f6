// NakamaClient: searching, and getting into and out of a match.
#include <algorithm>

#include "battle/online/NakamaClient.h"
#include "battle/online/NakamaUtils.h"

namespace Golf::MultiPlayer {

namespace GameServer = Platform::GameServer;
using Platform::Done;
using Platform::Result;

namespace {

using GameServer::NOT_CONNECTED;

// Logs a failure and then runs onDone all the same, so a refused request can't hold up what waits
// for it. The lambda keeps only the action pointer, so pass a string literal.
Platform::Callback<Done> Finishing(const char* action, std::function<void()> onDone) {
    return [action, onDone = std::move(onDone)](const Result<Done>& result) {
        if (!result) NakamaClient::LogError("Can't {}: {}", action, result.failure().message);
        if (onDone) onDone();
    };
}

}  // namespace

void NakamaClient::SearchForMatch(std::shared_ptr<PlayerInfo> profile, std::optional<MatchFilter> filter) {
    if (!filter) Log("Search For Match... default filter");
    if (!profile) Log("Search For Match... no player info!");

    // The server would keep an earlier ticket beside the new one, and the player in an earlier match.
    CancelSearchMatch();
    // Does nothing if the call above has already begun the leaving. It is needed for a match
    // joined by id, which may have no ticket for CancelSearchMatch to find.
    LeaveMatch();
    // Doesn't wait for the server: raising matchAttempt here keeps the answer to the leaving from
    // resetting the search that starts below.
    ResetMatch();

    if (profile) selfInfo = profile;
    matchFilter = filter.value_or(MatchFilter());
    const auto search = Nakama::NakamaUtils::ToSearch(*matchFilter, profile.get());
    Log("Search For Match... search = {}", search.query);
    matchStatus = MatchStatus::Searching;
    if (!nakamaSocket) return LogError("Can't search for a match: {}", NOT_CONNECTED);

    nakamaSocket->AddMatchmaker(search, [this, attempt = matchAttempt](const Result<std::string>& ticket) {
        if (!ticket) return LogError("Can't search for a match: {}", ticket.failure().message);
        if (attempt != matchAttempt) return WithdrawTicket(*ticket);
        nakamaMatchTicket = *ticket;
    });
}

// Takes one of three ways: a search still without a ticket is just forgotten, a match is left, and
// a ticket without a match is withdrawn, which also covers a join under way.
void NakamaClient::CancelSearchMatch() {
    if (matchStatus == MatchStatus::Leaving) return;
    if (nakamaMatchTicket.empty()) {
        // The ticket is withdrawn when it comes.
        if (matchStatus == MatchStatus::Searching) ResetMatch();
    } else if (match) {
        LeaveMatch();
    } else {
        WithdrawTicket(std::exchange(nakamaMatchTicket, {}), BeginLeaving());
    }
}

void NakamaClient::OnSocketMatched(const GameServer::Matched& matched) {
    Log("On Match Found: Result = {}", ToJson(matched.users).Dump());
    // The server may send a match before it hears of the cancelling. The status alone would not
    // catch that, since a new search may already have set Searching again.
    if (matchStatus != MatchStatus::Searching || withdrawnTickets.contains(matched.ticket)) return;

    const Nakama::NakamaBot* bot = bots.pending();
    // The pending bot counts only if the server put it in this match. Otherwise somebody else was
    // found and the bot is closed.
    const bool isWithBot =
        bot && std::ranges::any_of(matched.users, [&](const auto& user) { return user.presence.user_id == bot->Id(); });
    if (!isWithBot) bots.ClosePending();

    Log("Match Join: matched.Ticket = {}", matched.ticket);
    nakamaMatchTicket = matched.ticket;
    nakamaSocket->JoinMatch(matched, BeginJoin({.isWithPendingBot = isWithBot}));
}

void NakamaClient::JoinMatch(const std::string& matchId) {
    if (matchId.empty()) {
        LogError("Wrong match id!");
        return Queue(&OnMatchJoinError, std::string("Wrong match id!"));
    }
    Log("Match Join: matchId = {}", matchId);
    if (!nakamaSocket) return FailJoin(NOT_CONNECTED);
    nakamaSocket->JoinMatch(matchId, BeginJoin({.matchId = matchId}));
}

Platform::Callback<GameServer::Match> NakamaClient::BeginJoin(Join join) {
    matchStatus = MatchStatus::Joining;
    joining = std::move(join);
    // Raising matchAttempt makes the answers to earlier requests stale, so only the newest join
    // can change the state. A stale success still means that the server let the player in, so that
    // match is left.
    return [this, attempt = ++matchAttempt](const MatchResult& answer) {
        if (attempt == matchAttempt) return OnSocketMatchJoined(answer);
        // Say JoinMatch("A") takes attempt 5 and a second one takes 6: when the answer to 5 comes,
        // joining waits for the same "A", and leaving it would undo the second join.
        const bool isWantedAgain = answer && joining && joining->matchId == answer->match_id;
        if (answer && !isWantedAgain) LeaveMatchById(answer->match_id);
    };
}

void NakamaClient::OnSocketMatchJoined(const MatchResult& answer) {
    if (!answer) return FailJoin(answer.failure().message);
    if (answer->match_id.empty()) {
        LogError("Match == null!");
        return FailJoin("Wrong match id");
    }
    joining->answer = *answer;
    CompleteJoin();
}

// The player and the bot join over two connections, in either order. Neither is reported until both are in, so that
// the first message of each reaches the other, and the opponent is known to be a bot from the start.
void NakamaClient::CompleteJoin() {
    if (!joining || !joining->answer) return;
    if (const Nakama::NakamaBot* bot = bots.pending(); bot && joining->isWithPendingBot) {
        // The answer stays in joining, so a later call can finish the join once the bot is in.
        if (bot->Status() != MatchStatus::InMatch) return;
        InvokeInMainThread(
            [joined = Handle<Nakama::NakamaBot>(bots.RecordPending()), onConnected = onPendingBotConnected] {
                if (joined && onConnected) onConnected(*joined);
            });
    }

    // Emptied before anything is reported, so that a later AbandonJoin doesn't leave the match
    // that has just been entered.
    const Join join = *std::exchange(joining, std::nullopt);
    matchStatus = MatchStatus::InMatch;
    match = std::make_shared<Nakama::NakamaMatch>(*join.answer);

    std::vector<std::string> ids;
    for (const OnlinePlayer& player : match->Players()) ids.push_back(player->Id());
    Log("On Match Joined: Match ID = {}", match->Id());
    Log("On Match Joined: Players [ {} ]", fmt::join(ids, ", "));
    Queue(&OnMatchJoined, Match());
    // These run last, when match is set and OnMatchJoined is already queued. The local copy keeps
    // the list intact even if a handler starts another join.
    for (const auto& handleEvent : join.earlyEvents) handleEvent();
}

void NakamaClient::FailJoin(const std::string& message) {
    ResetMatch();
    Queue(&OnMatchJoinError, message);
}

void NakamaClient::CreateMatch() {
    if (!nakamaSocket) return LogError("Can't create a match: {}", NOT_CONNECTED);
    nakamaSocket->CreateMatch([this](const MatchResult& created) {
        if (!created) return LogError("Can't create a match: {}", created.failure().message);
        Queue(&OnMatchCreated, OnlineMatch(std::make_shared<Nakama::NakamaMatch>(*created)));
    });
}

void NakamaClient::LeaveMatch() {
    if (match && matchStatus != MatchStatus::Leaving) LeaveMatchById(match->Id(), BeginLeaving());
}

// Answers what ends the leaving, whatever the server says: it refuses only when the ticket or the match is gone.
std::function<void()> NakamaClient::BeginLeaving() {
    matchStatus = MatchStatus::Leaving;
    AbandonJoin();
    bots.ClosePending();
    return [this, attempt = ++matchAttempt] {
        // A newer attempt has its own state by now: if leaving took 7 and a new search raised the
        // count to 8, the late answer changes nothing.
        if (attempt == matchAttempt) ResetMatch();
    };
}

void NakamaClient::AbandonJoin() {
    const std::optional<Join> join = std::exchange(joining, std::nullopt);
    // An answered join that still waits for the bot has entered the match on the server. One
    // without an answer is left by BeginJoin's callback when the answer comes.
    if (join && join->answer) LeaveMatchById(join->answer->match_id);
}

void NakamaClient::WithdrawTicket(const std::string& ticketId, std::function<void()> onDone) {
    withdrawnTickets.insert(ticketId);
    const auto finish = Finishing("cancel the search", std::move(onDone));
    // Without a socket the end is reported at once; otherwise the status would stay at Leaving.
    nakamaSocket ? nakamaSocket->RemoveMatchmaker(ticketId, finish) : finish(Done());
}

void NakamaClient::LeaveMatchById(const std::string& matchId, std::function<void()> onDone) {
    const auto finish = Finishing("leave the match", std::move(onDone));
    nakamaSocket ? nakamaSocket->LeaveMatch(matchId, finish) : finish(Done());
}

// Forgets the match without telling the server, so call LeaveMatch first when one is joined.
// Raising matchAttempt turns answers still on their way into stale ones.
void NakamaClient::ResetMatch() {
    matchStatus = MatchStatus::NoMatch;
    ++matchAttempt;
    AbandonJoin();
    nakamaMatchTicket.clear();
    match.reset();
    matchFilter.reset();
    ResetBots();
}

}  // namespace Golf::MultiPlayer
