// The input is all that a client sends on one connection to the local server: requests, or a WebSocket's opening and
// frames. The marks that Try fills in stand for what only a signed-in client has.
#include "fuzz/support/Sandbox.h"
#include "server/LocalServer.h"
#include "server/common/Json.h"
#include "support/RawConnection.h"

namespace {

using Fuzz::Fill;
using Server::Json;

constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
constexpr std::string_view KEYS = "Authorization: Basic a2V5Og==\r\nX-Goog-Api-Key: key\r\n";

class Visit {
public:
    static constexpr int INPUTS = 10'000;

    std::string Exchange(std::string request) const {
        if (const auto head = request.find(END_OF_HEAD); head != request.npos) {
            Fill(request, "$LENGTH", std::to_string(request.size() - head - END_OF_HEAD.size()));
        }
        const Testing::RawConnection connection(server.url());
        connection.Write(request);
        shutdown(connection.handle(), SHUT_WR);
        std::string answer;
        for (std::string more; !(more = connection.Read()).empty();) answer += more;
        return answer;
    }

private:
    Json SignUp(std::string_view path, std::string_view body) const {
        const std::string answer =
            Exchange(fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: $LENGTH\r\n\r\n{}", path, KEYS, body));
        return Json::parse(answer.substr(answer.find(END_OF_HEAD)));
    }

    Testing::TempFolder folder;
    const Server::LocalServer server{{.dataDir = folder.path(),
                                      .gameServerKey = "key",
                                      .clock = [] { return std::chrono::milliseconds(1'800'000'000'000); },
                                      .idSeed = 1,
                                      .isDisposable = true}};

public:
    const Json cloud = SignUp("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=key", "{}");
    const Json game = SignUp("/v2/account/authenticate/custom", R"({"id":"player-ann"})");
    const Json installation = SignUp("/firebaseinstallations.googleapis.com/v1/projects/golf/installations",
                                     R"({"fid":"cccccccccccccccccccccc"})");
};

}  // namespace

void Fuzz::Try(std::string_view input) {
    const Visit& visit = Shared<Visit>();
    std::string request(input);
    const auto fill = [&](std::string_view mark, const Json& text) { Fill(request, mark, text.get<std::string>()); };
    fill("$USER", visit.cloud.at("localId"));
    fill("$ID", visit.cloud.at("idToken"));
    fill("$RENEW", visit.cloud.at("refreshToken"));
    fill("$GAME", visit.game.at("token"));
    fill("$REFRESH", visit.game.at("refresh_token"));
    fill("$INSTALL", visit.installation.at("authToken").at("token"));
    Require(!visit.Exchange(request).starts_with("HTTP/1.1 500"), "a request failed inside the server");
}
