#include "panels/WebLinks.h"

namespace cp {

// Placeholders on a reserved domain until the studio's pages are online; the
// buttons work, and nothing real is reached.
WebLinks WebLinks::Defaults() {
    const std::string site = "https://cornerparty.example/";
    return {site + "store", site + "more-games", site + "videos", site + "community", site + "terms", site + "privacy"};
}

}  // namespace cp
