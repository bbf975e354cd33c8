#pragma once
#include <string>

namespace cp {

// The web addresses the menus open. An empty address hides the control that
// would open it.
struct WebLinks {
    std::string storePage;     // this game's page: shared, and where players rate it
    std::string promotedGame;  // the store page of the maker's other game
    std::string videoChannel;
    std::string socialPage;
    std::string termsOfService;
    std::string privacyPolicy;

    // The studio's addresses, shipped with the game.
    static WebLinks Defaults();
};

}  // namespace cp
