// The input is a list of envelopes that two players send in turn on their sockets, with the matchmaker running between
// them. A mark such as "$ticket" stands for the last value of that name that the server has sent.
#include "fuzz/support/Sandbox.h"
#include "server/game/RealtimeService.h"

namespace {

using namespace Server;
using Marks = std::map<std::string, std::string>;

std::chrono::milliseconds Now() {
    return std::chrono::seconds(1'800'000'000);
}

struct Keys {
    static constexpr int INPUTS = 1'000'000;
    Testing::TempFolder folder;
    Database database{folder / "keys.sqlite", false};
    const GameTokens tokens{SigningKeys(database), Now};
    const std::string ann = tokens.access.Issue({{"uid", "ann"}, {"usn", "Ann"}});
    const std::string bob = tokens.access.Issue({{"uid", "bob"}, {"usn", "Bob"}});
};

class Player final : public Socket {
public:
    Player(RealtimeService& service, const std::string& token, Marks& marks)
        : marks(marks), session(service.Accept({"GET", "/ws", Form("token=" + token)}, *this)) {}

    void Say(std::string text) {
        for (const auto& [mark, value] : marks) Fuzz::Fill(text, mark, value);
        if (session) session->OnMessage(text);
        if (isClosed) session.reset();
    }

    void Send(std::string text) override {
        for (const Json& message : Json::parse(text)) {
            for (const std::string name : {"ticket", "token", "match_id"}) {
                if (message.contains(name)) marks["$" + name] = message[name];
            }
        }
    }
    void Ping() override {}
    void Close() override { isClosed = true; }

private:
    Marks& marks;
    bool isClosed = false;
    std::unique_ptr<SocketListener> session;
};

}  // namespace

void Fuzz::Try(std::string_view input) {
    const Keys& keys = Shared<Keys>();
    RealtimeService service(keys.tokens, IdSource(1), Now, ServerLimits{}.matchesPerSocket);
    Marks marks;
    Player players[] = {{service, keys.ann, marks}, {service, keys.bob, marks}};

    const auto envelopes = ParseJson(input);
    if (!envelopes || !envelopes->is_array()) return players[0].Say(std::string(input));
    for (std::size_t turn = 0; turn < envelopes->size(); ++turn) {
        players[turn % 2].Say(ToText((*envelopes)[turn]));
        service.RunMatchmaker();
    }
}
