/*
 * Writes the two songs as step strings and hands them to a MusicSequencer. A song is a list of
 * bars of harmony; EachBar runs a one-bar template through Fill for each of them, so the
 * accompaniment follows the chords, while the melodies are written out in full. The parts of a
 * song line up only if each covers as many bars as the list holds, so bars and melody must change
 * together.
 */
#include "platform/audio/Songs.h"

#include <string>
#include <vector>

#include "platform/audio/MusicSequencer.h"

namespace cp {

namespace {

using Instrument = MusicSequencer::Instrument;

// One bar of harmony: the chord, two bass notes and four notes to arpeggiate.
struct Bar {
    std::string chord;
    std::string root, other;
    // Must hold four notes: Fill indexes it with the digits 0 to 3.
    std::vector<std::string> arp;
};

// Builds one bar of steps from a template: R and O stand for the bar's two bass
// notes, X for the chord, digits for arpeggio notes; anything else is kept.
std::string Fill(const std::string& steps, const Bar& bar) {
    std::string out;
    for (char c : steps) {
        // Of the letters, only the capitals R, O and X are replaced, so the drum letters k, h, c,
        // s and o pass through. For the menu's C bar, R - . R O becomes C2 - . C2 G2.
        if (c == 'R') out += bar.root;
        else if (c == 'O') out += bar.other;
        else if (c == 'X') out += bar.chord;
        else if (c >= '0' && c <= '3') out += bar.arp[c - '0'];
        else out += c;
    }
    // The space keeps the last step of this bar from running into the first of the next.
    return out + " ";
}

std::string EachBar(const std::vector<Bar>& bars, const std::string& steps) {
    std::string out;
    for (const Bar& bar : bars) out += Fill(steps, bar);
    return out;
}

const std::vector<Bar>& MenuBars() {
    static const Bar C{"C4+E4+G4", "C2", "G2", {"C5", "E5", "G5", "C6"}};
    static const Bar G{"B3+D4+G4", "G2", "D3", {"B4", "D5", "G5", "B5"}};
    static const Bar Am{"A3+C4+E4", "A2", "E2", {"A4", "C5", "E5", "A5"}};
    static const Bar F{"A3+C4+F4", "F2", "C3", {"A4", "C5", "F5", "A5"}};
    // Twelve bars, matched by the twelve in kMenuMelody.
    static const std::vector<Bar> bars{C, G, Am, F, C, G, F, G, Am, F, C, G};
    return bars;
}

const std::vector<Bar>& RoundBars() {
    static const Bar G{"G3+B3+D4", "G2", "G3", {"G4", "B4", "D5", "G5"}};
    static const Bar D{"F#3+A3+D4", "D2", "D3", {"F#4", "A4", "D5", "F#5"}};
    static const Bar Em{"G3+B3+E4", "E2", "E3", {"E4", "G4", "B4", "E5"}};
    static const Bar C{"G3+C4+E4", "C2", "C3", {"E4", "G4", "C5", "E5"}};
    static const std::vector<Bar> bars{G, D, Em, C, G, D, C, D, Em, C, G, D, Em, C, D, D};
    return bars;
}

// Four bars to a line, eight steps to a bar: played at 0.5 a step, 8 * 0.5 = 4, the same 4 that
// one pad step spans.
const char* const kMenuMelody =
    "E5 - G5 - A5 G5 E5 -    D5 - - B4 D5 - G5 -    C5 - E5 - A5 - G5 E5   F5 - E5 - C5 - - -  "
    "E5 - G5 - C6 - B5 G5    A5 - G5 - D5 - - -     C5 D5 F5 - A5 - G5 F5  D5 - E5 - G5 - - -  "
    "A5 - G5 - E5 - C5 D5    F5 - A5 - C6 - A5 -    G5 - E5 - C5 - E5 G5   D5 - B4 - D5 - . .  ";

// Sixteen bars of eight steps, one for each entry in RoundBars.
const char* const kRoundMelody =
    "G5 - D5 - G5 A5 B5 -    A5 - F#5 - D5 - . .    B5 - G5 - E5 - G5 A5    G5 - E5 - C5 - . .  "
    "B4 D5 G5 - B5 - A5 G5   F#5 - A5 - D6 - . .    E5 G5 C6 - B5 - A5 G5   A5 - - - . . D5 .   "
    "E5 - G5 - B5 - A5 G5    C6 - B5 - G5 - E5 -    D5 - G5 - B5 - D6 -     C6 - B5 A5 F#5 - . . "
    "G5 F#5 E5 - B5 - . B5   C6 - B5 - A5 - G5 -    F#5 - A5 - D6 - C6 -    A5 - F#5 - D5 - E5 F#5 ";

}  // namespace

// Each song's level puts its loudest moment at three quarters of full scale.
MusicSequencer MenuSong() {
    const std::vector<Bar>& bars = MenuBars();
    MusicSequencer seq(118, static_cast<int>(bars.size()), 4, 0.5f);

    Instrument pad{Wave::SAW, {0.4f, 0.3f, 0.8f, 0.5f}, 1100, 0.16f, 0, 12};
    Instrument pluck{Wave::SQUARE, {0.003f, 0.14f, 0.0f, 0.05f}, 2400, 0.13f, -0.35f};
    Instrument bass{Wave::TRIANGLE, {0.005f, 0.25f, 0.6f, 0.06f}, 0, 0.6f};
    Instrument bell{Wave::SINE, {0.002f, 0.35f, 0.35f, 0.2f}, 0, 0.36f, 0.1f, 0, 2.2f, 2, 0.75f, 0.3f};

    seq.Play(pad, 0, 4, EachBar(bars, "X"));
    seq.Play(pluck, 0, 0.5f, EachBar(bars, ". X . X . X . X"));
    seq.Play(bass, 0, 0.5f, EachBar(bars, "R - . R O - R ."));
    seq.Play(bell, 0, 0.5f, kMenuMelody);
    seq.Drums(0, 0.5f, EachBar(bars, "k+h h c+h h k+h k c+h h"), 0.8f);
    return seq;
}

MusicSequencer RoundSong() {
    const std::vector<Bar>& bars = RoundBars();
    MusicSequencer seq(140, static_cast<int>(bars.size()), 4, 0.53f);

    Instrument pad{Wave::TRIANGLE, {0.2f, 0.3f, 0.7f, 0.3f}, 0, 0.12f, -0.3f};
    Instrument arp{Wave::SQUARE, {0.002f, 0.09f, 0.0f, 0.03f}, 3200, 0.13f, 0.4f};
    Instrument bass{Wave::SAW, {0.003f, 0.12f, 0.5f, 0.04f}, 700, 0.5f};
    Instrument lead{Wave::SQUARE, {0.01f, 0.12f, 0.7f, 0.08f}, 2800, 0.2f, 0, 8, 0, 1, 0.75f, 0.3f};

    seq.Play(pad, 0, 4, EachBar(bars, "X"));
    // Sixteen steps of 0.25 fill the same 4 as eight of 0.5, so the arpeggio steps twice as fast
    // as the bass.
    seq.Play(arp, 0, 0.25f, EachBar(bars, "0 1 2 3 2 1 0 1 2 3 2 1 0 1 2 1"));
    seq.Play(bass, 0, 0.5f, EachBar(bars, "R R O R R R O R"));
    seq.Play(lead, 0, 0.5f, kRoundMelody);
    seq.Drums(0, 0.5f, EachBar(bars, "k h k+s h k h k+s o"), 0.9f);
    return seq;
}

const std::vector<SongRecipe>& SongRecipes() {
    // Holds the functions, not finished scores, so listing the names composes nothing.
    static const std::vector<SongRecipe> songs{{"menu_music", MenuSong}, {"music", RoundSong}};
    return songs;
}

}  // namespace cp
