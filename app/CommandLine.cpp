#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace cp {

namespace {
bool ParseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

template <class E, size_t N>
bool ParseEnum(const std::string& s, const char* const (&names)[N], E& out) {
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) {
            out = E(i);
            return true;
        }
    return false;
}

constexpr const char* kModes[] = {"FLASH", "TOURNAMENT"};
constexpr const char* kPlayers[] = {"ONE_PLAYER", "TWO_PLAYER", "THREE_PLAYER", "FOUR_PLAYER", "TWO_VS_TWO"};
constexpr const char* kLevels[] = {"EASY", "MEDIUM", "HARD"};

bool ParseGames(const std::string& list, std::vector<GAME_NAME>& out) {
    std::stringstream ss(list);
    std::string item;
    while (std::getline(ss, item, ',')) {
        auto g = GameNameFromText(item);
        if (!g) return false;
        out.push_back(*g);
    }
    return !out.empty();
}
}  // namespace

std::string CommandLine::Usage() {
    return "usage: cornerparty [options]\n"
           "  --help                      this text\n"
           "  --headless                  no window and no sound device; fixed 1/60 s frames, as fast as possible\n"
           "  --seed N                    seed of the run's randomness\n"
           "  --seconds S                 quit after S seconds of game time\n"
           "  --data DIR                  where the stored settings live (a headless run without it starts afresh)\n"
           "  --game NAME[,NAME...]       skip the menus and play these games (PONG, HOCKEY_4, ...)\n"
           "  --mode FLASH|TOURNAMENT     with --game\n"
           "  --players ONE_PLAYER|TWO_PLAYER|THREE_PLAYER|FOUR_PLAYER|TWO_VS_TWO\n"
           "  --bots N                    with --game (0..3)\n"
           "  --difficulty EASY|MEDIUM|HARD\n"
           "  --demo                      bots play every seat; choices that wait for a person are made at once\n"
           "  --scene NAME                start in that scene (Game, Pool8BallGame, SeaBattleGame)\n"
           "  --screenshot FILE --at S    write a PNG of the frame at S seconds of game time\n"
           "  --export-sounds DIR         write every sound as a WAV file and quit\n"
           "  --soak N                    play N whole matches with bots, headless, and report\n"
           "  --chaos S                   press random controls for S seconds of game time\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    using Setter = std::function<bool(const std::string&)>;
    auto number = [](auto& field, double min, double max) {
        return Setter([&field, min, max](const std::string& v) {
            double d;
            if (!ParseNumber(v, d) || d < min || d > max) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(d);
            return true;
        });
    };
    auto text = [](std::string& field) {
        return Setter([&field](const std::string& v) {
            field = v;
            return !v.empty();
        });
    };
    const std::map<std::string, Setter> withValue = {
        {"--seed", [&](const std::string& v) { return number(cl.seed, 0, 1.8e19)(v) && (cl.seedGiven = true); }},
        {"--seconds", number(cl.seconds, 0, 1e7)},
        {"--data", text(cl.dataDir)},
        {"--game", [&](const std::string& v) { return ParseGames(v, cl.games); }},
        {"--mode", [&](const std::string& v) { return ParseEnum(v, kModes, cl.mode); }},
        {"--players", [&](const std::string& v) { return ParseEnum(v, kPlayers, cl.players); }},
        {"--bots", number(cl.bots, 0, 3)},
        {"--difficulty", [&](const std::string& v) { return ParseEnum(v, kLevels, cl.difficulty); }},
        {"--scene", text(cl.scene)},
        {"--screenshot", text(cl.screenshot)},
        {"--at", number(cl.screenshotAt, 0, 1e7)},
        {"--export-sounds", text(cl.exportSoundsDir)},
        {"--soak", number(cl.soak, 1, 1e6)},
        {"--chaos", number(cl.chaos, 0.001, 1e7)},
    };
    const std::map<std::string, bool*> flags = {{"--help", &cl.help}, {"--headless", &cl.headless}, {"--demo", &cl.demo}};

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto s = withValue.find(a);
        if (s == withValue.end()) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        if (!s->second(v)) {
            error = "bad value for " + a + ": " + v;
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace cp
