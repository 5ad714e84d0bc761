// inkblade-services: the game's online services on this machine, for play and
// development. Serves the documents, icons and ad creatives under services/.
#include "ServiceServer.h"
#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli{"Inkblade's remote configuration, cross-promotion icons and house ads"};
    std::string root = INKBLADE_SERVICES_ROOT;
    std::string host = "127.0.0.1";
    int port = 8765;
    cli.add_option("--root", root, "Folder of the documents served");
    cli.add_option("--host", host, "Address to listen on");
    cli.add_option("--port", port, "Port to listen on");
    CLI11_PARSE(cli, argc, argv);
    services::ServiceServer server(root);
    std::cout << "inkblade-services: serving " << root << " on http://" << host << ":" << port << std::endl;
    if (!server.run(host, port)) {
        std::cerr << "inkblade-services: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    return 0;
}
