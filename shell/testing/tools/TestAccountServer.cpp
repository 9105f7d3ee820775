// The stateful account server as a program, for walking the account screens of the desktop program by hand
// or by script: it writes a server-settings file naming itself, then serves until stdin closes.
//   kibo_test_server SETTINGS_FILE [PHONE EMAIL PASSWORD NAME]
// The optional account is added at the start. One-time codes are issued in order, 012345 first. The
// configuration is a first run's: the first-open popup, the sign-up's phone prefixes and two campaigns.
#include <fstream>
#include <iostream>
#include <string>

#include "engine/data/Json.h"
#include "shell/testing/StatefulAccountServer.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::cerr << "usage: kibo_test_server SETTINGS_FILE [PHONE EMAIL PASSWORD NAME]\n";
        return 2;
    }
    kibo::ServerSettings expected;
    expected.appKey = "TESTAPPKEY00000000000000000000AA";
    expected.medalWord = "testwrd";
    kibo::testing::StatefulAccountServer server(expected);
    if (argc == 6) server.addAccount(argv[2], argv[3], argv[4], argv[5]);
    // A first run as a parent meets it: the first-open popup and two campaigns.
    server.setConfig(server.firstRunConfig());
    const kibo::ServerSettings s = server.settings();
    const engine::Json file = {{"accountBaseUrl", s.accountBaseUrl},
                               {"configBaseUrl", s.configBaseUrl},
                               {"avatarHost", s.accountBaseUrl + "/avatars/"},
                               {"appKey", s.appKey},
                               {"medalWord", s.medalWord}};
    std::ofstream(argv[1]) << engine::toCompactText(file) << "\n";
    std::cout << "serving at " << s.accountBaseUrl << "; settings in " << argv[1] << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
