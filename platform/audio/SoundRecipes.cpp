/*
 * Synthesises the sound effects from oscillators and noise. A recipe layers Signals with S::Mix,
 * whose arguments after the source are a gain and a start time, shapes them with decays, envelopes
 * and filters, and turns the result into Pcm with OneShot, or with Loop for the engine. The shared
 * voices return Signals so that recipes can go on shaping them. Each recipe keeps its random
 * sources local, since SoundBank may build several at once on different threads. The table at the
 * end ties names to functions and states their lengths.
 */
#include "platform/audio/SoundRecipes.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NoiseSource.h"
#include "platform/audio/SoundSynth.h"

namespace cp {

namespace {

using S = SoundSynth;
using W = Wave;

// ---- shared voices -------------------------------------------------------

// A noise burst through a resonance, decaying: knocks, clicks, thuds.
Signal Knock(float hz, float q, float halfLife, uint32_t seed) {
    // Eight half-lives bring the level down to 1/256 before the noise is cut, so the end does not
    // click. Kach's 0.012 s knock runs 0.096 s, the 4234 frames in the table.
    return S::Decay(S::BandPass(S::Noise(halfLife * 8, seed), hz, q), 0.0005f, halfLife);
}

// A sine whose pitch falls fast: the body of kicks, thumps and booms.
Signal Thump(float fromHz, float toHz, float halfLife) {
    // The pitch fall is tied to the half-life, so a shorter thump also drops faster. Seven
    // half-lives set the length: 0.07 in Fired gives 0.49 s, its 21609 frames.
    return S::Decay(S::Tone(W::SINE, {fromHz, toHz, halfLife * 0.6f}, halfLife * 7), 0.001f, halfLife);
}

// Filtered noise whose band moves: whooshes and splashes.
Signal Whoosh(float seconds, float fromHz, float toHz, float q, uint32_t seed) {
    // Comes back without an envelope; each caller adds its own Decay or Envelope.
    return S::BandPass(S::Noise(seconds, seed), fromHz, q, toHz);
}

Signal Bell(float hz, float halfLife, float ratio = 2, float index = 1.6f) {
    // Six half-lives long: 0.09 in Collect gives 0.54 s. A whole-number ratio keeps the overtones
    // in tune with hz; Bouncing passes 1.41 for a clanging, out-of-tune ring.
    return S::Decay(S::Fm(Pitch::Steady(hz), ratio, index, halfLife * 0.5f, halfLife * 6), 0.002f, halfLife);
}

Signal Brass(float hz, float seconds) {
    Pitch pitch{hz, hz, 0, 5.5f, 0.004f};
    Signal s = S::Tone(W::SAW, pitch, seconds);
    // The second saw is 0.4% sharp and wavers at 5 instead of 5.5 Hz, so the two drift against
    // each other like several players. At 392 Hz they beat about 1.6 times a second.
    S::Mix(s, S::Tone(W::SAW, {hz * 1.004f, hz * 1.004f, 0, 5.0f, 0.004f}, seconds), 0.7f);
    // Drive adds overtones, so the filter has to come after it to take the harshness off.
    return S::Envelope(S::LowPass(S::Drive(std::move(s), 1.5f), 2600), {0.025f, 0.12f, 0.75f, 0.2f});
}

// A nasal, buzzy voice through two formants: the duck.
Signal Nasal(const Pitch& pitch, float seconds, float f1, float f2, float formantFall) {
    Signal buzz = S::Pulse(pitch, seconds, 0.18f);
    // Each band slides from its formant to formantFall times it: 1300 Hz with 0.55 ends at 715 Hz,
    // which darkens the squawk in Death.
    Signal voice = S::BandPass(buzz, f1, 3, f1 * formantFall);
    S::Mix(voice, S::BandPass(buzz, f2, 4, f2 * formantFall), 0.8f);
    S::Mix(voice, buzz, 0.06f);
    return S::LowPass2(std::move(voice), 4500);
}

// People clapping out of step with one another. A handful of claps, each made
// once, are enough for a whole crowd.
Signal Applause(float seconds, int clappers, float rate, uint32_t seed) {
    NoiseSource rnd(seed);
    std::vector<Signal> claps;
    for (uint32_t i = 0; i < 8; ++i) claps.push_back(S::Clap(seed + 10 * i, rnd.Range(900, 2000)));
    Signal crowd(S::Samples(seconds), 0.0f);
    for (int c = 0; c < clappers; ++c) {
        // Each clapper keeps a tempo of their own. A rate of 4.2 gives gaps from 1 / (4.2 * 1.25)
        // = 0.19 s to 1 / (4.2 * 0.8) = 0.30 s.
        float gain = rnd.Range(0.5f, 1.0f), gap = 1 / (rate * rnd.Range(0.8f, 1.25f));
        // The first clap falls at random within one gap, so clappers do not start together, and
        // none starts in the last 0.15 s. The index is cut from at most 7.99 to 0..7, which stays
        // inside claps.
        for (float t = rnd.Range(0, gap); t < seconds - 0.15f; t += gap * rnd.Range(0.85f, 1.15f))
            S::Mix(crowd, claps[static_cast<size_t>(rnd.Range(0, 7.99f))], gain * rnd.Range(0.8f, 1.0f), t);
    }
    // A late clap can lengthen the crowd; cutting it back keeps the length equal to seconds, as
    // the frame table expects: 1.7 s is 74970.
    crowd.resize(S::Samples(seconds));
    float fadeIn = std::min(0.25f, seconds / 4);
    return S::Envelope(std::move(crowd), {fadeIn, 0.0f, 1.0f, seconds * 0.45f});
}

// A crowd shouting a vowel that slides from e to a: "yeah!".
Signal Cheer(float seconds, int voices, uint32_t seed) {
    NoiseSource rnd(seed);
    Signal choir;
    for (int v = 0; v < voices; ++v) {
        float hz = rnd.Range(170, 360);
        // Each voice slides down: 200 Hz starts at 250 and ends at 170.
        Pitch pitch{hz * 1.25f, hz * 0.85f, 0, rnd.Range(4, 7), 0.03f};
        // Dividing by voices keeps the level even as the crowd grows. Late starts of up to 0.06 s
        // make the choir longer than seconds, which is why Goal lists 42169 frames, about 0.956 s,
        // for a 0.9 s cheer.
        S::Mix(choir, S::Tone(W::SAW, pitch, seconds), 1.0f / static_cast<float>(voices), rnd.Range(0, 0.06f));
    }
    // The two bands move towards each other, 450 up to 800 and 2000 down to 1200, and that turns e
    // into a.
    Signal shout = S::BandPass(choir, 450, 4, 800);
    S::Mix(shout, S::BandPass(choir, 2000, 5, 1200), 0.7f);
    S::Mix(shout, S::BandPass(S::Noise(seconds, seed + 1), 1200, 1.5f), 0.1f);
    // Normalised so that callers set the balance by gain alone: 0.35 in Goal, 1 in YeahClapping.
    return S::Normalise(S::Envelope(S::LowPass2(std::move(shout), 4000), {0.06f, 0.2f, 0.7f, seconds * 0.5f}));
}

// ---- menus and match -----------------------------------------------------

Pcm Click() {
    Signal tick = S::Decay(S::Tone(W::SINE, {1500, 900, 0.006f}, 0.035f), 0.0005f, 0.006f);
    S::Mix(tick, Knock(4500, 2, 0.002f, 101), 0.3f);
    return S::OneShot(tick, 0.7f);
}

Pcm Back() {
    Signal s = S::Arpeggio(W::TRIANGLE, {659, 440}, 0.07f, 0.03f);
    S::Mix(s, S::LowPass(S::Arpeggio(W::SQUARE, {659, 440}, 0.07f, 0.02f), 2500), 0.25f);
    return S::OneShot(s, 0.7f);
}

Pcm Collect() {
    Signal s;
    const float notes[] = {1047, 1319, 1568, 2093};
    // The last bell starts at 3 * 0.055 = 0.165 s and rings 0.54 s, so the sound is 0.705 s long,
    // 31090 frames.
    for (int i = 0; i < 4; ++i) S::Mix(s, Bell(notes[i], 0.09f), 1, i * 0.055f);
    S::Mix(s, S::Decay(S::Tone(W::SINE, Pitch::Steady(4186), 0.3f), 0.01f, 0.06f), 0.15f, 0.2f);
    return S::OneShot(s);
}

Pcm Horn() {
    // Ta-ta-taaa on a brass section.
    Signal s = Brass(392, 0.13f);
    S::Mix(s, Brass(392, 0.13f), 1, 0.15f);
    // Four notes at half gain keep the chord from swamping the two short ones. Starting at 0.3 s
    // and lasting 1.35 s, it sets the length: 1.65 s, 72765 frames.
    for (float hz : {261.6f, 329.6f, 392.0f, 523.3f}) S::Mix(s, Brass(hz, 1.35f), 0.5f, 0.3f);
    return S::OneShot(s);
}

// A referee's pea whistle: a high tone warbling as the pea spins, plus breath.
Signal Whistle(float hz, float seconds, float trillHz) {
    // Starts 7% flat, 2418 Hz for the 2600 Hz whistle, and rises. The same trillHz drives pitch
    // and loudness, so both waver at one rate.
    Pitch pitch{hz * 0.93f, hz, 0.02f, trillHz, 0.025f};
    Signal s = S::Tremolo(S::Tone(W::SINE, pitch, seconds), trillHz, 0.45f);
    S::Mix(s, S::LowPass2(S::BandPass(S::Noise(seconds, 201), hz, 6), hz * 1.5f), 0.5f);
    S::Mix(s, S::Tone(W::SINE, {hz * 2, hz * 2, 0, trillHz, 0.025f}, seconds), 0.08f);
    return S::Envelope(std::move(s), {0.02f, 0.05f, 0.85f, 0.06f});
}

Pcm WhistleLow() { return S::OneShot(Whistle(2600, 0.6f, 28)); }

Pcm WhistleHigh() {
    Signal s = Whistle(3300, 0.26f, 36);
    S::Mix(s, Whistle(3300, 0.34f, 36), 1, 0.33f);
    return S::OneShot(s);
}

Pcm Victory() {
    Signal s = S::LowPass(S::Arpeggio(W::SQUARE, {523, 659, 784}, 0.11f, 0.06f), 5000);
    Signal chord;
    for (float hz : {523.3f, 659.3f, 784.0f, 1046.5f})
        S::Mix(chord, S::Tone(W::SQUARE, {hz, hz, 0, 6, 0.006f}, 1.0f), 0.25f);
    // The chord enters at 0.33 s, where a fourth 0.11 s arpeggio step would fall.
    S::Mix(s, S::Envelope(S::LowPass(std::move(chord), 4500), {0.01f, 0.2f, 0.6f, 0.5f}), 1, 0.33f);
    for (float hz : {2093.0f, 2637.0f, 3136.0f}) S::Mix(s, Bell(hz, 0.12f), 0.25f, 0.33f);
    return S::OneShot(s);
}

Pcm Go() {
    Signal s = S::Tone(W::SQUARE, {523, 1046, 0.012f}, 0.42f);
    S::Mix(s, S::Tone(W::SQUARE, {784, 1568, 0.012f}, 0.42f), 0.5f);
    return S::OneShot(S::Envelope(S::LowPass(std::move(s), 5000), {0.005f, 0.08f, 0.7f, 0.12f}));
}

// ---- pong, hockey, soccer, pinball ---------------------------------------

Pcm Sprawn() {
    Signal s = S::Tone(W::SINE, {250, 1000}, 0.24f);
    S::Mix(s, S::Tone(W::TRIANGLE, {500, 2000}, 0.24f), 0.3f);
    // Shaped before the bell is mixed in, or the envelope would cut the bell's tail, which runs on
    // to 0.5 s.
    s = S::Envelope(std::move(s), {0.02f, 0.05f, 0.8f, 0.06f});
    S::Mix(s, Bell(2000, 0.05f), 0.3f, 0.2f);
    return S::OneShot(s);
}

Pcm Pong() { return S::OneShot(S::Decay(S::LowPass(S::Tone(W::SQUARE, Pitch::Steady(480), 0.09f), 4000), 0.001f, 0.025f)); }

Pcm Faded() {
    Signal s = S::Tremolo(S::Tone(W::TRIANGLE, {880, 180}, 0.6f), 14, 0.5f);
    S::Mix(s, S::LowPass2(Whoosh(0.6f, 2000, 300, 1.5f, 301), 2500, 500), 0.3f);
    return S::OneShot(S::Decay(std::move(s), 0.01f, 0.22f));
}

Pcm Die() {
    // A sad trombone falling by semitones.
    Signal s;
    const float notes[] = {440, 415.3f, 392};
    const float lengths[] = {0.2f, 0.2f, 0.5f};
    float at = 0;
    for (int i = 0; i < 3; ++i) {
        // Only the last note bends, 392 down to 372.4 Hz, and wavers; the vibrato depth is 0 for
        // the others.
        Pitch pitch{notes[i], notes[i] * (i == 2 ? 0.95f : 1.0f), 0, 6, i == 2 ? 0.02f : 0.0f};
        Signal note = S::LowPass(S::Tone(W::SAW, pitch, lengths[i]), 1500);
        S::Mix(s, S::Envelope(std::move(note), {0.03f, 0.06f, 0.7f, 0.06f}), 1, at);
        // Notes follow end to end at 0, 0.2 and 0.4 s, 0.9 s in all.
        at += lengths[i];
    }
    return S::OneShot(s);
}

Pcm Kach() {
    Signal s = Knock(1900, 6, 0.012f, 401);
    S::Mix(s, Knock(3400, 5, 0.009f, 402), 0.8f);
    S::Mix(s, Thump(260, 200, 0.01f), 0.5f);
    return S::OneShot(s);
}

Pcm Goal() {
    // Stadium horn and the crowd rising under it.
    Signal horn = S::Chord(W::SAW, {233, 293.7f, 349.2f}, 0.8f);
    horn = S::Envelope(S::LowPass2(std::move(horn), 2200), {0.03f, 0.1f, 0.8f, 0.2f});
    S::Mix(horn, Cheer(0.9f, 10, 411), 0.35f);
    return S::OneShot(horn);
}

Pcm ShootBall() {
    Signal s = Thump(220, 70, 0.03f);
    S::Mix(s, Knock(520, 4, 0.02f, 501), 0.6f);
    S::Mix(s, S::Decay(S::LowPass(S::Noise(0.05f, 502), 2500), 0.0005f, 0.006f), 0.5f);
    return S::OneShot(s);
}

Pcm Flip() {
    // The solenoid kicks, then the flipper slaps its stop.
    Signal s = Knock(1200, 3, 0.01f, 601);
    S::Mix(s, Knock(3600, 10, 0.004f, 602), 0.5f);
    S::Mix(s, Thump(140, 90, 0.02f), 0.6f);
    S::Mix(s, Knock(2400, 6, 0.005f, 603), 0.6f, 0.035f);
    return S::OneShot(s);
}

Pcm Bouncing() {
    // The bumper pops and rings.
    Signal s = S::Decay(S::Tone(W::SINE, {700, 330, 0.02f, 20, 0.05f}, 0.45f), 0.002f, 0.08f);
    S::Mix(s, Bell(1318, 0.08f, 1.41f, 2), 0.6f);
    S::Mix(s, Knock(2500, 3, 0.003f, 701), 0.4f);
    return S::OneShot(s);
}

// ---- pool ----------------------------------------------------------------

Pcm Shoot() {
    Signal s = Knock(1500, 2, 0.004f, 801);
    S::Mix(s, S::Decay(S::Tone(W::SINE, Pitch::Steady(900), 0.04f), 0.0005f, 0.006f), 0.6f);
    S::Mix(s, S::Decay(Whoosh(0.22f, 2500, 700, 1.5f, 802), 0.015f, 0.05f), 0.8f);
    return S::OneShot(s);
}

Pcm Contact() {
    Signal s = S::Decay(S::Tone(W::SINE, Pitch::Steady(2800), 0.08f), 0.0003f, 0.007f);
    // 4300 Hz is no whole multiple of 2800 and dies sooner, so the balls click instead of sounding
    // a note.
    S::Mix(s, S::Decay(S::Tone(W::SINE, Pitch::Steady(4300), 0.05f), 0.0003f, 0.004f), 0.6f);
    S::Mix(s, S::Decay(S::HighPass(S::Noise(0.02f, 901), 2000), 0.0002f, 0.002f), 0.4f);
    return S::OneShot(s);
}

Pcm Drop() {
    // Into the pocket with a hollow clunk, then a rattle down the chute.
    Signal s = Thump(120, 80, 0.05f);
    S::Mix(s, Knock(350, 3, 0.04f, 1001), 0.8f);
    S::Mix(s, Knock(1800, 4, 0.006f, 1002), 0.35f, 0.07f);
    S::Mix(s, Knock(1600, 4, 0.006f, 1003), 0.25f, 0.13f);
    return S::OneShot(s);
}

Pcm SmallClapping() { return S::OneShot(Applause(1.7f, 4, 4.2f, 1101)); }

Pcm YeahClapping() {
    Signal s = S::Gain(Applause(2.8f, 14, 4.5f, 1201), 0.6f);
    S::Mix(s, Cheer(1.0f, 14, 1202), 1, 0.05f);
    return S::OneShot(s);
}

Pcm ApplauseSound() {
    Signal s = Applause(2.6f, 18, 4.8f, 1301);
    S::Mix(s, S::LowPass(S::BandPass(S::Noise(2.6f, 1302), 1500, 0.7f), 5000), 0.08f);
    return S::OneShot(s);
}

// ---- sea battle ----------------------------------------------------------

Pcm WrongFire() {
    // An error buzzer: two short, rough blasts.
    Signal blast = S::Chord(W::SQUARE, {140, 147}, 0.13f);
    // The two tones, 140 and 147 Hz, beat seven times a second, which gives the buzz its
    // roughness.
    blast = S::Envelope(S::LowPass(std::move(blast), 2500), {0.005f, 0.02f, 0.9f, 0.02f});
    // A copy, so blast itself stays unchanged for the second mix.
    Signal s = blast;
    S::Mix(s, blast, 1, 0.19f);
    return S::OneShot(s);
}

Pcm WrongTargetFire() {
    // Plop and splash: the shot fell into the water.
    Signal s = Thump(800, 250, 0.025f);
    S::Mix(s, S::Decay(S::LowPass2(Whoosh(0.55f, 3500, 900, 1, 1401), 6000, 1500), 0.01f, 0.11f), 1.2f);
    NoiseSource rnd(1402);
    // Each drop is a short rising chirp. The latest ends by 0.44 s, inside the 0.55 s splash, so
    // the random starts do not alter the length.
    for (int i = 0; i < 5; ++i)
        S::Mix(s, S::Decay(S::Tone(W::SINE, {rnd.Range(1500, 2500), rnd.Range(2500, 3500)}, 0.04f), 0.001f, 0.01f),
               0.25f, rnd.Range(0.08f, 0.4f));
    return S::OneShot(s);
}

Pcm SmallExplosion() {
    // Decay comes before Drive, so the loud start is pushed into distortion while the tail stays
    // softer. The falling filters then dull it as it dies.
    Signal s = S::Drive(S::Decay(S::LowPass(S::Noise(0.6f, 1501), 4000, 400), 0.003f, 0.09f), 2);
    s = S::LowPass2(std::move(s), 3000, 500);
    S::Mix(s, Thump(120, 45, 0.06f), 0.7f);
    return S::OneShot(s);
}

// ---- tanks ---------------------------------------------------------------

Pcm Fired() {
    // A cannon: sharp crack, short boom.
    Signal s = S::Decay(S::HighPass(S::Noise(0.1f, 1601), 1500), 0.0005f, 0.01f);
    S::Mix(s, Thump(90, 40, 0.07f), 1.2f);
    S::Mix(s, S::Decay(S::LowPass(S::Noise(0.4f, 1602), 1200, 300), 0.001f, 0.06f), 0.8f);
    return S::OneShot(s);
}

Pcm Explosion() {
    Signal s = S::SteppedNoise({900, 60}, 0.95f, 1701);
    s = S::Drive(S::Decay(S::LowPass(std::move(s), 2000, 200), 0.005f, 0.22f), 3);
    s = S::LowPass2(std::move(s), 2500, 400);
    S::Mix(s, Thump(70, 30, 0.14f), 0.8f);
    NoiseSource rnd(1702);
    // Debris fades by half every four pieces: gain 0.3 at i = 0, 0.15 at 4, 0.075 at 8. A piece
    // starting as late as 0.6 s still ends well before the 0.98 s boom.
    for (int i = 0; i < 12; ++i)
        S::Mix(s, Knock(rnd.Range(600, 2500), 3, 0.006f, 1710 + i), 0.3f * std::exp2(-i / 4.0f), rnd.Range(0.05f, 0.6f));
    return S::OneShot(s);
}

Pcm RocketLaunching() {
    // Band and low-pass both open upwards, so the rocket brightens as it leaves.
    Signal s = S::LowPass2(Whoosh(0.9f, 300, 3000, 1.2f, 1801), 1200, 6000);
    s = S::Envelope(std::move(s), {0.15f, 0.1f, 0.8f, 0.35f});
    S::Mix(s, S::Envelope(S::LowPass(S::SteppedNoise(Pitch::Steady(90), 0.9f, 1802), 400), {0.05f, 0.2f, 0.5f, 0.4f}), 0.5f);
    S::Mix(s, Knock(700, 2, 0.01f, 1803), 0.6f);
    return S::OneShot(s);
}

Pcm CollectItem() {
    // Six notes 0.045 s apart: the last starts at 0.225 s and rings 0.3 s, 23153 frames in all.
    Signal s = S::Arpeggio(W::SQUARE, {523, 659, 784, 1046, 1318, 1568}, 0.045f, 0.05f);
    return S::OneShot(S::LowPass(std::move(s), 6000));
}

Pcm Fire() {
    // Cartoon cannon: a falling "pew" on a pop.
    Signal s = S::Decay(S::Pulse({1200, 180, 0.04f}, 0.3f, 0.3f), 0.001f, 0.06f);
    S::Mix(s, S::Decay(S::LowPass(S::Noise(0.06f, 1901), 2000), 0.0005f, 0.012f), 0.8f);
    return S::OneShot(S::LowPass(std::move(s), 6000));
}

// ---- shooters and archers ------------------------------------------------

Pcm Ak47() {
    Signal s = S::Decay(S::HighPass(S::Noise(0.1f, 2001), 600), 0.0003f, 0.012f);
    S::Mix(s, S::Decay(S::LowPass(S::Noise(0.2f, 2002), 1500), 0.0005f, 0.03f), 0.8f);
    S::Mix(s, Thump(150, 60, 0.02f), 0.8f);
    S::Mix(s, S::Decay(S::BandPass(S::Noise(0.3f, 2003), 800, 0.7f), 0.01f, 0.05f), 0.3f);
    return S::OneShot(S::Drive(std::move(s), 2.5f));
}

Pcm Jump() {
    Signal s = S::Pulse({280, 740}, 0.2f, 0.25f);
    return S::OneShot(S::Envelope(S::LowPass(std::move(s), 5000), {0.005f, 0.1f, 0.6f, 0.06f}));
}

Pcm Hurt() {
    Signal s = S::Tone(W::SAW, {420, 170}, 0.24f);
    S::Mix(s, S::SteppedNoise(Pitch::Steady(900), 0.24f, 2101), 0.3f);
    s = S::BandPass(S::Tremolo(std::move(s), 30, 0.5f), 900, 1.2f);
    return S::OneShot(S::Envelope(std::move(s), {0.005f, 0.05f, 0.7f, 0.08f}));
}

Pcm Hitted() {
    // Arrow thunks into wood and its shaft quivers.
    Signal s = Knock(420, 4, 0.02f, 2201);
    S::Mix(s, Thump(180, 140, 0.03f), 0.8f);
    S::Mix(s, S::Decay(S::Tremolo(S::Tone(W::TRIANGLE, Pitch::Steady(220), 0.4f), 28, 0.9f), 0.01f, 0.08f), 0.35f,
           0.02f);
    return S::OneShot(s);
}

Pcm Quack() {
    Signal s = Nasal({520, 300, 0.08f}, 0.28f, 1100, 2400, 0.9f);
    return S::OneShot(S::Envelope(S::Tremolo(std::move(s), 55, 0.3f), {0.012f, 0.06f, 0.8f, 0.05f}));
}

Pcm Death() {
    // A long squawk falling away.
    Signal s = Nasal({560, 160, 0, 8, 0.04f}, 0.75f, 1300, 2600, 0.55f);
    return S::OneShot(S::Envelope(std::move(s), {0.015f, 0.1f, 0.8f, 0.25f}));
}

Pcm Kick() {
    // Whoosh of the leg, then the hit.
    Signal s = S::Envelope(Whoosh(0.08f, 900, 1800, 1.5f, 2301), {0.05f, 0.0f, 1.0f, 0.02f});
    Signal hit = Thump(130, 55, 0.04f);
    S::Mix(hit, S::Decay(S::LowPass(S::Noise(0.08f, 2302), 3000), 0.0005f, 0.01f), 0.8f);
    // The hit lands at 0.06 s, as the 0.08 s whoosh enters its 0.02 s release.
    S::Mix(s, S::Drive(std::move(hit), 2), 1.5f, 0.06f);
    return S::OneShot(s);
}

// ---- knives --------------------------------------------------------------

Pcm KnifeShooting() {
    Signal s = S::Envelope(Whoosh(0.3f, 1200, 3200, 2, 2401), {0.08f, 0.05f, 0.7f, 0.15f});
    return S::OneShot(S::Tremolo(std::move(s), 25, 0.7f));
}

Pcm KnifeTarget() {
    // Thock into the log, and the blade twangs.
    Signal s = Knock(600, 3, 0.015f, 2501);
    S::Mix(s, Thump(250, 180, 0.02f), 0.7f);
    Signal blade = S::Tone(W::SINE, Pitch::Steady(900), 0.45f);
    S::Mix(blade, S::Tone(W::SINE, Pitch::Steady(2700), 0.45f), 0.3f);
    S::Mix(s, S::Decay(S::Tremolo(std::move(blade), 40, 0.8f), 0.005f, 0.1f), 0.4f, 0.01f);
    return S::OneShot(s);
}

Pcm KnifeKnife() {
    // Metal on metal: inharmonic partials that die at different speeds.
    Signal s = S::Decay(S::HighPass(S::Noise(0.02f, 2601), 3000), 0.0002f, 0.003f);
    // Pairs of hertz and half-life: the higher the partial, the sooner it dies. The 0.6 s tones
    // give the longest, 0.15 s, four half-lives.
    const float partials[][2] = {{1850, 0.15f}, {2960, 0.1f}, {4130, 0.07f}, {5550, 0.05f}};
    for (const auto& p : partials) S::Mix(s, S::Decay(S::Tone(W::SINE, Pitch::Steady(p[0]), 0.6f), 0.0005f, p[1]), 0.5f);
    return S::OneShot(s);
}

// ---- racing, runners, dinos, birds, cats, snakes -------------------------

Pcm Drift() {
    // Tyres squealing on tarmac.
    Signal s = S::Tone(W::SINE, {1600, 1600, 0, 7, 0.02f}, 0.8f);
    // Unlike vibrato rates, 7 and 9 Hz, keep the two squeals from moving in step.
    S::Mix(s, S::Tone(W::SINE, {1850, 1850, 0, 9, 0.02f}, 0.8f), 0.7f);
    S::Mix(s, S::LowPass2(S::BandPass(S::Noise(0.8f, 2701), 1700, 3), 4000), 1.2f);
    s = S::Tremolo(std::move(s), 11, 0.3f);
    return S::OneShot(S::Envelope(std::move(s), {0.05f, 0.1f, 0.8f, 0.25f}));
}

Pcm Coin() {
    Signal s = S::Envelope(S::Tone(W::SQUARE, Pitch::Steady(988), 0.075f), {0.002f, 0.0f, 1.0f, 0.005f});
    // Enters at 0.07 s while the first note releases over its last 0.005 s, so there is no gap.
    S::Mix(s, S::Decay(S::Tone(W::SQUARE, Pitch::Steady(1319), 0.45f), 0.001f, 0.1f), 1, 0.07f);
    return S::OneShot(S::LowPass(std::move(s), 7000));
}

Pcm Dead() {
    // Wobbling fall with a splat at the start.
    Signal s = S::Tone(W::TRIANGLE, {520, 70, 0, 9, 0.06f}, 0.6f);
    S::Mix(s, S::LowPass(S::Tone(W::SQUARE, {520, 70, 0, 9, 0.06f}, 0.6f), 1500), 0.4f);
    s = S::Decay(std::move(s), 0.005f, 0.25f);
    // Added after the slow decay, so the splat keeps its own sharp one.
    S::Mix(s, S::Decay(S::LowPass(S::Noise(0.1f, 2801), 1500), 0.001f, 0.03f), 0.6f);
    return S::OneShot(s);
}

Pcm Fart() {
    // A low buzz with a ragged flutter, plus breath.
    Signal s = S::Tone(W::SAW, {110, 75}, 0.45f);
    Signal flutter = S::LowPass(S::SteppedNoise(Pitch::Steady(35), 0.45f, 2901), 80);
    // The absolute value plus 0.6 keeps the multiplier positive, so the buzz wavers in strength
    // without dropping out: -0.2 gives 1.1.
    for (float& f : flutter) f = 0.6f + 2.5f * std::fabs(f);
    s = S::Multiply(S::Tremolo(std::move(s), 28, 0.6f), flutter);
    S::Mix(s, S::LowPass(S::Noise(0.45f, 2902), 500), 0.4f);
    return S::OneShot(S::Envelope(S::LowPass2(std::move(s), 800), {0.02f, 0.1f, 0.8f, 0.12f}));
}

Pcm Fly() {
    Signal s = S::Decay(S::LowPass2(Whoosh(0.25f, 700, 400, 1, 3001), 1500), 0.03f, 0.04f);
    S::Mix(s, Thump(90, 70, 0.03f), 0.3f, 0.02f);
    return S::OneShot(s, 0.8f);
}

Pcm Score() {
    Signal s = S::Decay(S::Tone(W::TRIANGLE, Pitch::Steady(784), 0.09f), 0.002f, 0.05f);
    // An octave above the first note, with a bell one octave higher still. The bell's 0.36 s from
    // 0.08 s sets the length, 19404 frames.
    S::Mix(s, S::Decay(S::Tone(W::TRIANGLE, {1568, 1568, 0, 7, 0.008f}, 0.35f), 0.002f, 0.09f), 1, 0.08f);
    S::Mix(s, Bell(3136, 0.06f, 2, 1), 0.3f, 0.08f);
    return S::OneShot(s);
}

Pcm Eat() {
    // Two bites and a gulp.
    Signal s;
    for (float at : {0.0f, 0.09f}) {
        // Both bites use one seed, so they sound alike.
        S::Mix(s, Knock(700, 2, 0.02f, 3101), 0.8f, at);
        S::Mix(s, Thump(300, 180, 0.03f), 0.8f, at);
    }
    S::Mix(s, S::Decay(S::Tone(W::SINE, {400, 900}, 0.08f), 0.005f, 0.03f), 0.6f, 0.18f);
    return S::OneShot(s);
}

// A loop of whole engine cycles: each cycle is one firing, a decaying buzz with
// a breath of noise. Rendered twice and filtered, keeping the second pass, so
// the filter has settled and the loop joins on itself.
Pcm Engine() {
    // 220 * 100 = 22000 frames, the count in the table. An even number of cycles keeps the strong
    // and weak firings alternating across the loop's join.
    constexpr int kCycle = 220, kCycles = 100;
    NoiseSource rnd(3201);
    Signal once(kCycle * kCycles, 0.0f);
    for (int c = 0; c < kCycles; ++c) {
        float gain = (c % 2 ? 0.8f : 1.0f) * rnd.Range(0.8f, 1.0f);
        for (int i = 0; i < kCycle; ++i) {
            // Time restarts with each cycle, so the buzz strikes anew at every firing; exp(-t /
            // 0.0011) has brought it to about 1% by the cycle's end.
            float t = static_cast<float>(i) / S::kRate;
            float buzz = std::sin(6.2831853f * 610.0f * t) + 0.5f * std::sin(6.2831853f * 1220.0f * t);
            once[c * kCycle + i] = gain * std::exp(-t / 0.0011f) * (buzz + 0.35f * rnd.Bipolar());
        }
    }
    Signal twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    twice = S::LowPass(std::move(twice), 2500);
    return S::Loop(Signal(twice.begin() + static_cast<long>(once.size()), twice.end()));
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    // Positions matter: SoundBank keys its effects by index and its helpers make them from the
    // top, so sounds wanted early belong first. The counts are fixed numbers and must change with
    // a recipe: stretching Pong's 0.09 s tone to 0.18 s would turn 3969 into 7938.
    static const std::vector<SoundRecipe> recipes{
        {"click", Click, 1544},
        {"back", Back, 11025},
        {"collect", Collect, 31090},
        {"horn", Horn, 72765},
        {"whistle", WhistleLow, 26460},
        {"whistle_high", WhistleHigh, 29547},
        {"victory", Victory, 58653},
        {"go", Go, 18522},
        {"sprawn", Sprawn, 22050},
        {"pong", Pong, 3969},
        {"faded", Faded, 26460},
        {"die", Die, 39690},
        {"kach", Kach, 4234},
        {"goal", Goal, 42169},
        {"shoot_ball", ShootBall, 9261},
        {"flip", Flip, 6174},
        {"bouncing", Bouncing, 21168},
        {"shoot", Shoot, 9702},
        {"contact", Contact, 3528},
        {"drop", Drop, 15435},
        {"small_clapping", SmallClapping, 74970},
        {"yeah_clapping", YeahClapping, 123480},
        {"wrongFire", WrongFire, 14112},
        {"wrongTargetFire", WrongTargetFire, 24255},
        {"smallExplosion", SmallExplosion, 26460},
        {"fired", Fired, 21609},
        {"explosion", Explosion, 43218},
        {"rocket_launching", RocketLaunching, 39690},
        {"collect_item", CollectItem, 23153},
        {"fire", Fire, 13230},
        {"ak47", Ak47, 13230},
        {"jump", Jump, 8820},
        {"hurt", Hurt, 10584},
        {"hitted", Hitted, 18522},
        {"quack", Quack, 12348},
        {"death", Death, 33075},
        {"kick", Kick, 14994},
        {"knife_shooting", KnifeShooting, 13230},
        {"knife_target", KnifeTarget, 20286},
        {"knife_knife", KnifeKnife, 26460},
        {"drift", Drift, 35280},
        {"applause", ApplauseSound, 114660},
        {"coin", Coin, 22932},
        {"dead", Dead, 26460},
        {"fart", Fart, 19845},
        {"fly", Fly, 11025},
        {"score", Score, 19404},
        {"eat", Eat, 13230},
        {"engine", Engine, 22000},
    };
    return recipes;
}

}  // namespace cp
