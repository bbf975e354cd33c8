/*
 * Turns the arguments into a CommandLine with two tables: flags that stand alone, and options
 * whose setter checks the next argument and stores it. The first argument that fails ends the
 * parse with a message and no result, so a half-filled CommandLine never gets out. Rules that tie
 * several options together wait for Check, after the loop, which lets the options come in any
 * order. A repeated option overwrites the earlier value, except --game, which adds to the list.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace cp {

namespace {
// Whole text only: "1.5" is no integer, "nan" and "inf" are no time.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    // std::from_chars skips no leading space and takes no plus sign, and it reports empty text and
    // overflow as errors. Text left over, as in "5s", shows up as ptr stopping short of end.
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// The position of a name is the enum's value, so "TOURNAMENT", at index 1 of kModes, becomes E(1).
// The match is exact, including case, and out is left alone when nothing matches.
template <class E, size_t N>
bool ParseEnum(const std::string& s, const char* const (&names)[N], E& out) {
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) {
            out = E(i);
            return true;
        }
    return false;
}

// These lists must keep the order of their enums; Check also indexes kPlayers by value to print a
// name.
constexpr const char* kModes[] = {"FLASH", "TOURNAMENT"};
constexpr const char* kPlayers[] = {"ONE_PLAYER", "TWO_PLAYER", "THREE_PLAYER", "FOUR_PLAYER", "TWO_VS_TWO"};
constexpr const char* kLevels[] = {"EASY", "MEDIUM", "HARD"};

// "1920x1080": a window size within what a desktop can show.
bool ParseSize(const std::string& s, int& width, int& height) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // Read as doubles, so "1920.0" is accepted while "1920.5" fails the whole-number test.
    double w, h;
    if (!ParseNumber(s.substr(0, x), w) || !ParseNumber(s.substr(x + 1), h)) return false;
    // The range tests come first because converting a double too large for int is undefined; by
    // the time int(w) is reached, w is known to fit.
    if (w < 160 || h < 90 || w > 16384 || h > 16384 || w != int(w) || h != int(h)) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool ParseGames(const std::string& list, std::vector<GAME_NAME>& out) {
    std::stringstream ss(list);
    std::string item;
    // A comma at the end adds no item, so "PONG," means the same as "PONG".
    while (std::getline(ss, item, ',')) {
        auto g = GameNameFromText(item);
        // Names ahead of the bad one are already in out, which does no harm as Parse then gives up
        // the whole result.
        if (!g) return false;
        out.push_back(*g);
    }
    return !out.empty();
}
}  // namespace

std::string CommandLine::Usage() {
    // Written by hand: a new option needs a line here as well as an entry in one of Parse's two
    // tables, and the limits quoted here must follow the ones there.
    return "usage: cornerparty [options]\n"
           "  --help                      this text\n"
           "  --headless                  no window and no sound device; fixed 1/60 s frames, as fast as possible\n"
           "  --seed N                    seed of the run's randomness\n"
           "  --seconds S                 quit after S seconds of game time (0: start up and quit)\n"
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
           "  --export-icon FILE          write the program's icon as a 256 px PNG and quit\n"
           "  --soak N                    play N whole matches with bots, headless, and report\n"
           "  --chaos S                   press random controls for S seconds of game time\n"
           "  --fps                       show frame time and rate; at exit print\n"
           "                              fps median F p95 MS worst MS frames N\n"
           "  --window WxH                the window's size at start (1280x720)\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    using Setter = std::function<bool(const std::string&)>;
    // Builds a setter for a number between min and max, both included. It holds a reference to the
    // field, so it must not outlive it; the tables and cl both live within this call.
    auto number = [](auto& field, auto min, auto max) {
        return Setter([&field, min, max](const std::string& v) {
            // Parsed into a local of the field's own type, so a refused value leaves the field as
            // it was: "--bots 5" parses, fails the 0 to 3 range and changes nothing.
            std::remove_reference_t<decltype(field)> n{};
            if (!ParseNumber(v, n) || n < min || n > max) return false;
            field = n;
            return true;
        });
    };
    auto text = [](std::string& field) {
        return Setter([&field](const std::string& v) {
            field = v;
            return !v.empty();
        });
    };
    // In the seed and bots entries the given flag is set only after the number was accepted, and
    // the assignment itself yields the true that is returned. Check needs botsGiven to tell
    // "--bots 0" from no --bots.
    const std::map<std::string, Setter> withValue = {
        {"--seed", [&](const std::string& v) { return number(cl.seed, 0ull, UINT64_MAX)(v) && (cl.seedGiven = true); }},
        {"--seconds", [&](const std::string& v) {
             // Goes through a plain float because the field is optional: it stays empty when the
             // option is absent, which is not the same as 0 seconds.
             float seconds = 0;
             if (!number(seconds, 0.0f, 1e7f)(v)) return false;
             cl.seconds = seconds;
             return true;
         }},
        {"--data", text(cl.dataDir)},
        {"--game", [&](const std::string& v) { return ParseGames(v, cl.games); }},
        {"--mode", [&](const std::string& v) { return ParseEnum(v, kModes, cl.mode); }},
        {"--players", [&](const std::string& v) { return ParseEnum(v, kPlayers, cl.players); }},
        {"--bots", [&](const std::string& v) { return number(cl.bots, 0, 3)(v) && (cl.botsGiven = true); }},
        {"--difficulty", [&](const std::string& v) { return ParseEnum(v, kLevels, cl.difficulty); }},
        {"--scene", text(cl.scene)},
        {"--screenshot", text(cl.screenshot)},
        {"--at", number(cl.screenshotAt, 0.0f, 1e7f)},
        {"--export-sounds", text(cl.exportSoundsDir)},
        {"--export-icon", text(cl.exportIcon)},
        {"--soak", number(cl.soak, 1, 1000000)},
        {"--chaos", number(cl.chaos, 0.001f, 1e7f)},
        {"--window", [&](const std::string& v) { return ParseSize(v, cl.windowWidth, cl.windowHeight); }},
    };
    const std::map<std::string, bool*> flags = {{"--help", &cl.help}, {"--headless", &cl.headless}, {"--demo", &cl.demo},
                                                 {"--fps", &cl.fps}};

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
        // The next argument is taken as the value whatever it looks like: "--data --demo" names a
        // directory "--demo", while "--seed --demo" fails as a bad value.
        const std::string& v = args[++i];
        if (!s->second(v)) {
            error = "bad value for " + a + ": " + v;
            return std::nullopt;
        }
    }
    // Must follow the loop, since it also fills in the number of bots, which depends on the final
    // players and mode.
    error = cl.Check();
    if (!error.empty()) return std::nullopt;
    return cl;
}

std::string CommandLine::Check() {
    auto [fewest, most] = GameMaster::BotRange(players, mode);
    // Without --bots, every seat that may have a bot gets one. This comes before the range test,
    // which then looks at the value really used.
    if (!botsGiven) bots = most;
    // The message gives a single number when there is no choice: limits 1 and 3 print as "1..3",
    // limits 3 and 3 as "3".
    if (bots < fewest || bots > most)
        return "--players " + std::string(kPlayers[size_t(players)]) + " takes --bots " +
               (fewest == most ? std::to_string(most) : std::to_string(fewest) + ".." + std::to_string(most));
    // has_value rather than a test against 0, because "--seconds 0" is a valid way to end a run. A
    // demo counts only together with a scene.
    bool ends = seconds.has_value() || !games.empty() || soak > 0 || chaos > 0 || !screenshot.empty() || (demo && !scene.empty());
    if (headless && !ends) return "--headless needs something that ends the run: --seconds, --game, --soak, --chaos, --screenshot, or --demo with --scene";
    return "";
}

}  // namespace cp
